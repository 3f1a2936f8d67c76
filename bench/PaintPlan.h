#pragma once

#include <vector>

namespace vork {

// What one banner paint moves, independent of who moves it: a frame of the control's size filled
// with one colour, a list of rectangle copies from the strip image into the frame, then the frame
// copied onto the window's surface. The peers and the floor replay a plan; ours paints for real.
struct TPaintCopy {
    int SourceX { 0 };
    int SourceY { 0 };
    int DestX { 0 };
    int DestY { 0 };
    int Width { 0 };
    int Height { 0 };
};

struct TPaintPlan {
    int FrameWidth { 0 };
    int FrameHeight { 0 };
    int StripWidth { 0 };
    int StripHeight { 0 };
    int WindowWidth { 0 };
    int WindowHeight { 0 };
    int FrameLeft { 0 }; // where the frame lands on the window
    int FrameTop { 0 };
    unsigned FillPixel { 0 };
    std::vector<TPaintCopy> Copies;
};

// A right-to-left banner of `frameWidth` x `frameHeight` at offset `position` over a strip of
// `stripWidth` x `stripHeight`: one copy of the visible part, or none outside the pass.
[[nodiscard]] TPaintPlan GappedRightToLeftPlan(
    int frameWidth, int frameHeight, int stripWidth, int stripHeight, int position);

// The same banner in seamless mode, 0 <= position <= stripWidth: the first, whole and last copies.
[[nodiscard]] TPaintPlan SeamlessRightToLeftPlan(
    int frameWidth, int frameHeight, int stripWidth, int stripHeight, int position);

// Puts the frame at (left, top) of a window of the given size.
void PlaceOnWindow(TPaintPlan& plan, int windowWidth, int windowHeight, int left, int top);

[[nodiscard]] long long CopiedPixels(TPaintPlan const& plan);

} // namespace vork
