#include "platform/layout/LayoutError.h"

#include <utility>

ELayoutError::ELayoutError(TLayoutPosition position, std::string what)
    : Exception(LayoutErrorMessage(position, what))
    , FPosition(position)
    , FWhat(std::move(what))
{
}
