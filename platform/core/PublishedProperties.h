#pragma once

#include "platform/core/Export.h"

namespace VORK_API vork {

class TPersistent;
class TPropertyList;

// The published properties of the object's class, listed once for the whole process: a class lists
// the same properties for every object of it, so the layout reader and writer ask here rather than
// building the list again for each text they read or write. The list lives until the process ends.
[[nodiscard]] TPropertyList const& PublishedPropertiesOf(TPersistent const& object);

} // namespace vork
