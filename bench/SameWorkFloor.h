// The work the intro's animations do, done the plainest way, for the same-work floor (sdl-floor
// --same-work): no controls, no canvas, no clipping, no changed-region bookkeeping, no timer queue.
// Pixels are 32-bit words written straight into the window surface.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vork::samework {

// A rectangle of 32-bit pixels inside a larger picture: where a piece of work writes.
struct TPixelArea {
    std::uint32_t* Origin; // the area's top-left pixel
    int Pitch;             // pixels from one row to the next
    int Width;
    int Height;
};

// 255 stars flying out from the centre, in plain float arithmetic: each step erases every live
// streak, moves it, and draws it again with a bare Bresenham walk that fills the pen's square at each
// point; a star past the edge is born again near the centre. The intro's starfield does the same with
// its exact arithmetic and its canvas.
class TBareStarfield {
public:
    static constexpr int StarCount = 255;

    TBareStarfield(int width, int height);
    void Step(TPixelArea const& area);

private:
    struct TStar {
        float TailX, TailY, HeadX, HeadY; // offsets from the centre
        float Growth;
        std::uint32_t Color;
        int PenWidth;
        bool Live;
    };

    void Spawn(TStar& star);
    void Brighten(TStar& star);
    void DrawStreak(TPixelArea const& area, TStar const& star, std::uint32_t color) const;
    std::uint32_t NextRandom();

    int FWidth, FHeight;
    float FCenterX, FCenterY;
    int FSpan;
    std::uint32_t FRandomState { 20250101u };
    std::array<TStar, StarCount> FStars {};
};

// A banner's strip: a picture pre-rendered once, copied at a new offset every tick, with the rest of
// the control filled with its colour; the strip scrolls in from one edge and out of the other, then
// starts again, as the gapped banner does.
class TBareBanner {
public:
    enum class TAxis { Horizontal, Vertical };

    TBareBanner(TAxis axis, int width, int height, int imageWidth, int imageHeight, int pixelsPerTick);
    void Tick(TPixelArea const& area);

private:
    void Fill(TPixelArea const& area, int left, int top, int right, int bottom) const;
    void Copy(TPixelArea const& area, int imageLeft, int imageTop, int left, int top, int right, int bottom) const;

    TAxis FAxis;
    int FWidth, FHeight;
    int FImageWidth, FImageHeight;
    int FPixelsPerTick;
    int FPosition { 0 };
    std::uint32_t FBackground { 0xC0C0C0 };
    std::vector<std::uint32_t> FImage;
};

} // namespace vork::samework
