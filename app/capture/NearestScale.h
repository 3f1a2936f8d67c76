#pragma once

#include "platform/draw/Surface.h"

namespace vork {

// `picture` with every pixel repeated as a `scale` x `scale` block (nearest neighbour, no blending);
// a copy when `scale` is 1.
[[nodiscard]] TSurface ScaledNearest(TSurface const& picture, int scale);

} // namespace vork
