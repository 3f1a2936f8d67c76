#pragma once

#include "platform/draw/Bitmap.h"
#include "platform/draw/Color.h"

#include <memory>

namespace vork {

// Pictures for banner tests.

// A colour per strip position that differs from every other one and from the fill colours tests use,
// so that a pixel's source column (or row) can be read back from its colour.
[[nodiscard]] inline TColor StripeColor(int index)
{
    // Indexes 0 to 4095: green holds the low byte, red's high nibble the rest; blue is always 0x40.
    TColor const red = static_cast<TColor>(((index >> 8) & 0x0F) << 4 | 0x01);
    TColor const green = static_cast<TColor>(index & 0xFF);
    return 0x400000 | green << 8 | red;
}
[[nodiscard]] inline int StripeIndex(TColor color)
{
    return static_cast<int>(((color >> 8) & 0xFF) | ((color >> 4) & 0x0F) << 8);
}
[[nodiscard]] inline bool IsStripeColor(TColor color) { return (color & 0xFF0001) == 0x400001; }

// A `width` x `height` picture whose columns (horizontal) or rows (vertical) each have their own colour.
[[nodiscard]] inline std::unique_ptr<TBitmap> StripedPicture(int width, int height, bool columns = true)
{
    auto picture = std::make_unique<TBitmap>();
    picture->SetWidth(width);
    picture->SetHeight(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture->Canvas().SetPixel(x, y, StripeColor(columns ? x : y));
    }
    return picture;
}

// A plain picture of one colour.
[[nodiscard]] inline std::unique_ptr<TBitmap> PlainPicture(int width, int height, TColor color = clRed)
{
    auto picture = std::make_unique<TBitmap>();
    picture->SetWidth(width);
    picture->SetHeight(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture->Canvas().SetPixel(x, y, color);
    }
    return picture;
}

} // namespace vork
