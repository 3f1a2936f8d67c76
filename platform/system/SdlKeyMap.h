#pragma once

#include "platform/controls/Control.h"

#include <SDL_keycode.h>

#include <cstdint>

// The classic virtual-key code for an SDL key: 'A'..'Z' for letters whatever the case or the Shift
// state (the layout's letter, as SDL reports it), '0'..'9' for the digit row, the VK_* values of the
// classic platform for the other keys it knows (Return 0x0D, Space 0x20, Escape 0x1B, Tab 0x09,
// F1..F12 0x70..0x7B, the arrows, the editing block, the keypad, Shift/Ctrl/Alt as VK_SHIFT/
// VK_CONTROL/VK_MENU whichever side). 0 for a key without a code; such keys are not reported.
[[nodiscard]] int VirtualKeyFromSdl(SDL_Keycode key);

// The shift state for SDL's modifier bits `keyMod` (KMOD_*) and mouse button mask `buttons`
// (SDL_BUTTON(n) bits): ssShift, ssCtrl, ssAlt, ssLeft, ssRight, ssMiddle.
[[nodiscard]] TShiftState ShiftStateFromSdl(std::uint16_t keyMod, std::uint32_t buttons);
