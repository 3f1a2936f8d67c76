#pragma once

#include "platform/draw/Color.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace vork {

// Fills `count` pixels from `to` with `pixel` at the speed of memset and memcpy. A plain loop of
// 32-bit stores is not vectorised at the build's optimisation level and made the fills of a banner
// paint four times slower than the bytes they move. Internal to the drawing floor.
inline void FillPixels(TPixel* to, std::size_t count, TPixel pixel)
{
    if (count == 0)
        return;
    auto const byte = static_cast<unsigned char>(pixel & 0xFF);
    if (pixel == byte * 0x01010101u) {
        std::memset(to, byte, count * sizeof(TPixel));
        return;
    }
    std::size_t filled = std::min<std::size_t>(count, 16);
    for (std::size_t i = 0; i < filled; ++i)
        to[i] = pixel;
    // Each copy doubles the filled run by reading what the earlier ones wrote.
    while (filled < count) {
        std::size_t const chunk = std::min(filled, count - filled);
        std::memcpy(to + filled, to, chunk * sizeof(TPixel));
        filled += chunk;
    }
}

} // namespace vork
