#pragma once

#include "platform/draw/Rect.h"
#include "platform/draw/Surface.h"

namespace vork {

// The smallest rectangle that holds every pixel in which `after` differs from `before`: empty when
// they are equal, the whole of `after` when their sizes differ.
[[nodiscard]] TRect ChangedBounds(TSurface const& before, TSurface const& after);

} // namespace vork
