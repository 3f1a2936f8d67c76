#pragma once

#include "platform/core/Input.h"

#include <string_view>

namespace vork {

// The virtual key (VK_*, 'A'..'Z', '0'..'9') for a browser key event's `code` (the physical key:
// "KeyA", "Digit7", "Enter", "AltLeft"...); 0 for a key the platform does not name.
[[nodiscard]] int VirtualKeyFromCode(std::string_view code);

// The bits of TWebInputEvent's Modifiers, as the page script packs them.
enum TWebModifier : unsigned {
    wmShift = 1U << 0U,
    wmCtrl = 1U << 1U,
    wmAlt = 1U << 2U,
    wmLeft = 1U << 3U,
    wmRight = 1U << 4U,
    wmMiddle = 1U << 5U,
};

// The shift state of a packed set of TWebModifier bits.
[[nodiscard]] TShiftState ShiftStateFromModifiers(unsigned modifiers);

} // namespace vork
