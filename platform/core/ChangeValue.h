#pragma once

#include "platform/core/Export.h"

#include <utility>

namespace VORK_API vork {

// Gives `field` a new value and says whether that changed it: the first step of every property
// write that acts only on a change.
//     if (ChangeValue(FAlignment, alignment))
//         Invalidate();
template<typename T, typename V>
[[nodiscard]] bool ChangeValue(T& field, V&& value)
{
    if (field == value)
        return false;
    field = std::forward<V>(value);
    return true;
}

} // namespace vork
