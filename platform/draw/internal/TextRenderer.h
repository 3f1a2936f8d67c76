#pragma once

#include "platform/draw/Font.h"
#include "platform/draw/Rect.h"
#include "platform/draw/internal/PixelRows.h"

#include <optional>
#include <string_view>

namespace vork {

// Text measuring and drawing on top of the process-wide text engine (TextEngine.h). Text is UTF-8; a byte that is
// not part of a valid UTF-8 sequence is taken as the Latin-1 character of the same value.
// Each call throws EOutOfResources when the font resolves to no face at all (no fonts installed).

// The sum of the glyphs' advances at the font's size, kerning off.
[[nodiscard]] int MeasureTextWidth(TFont const& font, std::string_view text);
// Ascent plus descent of the font's face at its size; the same for every text.
[[nodiscard]] int MeasureTextHeight(TFont const& font);

// Draws `text` with its cell's top-left corner at `origin` (surface coordinates), writing only pixels
// inside `clip` (callers intersect it with the surface). With a `cell` pixel, the cell
// (width x height as measured above) is filled with it first; glyph pixels are `ink`.
// Returns the text's width, as MeasureTextWidth gives it; `written` becomes the bounds of every
// pixel written (empty when none was).
int RenderText(TPixelRows rows, TRect const& clip, TPoint origin, TFont const& font, std::string_view text, TPixel ink,
    std::optional<TPixel> cell, TRect& written);

} // namespace vork
