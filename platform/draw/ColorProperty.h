#pragma once

#include "platform/core/Export.h"
#include "platform/core/PropertyList.h"
#include "platform/draw/Color.h"
#include "platform/draw/ColorNames.h"

#include <string>

namespace VORK_API vork {

// How every published colour is stored: by its identifier when it has one ("clNavy", "clBtnFace"),
// otherwise as an integer; read back from either (see EncodeColor, DecodeColor).
struct TColorCodec {
    static TLayoutValue Encode(TColor color) { return EncodeColor(color); }
    static TColor Decode(TLayoutValue const& value) { return DecodeColor(value); }
};

// Publishes a colour property: the one way for any class to publish a TColor, which would otherwise
// be stored as a plain integer. `rule` is a stored rule as for TPropertyList::Value.
//   AddColorProperty<TFont>(list, "Color", &TFont::Color, &TFont::SetColor);
template<typename T, typename Getter, typename Setter, typename Rule = TAlwaysStored>
void AddColorProperty(TPropertyList& list, std::string name, Getter get, Setter set, Rule rule = {})
{
    list.ValueAs<T, TColorCodec>(std::move(name), get, set, rule);
}

} // namespace vork
