#pragma once

#include "platform/core/Component.h"
#include "platform/core/Export.h"
#include "platform/core/LayoutValue.h"

#include <string>

namespace VORK_API vork {

// Writes `root` and the components under it as a stored layout, the text the layout reader reads:
//
//   object Name: TClass            (object TClass for a component without a name)
//     <its properties>
//     <its children, nested>
//   end
//
// Two spaces of indentation per level, lines ending in LF. Properties come in declaration order
// (DefineProperties); a value property is written when its Store gives a value; an object-valued one
// when its StoredObject allows and its object exists, as its own properties under its name
// ("Font.Height = -11"). Children are those GetChildren visits, in that order. Class names come from
// the class registry. Writing, reading and writing again gives the same text.
//
// Throws Exception when a component's class is not registered, and passes on whatever a Store raises.
[[nodiscard]] std::string WriteLayout(TComponent const& root);

// One value as the writer puts it after "Name = " on a line indented by `indent` spaces (string lists
// and binary data continue on the following lines, indented two spaces more). Strings are quoted with
// '' for a quote; control characters (below 32, and 127) are written as #n codes, so line breaks
// survive; other bytes, UTF-8 included, are written as they are.
[[nodiscard]] std::string FormatLayoutValue(TLayoutValue const& value, int indent);

} // namespace vork
