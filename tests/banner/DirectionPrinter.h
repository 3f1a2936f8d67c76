#pragma once

#include "banner/ScrollDirection.h"

#include <cstddef>
#include <ostream>

namespace vork {

// Failure messages and case names show a direction by its stored name ("sdRightToLeft").
inline void PrintTo(TScrollDirection direction, std::ostream* out)
{
    *out << EnumNames(direction)[static_cast<std::size_t>(direction)];
}

} // namespace vork
