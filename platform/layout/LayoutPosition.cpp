/*
 * Formats a layout position with its description as a "line L, column C" message, and throws such
 * errors as ELayoutError.
 */
#include "platform/layout/LayoutPosition.h"

#include "platform/layout/LayoutError.h"

namespace vork {

std::string LayoutErrorMessage(TLayoutPosition position, std::string const& what)
{
    return "line " + std::to_string(position.Line) + ", column " + std::to_string(position.Column) + ": " + what;
}

void ThrowLayoutError(TLayoutPosition position, std::string const& what) { throw ELayoutError(position, what); }

} // namespace vork
