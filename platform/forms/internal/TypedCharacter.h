#pragma once

#include "platform/core/Input.h"

#include <optional>

namespace vork {

// The character a key press types, as the classic desktop's US layout gives it: letters (capital
// with Shift), digits and their shifted signs, the keypad digits, space, Enter ('\r'), Escape (27),
// Backspace (8); Ctrl+letter the control character (Ctrl+A is 1). Nothing for a key that types no
// character, and for any key with Alt held (those are the menu's and the accelerators').
[[nodiscard]] std::optional<char> TypedCharacter(int key, TShiftState shift);

} // namespace vork
