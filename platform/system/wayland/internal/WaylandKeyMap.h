#pragma once

#include "platform/core/Input.h"

#include <cstdint>

namespace vork {

// The virtual key of an xkbcommon keysym: letters of either case 'A'..'Z', digits, the function keys,
// the keypad and the named keys the classic platform has codes for; 0 for everything else. The
// caller passes the key's unshifted keysym (Shift+1 is the key '1'), or its keypad keysym as the
// keyboard state gives it (NumLock decides between KP_1 and KP_End).
[[nodiscard]] int VirtualKeyFromKeysym(std::uint32_t keysym);

// Whether a keysym is one of the keypad's, whose meaning the modifiers (NumLock) choose.
[[nodiscard]] bool IsKeypadKeysym(std::uint32_t keysym);

} // namespace vork
