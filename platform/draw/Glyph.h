#pragma once

#include "platform/core/Export.h"

#include <cstdint>
#include <vector>

namespace VORK_API vork {

// One glyph rendered in one colour depth of the period: one byte per pixel, 0 or 1, row by row.
struct TGlyph {
    int Left { 0 }; // from the pen position to the bitmap's left column
    int Top { 0 };  // from the baseline up to the bitmap's top row
    int Width { 0 };
    int Rows { 0 };
    int Advance { 0 }; // whole pixels
    std::vector<std::uint8_t> Bits;
};

} // namespace vork
