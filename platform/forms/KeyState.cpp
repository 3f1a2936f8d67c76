/*
 * Answers key state queries from the application's shift state, for Shift, Ctrl and Alt only;
 * other keys read as up.
 */
#include "platform/forms/KeyState.h"

#include "platform/forms/Application.h"

namespace vork {

std::int16_t GetKeyState(int virtualKey)
{
    // As a signed 16-bit value this is negative, so callers may test for `< 0`.
    constexpr std::int16_t down = static_cast<std::int16_t>(-0x8000); // the high bit alone
    if (!Application)
        return 0;
    TShiftState shift = Application->ShiftState();
    switch (virtualKey) {
    case VK_SHIFT:
        return shift.Contains(ssShift) ? down : 0;
    case VK_CONTROL:
        return shift.Contains(ssCtrl) ? down : 0;
    case VK_MENU:
        return shift.Contains(ssAlt) ? down : 0;
    default:
        return 0;
    }
}

} // namespace vork
