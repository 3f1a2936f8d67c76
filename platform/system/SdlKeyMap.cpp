/*
 * Translates SDL key codes, modifier bits and mouse button masks into virtual keys and shift
 * flags, keeping no state between calls. Runs of consecutive codes are worked out by arithmetic,
 * first letters, digits and function keys, then the keypad digits; what is left is searched for in
 * NamedKeys.
 */
#include "platform/system/SdlKeyMap.h"

#include <SDL_mouse.h>

#include <array>
#include <utility>

namespace {

// SDL keycode and virtual key for the keys that are neither letters, digits nor function keys.
constexpr std::array<std::pair<SDL_Keycode, int>, 38> NamedKeys { {
    { SDLK_BACKSPACE, 0x08 },
    { SDLK_TAB, 0x09 },
    { SDLK_RETURN, 0x0D },
    { SDLK_KP_ENTER, 0x0D },
    { SDLK_LSHIFT, 0x10 },
    { SDLK_RSHIFT, 0x10 },
    { SDLK_LCTRL, 0x11 },
    { SDLK_RCTRL, 0x11 },
    { SDLK_LALT, 0x12 },
    { SDLK_RALT, 0x12 },
    { SDLK_PAUSE, 0x13 },
    { SDLK_CAPSLOCK, 0x14 },
    { SDLK_ESCAPE, 0x1B },
    { SDLK_SPACE, 0x20 },
    { SDLK_PAGEUP, 0x21 },
    { SDLK_PAGEDOWN, 0x22 },
    { SDLK_END, 0x23 },
    { SDLK_HOME, 0x24 },
    { SDLK_LEFT, 0x25 },
    { SDLK_UP, 0x26 },
    { SDLK_RIGHT, 0x27 },
    { SDLK_DOWN, 0x28 },
    { SDLK_PRINTSCREEN, 0x2C },
    { SDLK_INSERT, 0x2D },
    { SDLK_DELETE, 0x2E },
    { SDLK_LGUI, 0x5B },
    { SDLK_RGUI, 0x5C },
    { SDLK_APPLICATION, 0x5D },
    { SDLK_KP_MULTIPLY, 0x6A },
    { SDLK_KP_PLUS, 0x6B },
    { SDLK_KP_MINUS, 0x6D },
    { SDLK_KP_PERIOD, 0x6E },
    { SDLK_KP_DIVIDE, 0x6F },
    { SDLK_NUMLOCKCLEAR, 0x90 },
    { SDLK_SCROLLLOCK, 0x91 },
    { SDLK_SEMICOLON, 0xBA },
    { SDLK_COMMA, 0xBC },
    { SDLK_PERIOD, 0xBE },
} };

// The keypad digits are not contiguous in SDL's numbering (1..9 then 0).
int KeypadDigit(SDL_Keycode key)
{
    if (key == SDLK_KP_0)
        return 0x60;
    // SDLK_KP_7 is 6 past SDLK_KP_1 and gives 0x67.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return 0x61 + static_cast<int>(key - SDLK_KP_1);
    // Zero can mean "not a keypad digit" because the real results start at 0x60.
    return 0;
}

} // namespace

int VirtualKeyFromSdl(SDL_Keycode key)
{
    // SDL's letter codes are the lower-case ones, so SDLK_c becomes 'A' + 2, which is 'C'.
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + static_cast<int>(key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9)
        return '0' + static_cast<int>(key - SDLK_0);
    // SDLK_F5 gives 0x74; F13 and above fall through to the table, which lacks them, and end as 0.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return 0x70 + static_cast<int>(key - SDLK_F1);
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
    // Each KMOD mask covers the left and the right key, so either one, or both, sets the flag.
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
