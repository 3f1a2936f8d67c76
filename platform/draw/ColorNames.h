#pragma once

#include "platform/core/LayoutValue.h"
#include "platform/core/PropertyList.h"
#include "platform/draw/Color.h"

#include <optional>
#include <string>
#include <string_view>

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

// Publishes a colour property read through `get` and written through `set`, stored as EncodeColor
// writes it; with `defaultColor` the property is left out while it holds that colour.
template<typename T>
void AddColorProperty(TPropertyList& list, std::string name, TColor (T::*get)() const, void (T::*set)(TColor),
    std::optional<TColor> defaultColor = std::nullopt)
{
    TPublishedProperty property;
    property.Name = std::move(name);
    property.Store = [get, defaultColor](TPersistent const& object) -> std::optional<TLayoutValue> {
        TColor color = (static_cast<T const&>(object).*get)();
        if (defaultColor && *defaultColor == color)
            return std::nullopt;
        return EncodeColor(color);
    };
    property.Restore = [set](TPersistent& object, TLayoutValue const& value, TLayoutContext const&) {
        (static_cast<T&>(object).*set)(DecodeColor(value));
    };
    list.Add(std::move(property));
}
