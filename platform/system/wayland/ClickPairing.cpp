/*
 * Tells a double click from single ones by comparing each press with the one remembered before it.
 */
#include "platform/system/wayland/internal/ClickPairing.h"

#include <cstdlib>

namespace vork {

int TClickPairing::Press(TMouseButton button, int x, int y, std::uint32_t milliseconds)
{
    bool const pairs = FHaveFirst && button == FButton && milliseconds - FAt <= DoubleClickMilliseconds
        && std::abs(x - FX) <= DoubleClickDistance && std::abs(y - FY) <= DoubleClickDistance;
    if (pairs) {
        // A third quick press counts as a first again.
        FHaveFirst = false;
        return 2;
    }
    FHaveFirst = true;
    FButton = button;
    FX = x;
    FY = y;
    FAt = milliseconds;
    return 1;
}

} // namespace vork
