#include "platform/layout/LayoutError.h"

#include <utility>

namespace vork {

ELayoutError::ELayoutError(TLayoutPosition position, std::string what)
    : Exception(LayoutErrorMessage(position, what))
    , FPosition(position)
    , FWhat(std::move(what))
{
}

} // namespace vork
