/*
 * Enlarges a picture by a whole factor, widening each source row once and copying the result to
 * the rows below: at scale 3, source row 2 fills rows 6, 7 and 8.
 */
#include "app/capture/NearestScale.h"

#include <algorithm>

namespace vork {

TSurface ScaledNearest(TSurface const& picture, int scale)
{
    // Zero and negative scales also give a plain copy.
    if (scale <= 1)
        return picture;
    TSurface scaled(picture.Width() * scale, picture.Height() * scale);
    for (int y = 0; y < picture.Height(); ++y) {
        TPixel const* source = picture.Scanline(y);
        TPixel* first = scaled.Scanline(y * scale);
        for (int x = 0; x < picture.Width(); ++x)
            std::fill_n(first + static_cast<std::ptrdiff_t>(x) * scale, scale, source[x]);
        for (int copy = 1; copy < scale; ++copy)
            std::copy_n(first, scaled.Width(), scaled.Scanline(y * scale + copy));
    }
    return scaled;
}

} // namespace vork
