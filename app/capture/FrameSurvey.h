#pragma once

#include "app/capture/GifPalette.h"
#include "platform/draw/Rect.h"
#include "platform/draw/Surface.h"

namespace vork {

// What an animation needs to know before its first byte is written, gathered from a first playing
// of the recording: the screen's size (the largest window) and the colours that the frames will hold.
class TFrameSurvey {
public:
    // Counts the colours of what changed since the previous picture (all of it for the first one or
    // a window of another size).
    void Add(TSurface const& window);

    [[nodiscard]] TSize Screen() const { return FScreen; }
    // The colours counted, the desktop's colour among them when windows differed in size (it shows
    // around the smaller ones).
    [[nodiscard]] TColorCounts Colors() const;

private:
    TSurface FPrevious;
    TSize FScreen;
    bool FSizesDiffer { false };
    TColorCounts FCounts;
};

} // namespace vork
