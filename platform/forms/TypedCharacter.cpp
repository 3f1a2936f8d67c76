/*
 * Maps a virtual key and its modifiers to one character by fixed rules, testing Alt first, then
 * letters, then Ctrl, which rules out the remaining keys.
 */
#include "platform/forms/internal/TypedCharacter.h"

namespace vork {

std::optional<char> TypedCharacter(int key, TShiftState shift)
{
    if (shift.Contains(ssAlt))
        return std::nullopt;
    bool const shifted = shift.Contains(ssShift);
    if (key >= 'A' && key <= 'Z') {
        // Tested before Shift, so Ctrl+C and Ctrl+Shift+C both give 'C' - 'A' + 1 = 3.
        if (shift.Contains(ssCtrl))
            return static_cast<char>(key - 'A' + 1);
        return static_cast<char>(shifted ? key : key - 'A' + 'a');
    }
    if (shift.Contains(ssCtrl))
        return std::nullopt;
    if (key >= '0' && key <= '9') {
        // Indexed by the digit, starting at 0: Shift+2 picks signs[2], '@'.
        static constexpr char signs[] = ")!@#$%^&*(";
        return shifted ? signs[key - '0'] : static_cast<char>(key);
    }
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)
        return static_cast<char>('0' + key - VK_NUMPAD0);
    switch (key) {
    case VK_SPACE:
        return ' ';
    case VK_RETURN:
        return '\r';
    case VK_ESCAPE:
        return '\x1b';
    case VK_BACK:
        return '\b';
    default:
        return std::nullopt;
    }
}

} // namespace vork
