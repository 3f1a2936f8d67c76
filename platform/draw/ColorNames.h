#pragma once

#include "platform/core/Export.h"
#include "platform/core/LayoutValue.h"
#include "platform/draw/Color.h"

#include <optional>
#include <string>
#include <string_view>

namespace VORK_API vork {

// Two colours that name no pixel: "no colour" and "the control's default".
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

// The colour named `ident` ("clBlack", "clBtnFace", ...), or nothing for an unknown name.
// Aliases are accepted ("clLtGray" is clSilver, "clDkGray" is clGray).
[[nodiscard]] std::optional<TColor> IdentToColor(std::string_view ident);
// The name of `color` when it has one (the primary name, never an alias), or nothing.
[[nodiscard]] std::optional<std::string> ColorToIdent(TColor color);

// A colour as a stored layout keeps it: its identifier when it has a name, otherwise an integer.
[[nodiscard]] TLayoutValue EncodeColor(TColor color);
// The colour of a stored value: a colour identifier, or an integer from -2^31 to 2^32 - 1 (negative
// values are the signed form of scheme colours). Throws Exception for an unknown identifier, an
// out-of-range integer or a value of another kind.
[[nodiscard]] TColor DecodeColor(TLayoutValue const& value);

} // namespace vork
