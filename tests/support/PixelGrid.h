#pragma once

#include "platform/draw/Bitmap.h"
#include "platform/draw/Color.h"
#include "platform/draw/Rect.h"

#include <map>
#include <string>

// Helpers for tests that draw into a small bitmap and look at its pixels.

// A bitmap of `width` x `height` filled with `fill`.
void FillBitmap(TBitmap& bitmap, int width, int height, TColor fill);

// Whether every pixel of `rect` (clipped to the bitmap) is `color`.
[[nodiscard]] bool RectIsColor(TBitmap const& bitmap, TRect const& rect, TColor color);
// Whether every pixel of the bitmap outside `rect` is `color`.
[[nodiscard]] bool OutsideIsColor(TBitmap const& bitmap, TRect const& rect, TColor color);
// The smallest rectangle holding every pixel that differs from `background` (empty when none does).
[[nodiscard]] TRect ChangedBounds(TBitmap const& bitmap, TColor background);
[[nodiscard]] int CountColor(TBitmap const& bitmap, TColor color);

// The bitmap as text, one character per pixel ('?' for colours not in `legend`), rows on lines:
// failure messages then show the picture.
[[nodiscard]] std::string PixelPicture(TBitmap const& bitmap, std::map<TColor, char> const& legend);
