#pragma once

#include "platform/draw/Rect.h"
#include "platform/draw/Surface.h"

#include <optional>
#include <string>

namespace vork {

// A pointer shape of the installed cursor theme, as a compositor that draws the pointer itself
// (weston on pixman) puts it into its output: the picture a person sees.
struct TThemeCursor {
    TSurface Picture; // 0x00RRGGBB
    TSurface Opacity; // the alpha of each pixel, 0..255, in the low byte
    TPoint Hotspot;
};

// The theme's image of `name` (XCURSOR_THEME's theme, else "default"; `size` pixels), or nothing
// when the theme has no such shape.
[[nodiscard]] std::optional<TThemeCursor> LoadThemeCursor(std::string const& name, int size = 24);

// Of the fully opaque pixels of `cursor` drawn with its hotspot at `pointer` in `output`, the
// share (0..1) that `output` shows in the cursor's own colour.
[[nodiscard]] double ShareOfCursorShown(TSurface const& output, TPoint pointer, TThemeCursor const& cursor);

} // namespace vork
