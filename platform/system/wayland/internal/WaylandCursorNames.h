#pragma once

#include "platform/core/Cursor.h"

#include <span>

namespace vork {

// The names a cursor theme may give the pointer shape `cursor`, the likeliest first: the X cursor
// font's names, which every theme carries, then the CSS names newer themes use. A shape no theme
// draws (crDrag, crMultiDrag, a program's own numbers) and crArrow itself are the arrow
// ("left_ptr"); crNone has no names (no pointer at all).
[[nodiscard]] std::span<char const* const> ThemeCursorNames(TCursor cursor);

} // namespace vork
