#pragma once

#include "platform/core/Exception.h"
#include "platform/core/Export.h"

namespace VORK_API vork {

// The machine cannot give what a call needs (no font at all, no file descriptor left for a window):
// a fault of the surroundings, not of the values the caller passed. Whoever reports errors by where
// they stand in some input (the layout reader) passes it on as it is, so it reads as its cause.
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

} // namespace vork
