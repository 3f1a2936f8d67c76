#pragma once

#include "platform/core/Export.h"
#include "platform/core/Object.h"

namespace VORK_API vork {

class TPropertyList;

// An object whose published properties a stored layout can write and restore.
class TPersistent : public TObject {
public:
    // Appends this class's published properties, base class first, in declaration order. The list
    // is the class's: the same for every object of it whatever its state (what differs from object
    // to object goes into the properties' own steps), so a reader lists it once per class.
    virtual void DefineProperties(TPropertyList&) const { }
};

} // namespace vork
