#pragma once

#include "platform/core/Input.h"

#include <cstdint>

namespace vork {

// Pairs presses into double-clicks as the classic platform does, where the window system leaves it
// to the program (Wayland): the second press of the same button within DoubleClickMilliseconds of
// the first and within DoubleClickDistance pixels of it, each way, is the double-click (2); a third
// press starts a new pair (1, 2, 1, 2).
class TClickPairing {
public:
    static constexpr std::uint32_t DoubleClickMilliseconds = 500;
    static constexpr int DoubleClickDistance = 4;

    // The Clicks of a press of `button` at `x`, `y` (client pixels) at `milliseconds` (any clock).
    int Press(TMouseButton button, int x, int y, std::uint32_t milliseconds);

private:
    bool FHaveFirst { false };
    TMouseButton FButton { mbLeft };
    int FX { 0 };
    int FY { 0 };
    std::uint32_t FAt { 0 };
};

} // namespace vork
