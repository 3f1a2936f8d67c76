#pragma once

#include "platform/core/Export.h"
#include "platform/draw/Bitmap.h"
#include "platform/draw/Color.h"
#include "platform/draw/Rect.h"
#include "platform/draw/Surface.h"

#include <map>
#include <optional>
#include <string>

namespace VORK_API vork {

// Helpers for tests that draw into a small bitmap, or take a window's frame or a screenshot, and look
// at its pixels: the one place that reads colours off a surface. Each takes a TSurface; the TBitmap
// forms look at the bitmap's surface.

// A bitmap of `width` x `height` filled with `fill`.
void FillBitmap(TBitmap& bitmap, int width, int height, TColor fill);

// The colour at (x, y); 0xFFFFFFFF (no colour) outside the surface.
[[nodiscard]] TColor ColorAt(TSurface const& surface, int x, int y);

// Whether every pixel of `rect` (clipped to the surface) is `color`.
[[nodiscard]] bool RectIsColor(TSurface const& surface, TRect const& rect, TColor color);
[[nodiscard]] bool RectIsColor(TBitmap const& bitmap, TRect const& rect, TColor color);
// Whether every pixel of `rect` (clipped to the surface) has the colour of its top-left pixel.
[[nodiscard]] bool RectIsUniform(TSurface const& surface, TRect const& rect);

// How far the picture in `rect` moved between two screenshots: the smallest shift d in 1..limit along
// the axis (down for `vertical`, else right) for which every pixel of `after` equals the pixel of
// `before` d pixels further on; nothing when no such shift exists.
[[nodiscard]] std::optional<int> PictureShift(
    TSurface const& before, TSurface const& after, TRect const& rect, bool vertical, int limit);
// Whether every pixel outside `rect` is `color`.
[[nodiscard]] bool OutsideIsColor(TSurface const& surface, TRect const& rect, TColor color);
[[nodiscard]] bool OutsideIsColor(TBitmap const& bitmap, TRect const& rect, TColor color);
// The smallest rectangle holding every pixel that differs from `background` (empty when none does).
[[nodiscard]] TRect ChangedBounds(TSurface const& surface, TColor background);
[[nodiscard]] TRect ChangedBounds(TBitmap const& bitmap, TColor background);
// How many pixels are `color`: on the whole surface, or in `rect` (clipped to the surface).
[[nodiscard]] int CountColor(TSurface const& surface, TColor color);
[[nodiscard]] int CountColor(TSurface const& surface, TRect const& rect, TColor color);
[[nodiscard]] int CountColor(TBitmap const& bitmap, TColor color);

// The pixels as text, one character per pixel ('?' for colours not in `legend`), rows on lines:
// failure messages then show the picture.
[[nodiscard]] std::string PixelPicture(TSurface const& surface, std::map<TColor, char> const& legend);
[[nodiscard]] std::string PixelPicture(TBitmap const& bitmap, std::map<TColor, char> const& legend);

} // namespace vork
