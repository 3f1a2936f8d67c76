#pragma once

#include "platform/draw/Color.h"

#include <cstddef>

namespace vork {

// A surface's rows as the canvas and its text write them: they note what they change themselves, to
// the pixel, where TSurface::Scanline would note each row it hands out whole.
struct TPixelRows {
    TPixel* First { nullptr };
    std::ptrdiff_t Stride { 0 };

    [[nodiscard]] TPixel* Row(int y) const { return First + static_cast<std::ptrdiff_t>(y) * Stride; }
};

} // namespace vork
