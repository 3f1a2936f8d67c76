/*
 * Turns SDL key codes, modifier bits and mouse button bits into the virtual keys and shift state
 * that the event translator puts into its events. A key is found by arithmetic where SDL's codes
 * run without a gap, then among the keypad digits, and last in a table searched from the front.
 * Nothing is remembered here: the translator keeps the latest modifiers and buttons and passes
 * them in.
 */
#include "platform/system/sdl/internal/SdlKeyMap.h"

#include <SDL_mouse.h>

#include <array>
#include <utility>

namespace vork {

namespace {

// SDL keycode and virtual key for the keys that are neither letters, digits nor function keys.
constexpr std::array<std::pair<SDL_Keycode, int>, 38> NamedKeys { {
    { SDLK_BACKSPACE, VK_BACK },
    { SDLK_TAB, VK_TAB },
    { SDLK_RETURN, VK_RETURN },
    { SDLK_KP_ENTER, VK_RETURN },
    { SDLK_LSHIFT, VK_SHIFT },
    { SDLK_RSHIFT, VK_SHIFT },
    { SDLK_LCTRL, VK_CONTROL },
    { SDLK_RCTRL, VK_CONTROL },
    { SDLK_LALT, VK_MENU },
    { SDLK_RALT, VK_MENU },
    { SDLK_PAUSE, VK_PAUSE },
    { SDLK_CAPSLOCK, VK_CAPITAL },
    { SDLK_ESCAPE, VK_ESCAPE },
    { SDLK_SPACE, VK_SPACE },
    { SDLK_PAGEUP, VK_PRIOR },
    { SDLK_PAGEDOWN, VK_NEXT },
    { SDLK_END, VK_END },
    { SDLK_HOME, VK_HOME },
    { SDLK_LEFT, VK_LEFT },
    { SDLK_UP, VK_UP },
    { SDLK_RIGHT, VK_RIGHT },
    { SDLK_DOWN, VK_DOWN },
    { SDLK_PRINTSCREEN, VK_SNAPSHOT },
    { SDLK_INSERT, VK_INSERT },
    { SDLK_DELETE, VK_DELETE },
    { SDLK_LGUI, VK_LWIN },
    { SDLK_RGUI, VK_RWIN },
    { SDLK_APPLICATION, VK_APPS },
    { SDLK_KP_MULTIPLY, VK_MULTIPLY },
    { SDLK_KP_PLUS, VK_ADD },
    { SDLK_KP_MINUS, VK_SUBTRACT },
    { SDLK_KP_PERIOD, VK_DECIMAL },
    { SDLK_KP_DIVIDE, VK_DIVIDE },
    { SDLK_NUMLOCKCLEAR, VK_NUMLOCK },
    { SDLK_SCROLLLOCK, VK_SCROLL },
    { SDLK_SEMICOLON, VK_OEM_1 },
    { SDLK_COMMA, VK_OEM_COMMA },
    { SDLK_PERIOD, VK_OEM_PERIOD },
} };

// The keypad digits are not contiguous in SDL's numbering (1..9 then 0).
int KeypadDigit(SDL_Keycode key)
{
    if (key == SDLK_KP_0)
        return VK_NUMPAD0;
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return VK_NUMPAD1 + static_cast<int>(key - SDLK_KP_1);
    return 0;
}

} // namespace

// Returns 0 for a key without a virtual key, F13 and above among them; the translator then sends
// no event for it.
int VirtualKeyFromSdl(SDL_Keycode key)
{
    // SDL's letter codes are lower case, virtual keys upper case: SDLK_c gives 'A' + 2, which is
    // 'C', with or without Shift.
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + static_cast<int>(key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9)
        return '0' + static_cast<int>(key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return VK_F1 + static_cast<int>(key - SDLK_F1);
    // 0 can mean "not a keypad digit" because VK_NUMPAD0 itself is not 0.
    if (int const digit = KeypadDigit(key))
        return digit;
    for (auto const& [sdlKey, virtualKey] : NamedKeys)
        if (sdlKey == key)
            return virtualKey;
    return 0;
}

TShiftState ShiftStateFromSdl(std::uint16_t keyMod, std::uint32_t buttons)
{
    TShiftState state;
    // Each KMOD mask holds the bits of the left and the right key, so either one counts.
    if (keyMod & KMOD_SHIFT)
        state.Include(ssShift);
    if (keyMod & KMOD_CTRL)
        state.Include(ssCtrl);
    if (keyMod & KMOD_ALT)
        state.Include(ssAlt);
    if (buttons & SDL_BUTTON_LMASK)
        state.Include(ssLeft);
    if (buttons & SDL_BUTTON_RMASK)
        state.Include(ssRight);
    if (buttons & SDL_BUTTON_MMASK)
        state.Include(ssMiddle);
    return state;
}

} // namespace vork
