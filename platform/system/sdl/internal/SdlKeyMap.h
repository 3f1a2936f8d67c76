#pragma once

#include "platform/core/Input.h"

#include <SDL_keycode.h>

#include <cstdint>

namespace vork {

// The classic virtual-key code for an SDL key: 'A'..'Z' for letters whatever the case or the Shift
// state (the layout's letter, as SDL reports it), '0'..'9' for the digit row, the VK_* codes of
// core/Input.h for the other keys it knows (VK_RETURN, VK_SPACE, VK_ESCAPE, VK_TAB, VK_F1..VK_F12,
// the arrows, the editing block, the keypad, Shift/Ctrl/Alt as VK_SHIFT/VK_CONTROL/VK_MENU
// whichever side). 0 for a key without a code; such keys are not reported.
[[nodiscard]] int VirtualKeyFromSdl(SDL_Keycode key);

// The shift state for SDL's modifier bits `keyMod` (KMOD_*) and mouse button mask `buttons`
// (SDL_BUTTON(n) bits): ssShift, ssCtrl, ssAlt, ssLeft, ssRight, ssMiddle.
[[nodiscard]] TShiftState ShiftStateFromSdl(std::uint16_t keyMod, std::uint32_t buttons);

} // namespace vork
