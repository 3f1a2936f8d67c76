#pragma once

#include "platform/draw/Color.h"
#include "platform/draw/Rect.h"

#include <vector>

// A block of 0x00RRGGBB pixels, row by row without padding. Bitmaps and windows each own one.
class TSurface {
public:
    TSurface() = default;
    // Negative sizes count as 0. Throws EOutOfResources for more than 2^26 pixels (as Resize does).
    TSurface(int width, int height, TPixel fill = 0);

    [[nodiscard]] int Width() const { return FWidth; }
    [[nodiscard]] int Height() const { return FHeight; }
    [[nodiscard]] TRect Bounds() const { return { 0, 0, FWidth, FHeight }; }
    [[nodiscard]] bool IsEmpty() const { return FWidth <= 0 || FHeight <= 0; }

    // Changes the size; pixels that still fit keep their values, new ones are `fill`.
    void Resize(int width, int height, TPixel fill = 0xFFFFFF);

    [[nodiscard]] TPixel* Scanline(int y) { return FPixels.data() + static_cast<std::size_t>(y) * FWidth; }
    [[nodiscard]] TPixel const* Scanline(int y) const { return FPixels.data() + static_cast<std::size_t>(y) * FWidth; }
    // Unchecked; callers clip.
    [[nodiscard]] TPixel PixelAt(int x, int y) const { return Scanline(y)[x]; }
    void SetPixelAt(int x, int y, TPixel pixel) { Scanline(y)[x] = pixel; }

    [[nodiscard]] std::vector<TPixel> const& Pixels() const { return FPixels; }

private:
    int FWidth { 0 };
    int FHeight { 0 };
    std::vector<TPixel> FPixels;
};
