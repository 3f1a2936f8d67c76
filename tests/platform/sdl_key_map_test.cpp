// Keys reach the application as the classic virtual-key codes, whatever SDL calls them.

#include "platform/system/sdl/internal/SdlKeyMap.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <SDL_keyboard.h>
#include <SDL_mouse.h>

#include <string>
#include <utility>

using namespace vork;

namespace {

// Checks, case by case, how SDL's input codes become the application's: key codes through
// VirtualKeyFromSdl, then held modifiers and mouse buttons through ShiftStateFromSdl. Each half
// has a case struct, a parameterised suite and a table of values. The PrintTo functions turn a
// case into readable text built from names, so a case is known by its keys and not by its index.
// Both functions under test are called with plain values, so no window or display is opened here.
struct TKeyCase {
    SDL_Keycode Sdl;
    int Virtual;
};

// SDL's own name of the key ("Return", "Left Shift", "Keypad 0"), its number where it has none.
void PrintTo(TKeyCase const& c, std::ostream* out)
{
    // SDL hands out a pointer that holds good until the next call of SDL_GetKeyName, so the name
    // is copied at once. A key without a name gives an empty string, not null.
    std::string const name = SDL_GetKeyName(c.Sdl);
    *out << "key " << (name.empty() ? std::to_string(c.Sdl) : name) << " gives " << c.Virtual;
}

class SdlKeyMap : public testing::TestWithParam<TKeyCase> { };

TEST_P(SdlKeyMap, GivesTheVirtualKey)
{
    EXPECT_EQ(VirtualKeyFromSdl(GetParam().Sdl), GetParam().Virtual) << "SDL key " << GetParam().Sdl;
}

// Several SDL keys share one code, so the mapping cannot be reversed: Return and keypad Enter both
// give VK_RETURN, and either Shift gives VK_SHIFT.
INSTANTIATE_TEST_SUITE_P(Keys, SdlKeyMap,
    testing::Values(
        // letters: SDL's are lower case; the code is the capital, first and last of the range
        TKeyCase { SDLK_a, 'A' }, TKeyCase { SDLK_x, 'X' }, TKeyCase { SDLK_z, 'Z' }, TKeyCase { SDLK_0, '0' },
        TKeyCase { SDLK_9, '9' }, TKeyCase { SDLK_RETURN, VK_RETURN }, TKeyCase { SDLK_KP_ENTER, VK_RETURN },
        TKeyCase { SDLK_SPACE, VK_SPACE }, TKeyCase { SDLK_ESCAPE, VK_ESCAPE }, TKeyCase { SDLK_TAB, VK_TAB },
        TKeyCase { SDLK_BACKSPACE, VK_BACK }, TKeyCase { SDLK_F1, VK_F1 }, TKeyCase { SDLK_F4, VK_F4 },
        TKeyCase { SDLK_F12, VK_F12 }, TKeyCase { SDLK_LSHIFT, VK_SHIFT }, TKeyCase { SDLK_RSHIFT, VK_SHIFT },
        TKeyCase { SDLK_LCTRL, VK_CONTROL }, TKeyCase { SDLK_RCTRL, VK_CONTROL }, TKeyCase { SDLK_LALT, VK_MENU },
        TKeyCase { SDLK_RALT, VK_MENU }, TKeyCase { SDLK_LEFT, VK_LEFT }, TKeyCase { SDLK_DOWN, VK_DOWN },
        TKeyCase { SDLK_DELETE, VK_DELETE }, TKeyCase { SDLK_KP_0, VK_NUMPAD0 }, TKeyCase { SDLK_KP_1, VK_NUMPAD1 },
        TKeyCase { SDLK_KP_9, VK_NUMPAD9 },
        // no code: not reported at all rather than reported as something else
        TKeyCase { SDLK_UNKNOWN, 0 }, TKeyCase { SDLK_F13, 0 }, TKeyCase { SDLK_AUDIOPLAY, 0 },
        TKeyCase { SDLK_BACKQUOTE, 0 }),
    PrintedCase);

struct TShiftCase {
    std::uint16_t KeyMod;
    std::uint32_t Buttons;
    TShiftState Expected;
};

void PrintTo(TShiftCase const& c, std::ostream* out)
{
    // Left and right are separate bits here, so a mask that covers both sides prints both names:
    // KMOD_GUI comes out as "LeftGui RightGui".
    static constexpr std::pair<std::uint16_t, char const*> modifiers[] = { { KMOD_LSHIFT, "LeftShift" },
        { KMOD_RSHIFT, "RightShift" }, { KMOD_LCTRL, "LeftCtrl" }, { KMOD_RCTRL, "RightCtrl" },
        { KMOD_LALT, "LeftAlt" }, { KMOD_RALT, "RightAlt" }, { KMOD_CAPS, "Caps" }, { KMOD_NUM, "Num" },
        { KMOD_LGUI, "LeftGui" }, { KMOD_RGUI, "RightGui" } };
    static constexpr std::pair<std::uint32_t, char const*> buttons[] = { { SDL_BUTTON_LMASK, "LeftButton" },
        { SDL_BUTTON_RMASK, "RightButton" }, { SDL_BUTTON_MMASK, "MiddleButton" }, { SDL_BUTTON_X1MASK, "X1Button" },
        { SDL_BUTTON_X2MASK, "X2Button" } };
    // Shared by both loops, so a button after a modifier is still set off by a space: left Shift,
    // left Ctrl and the left button print "LeftShift LeftCtrl LeftButton".
    bool any = false;
    for (auto [bit, name] : modifiers) {
        if ((c.KeyMod & bit) != 0) {
            *out << (any ? " " : "") << name;
            any = true;
        }
    }
    for (auto [bit, name] : buttons) {
        if ((c.Buttons & bit) != 0) {
            *out << (any ? " " : "") << name;
            any = true;
        }
    }
    if (!any)
        *out << "nothing held";
}

class SdlShiftState : public testing::TestWithParam<TShiftCase> { };

TEST_P(SdlShiftState, FromModifiersAndButtons)
{
    // Comparing the whole bit sets makes a surplus flag fail just as a missing one does.
    EXPECT_EQ(ShiftStateFromSdl(GetParam().KeyMod, GetParam().Buttons).Bits(), GetParam().Expected.Bits());
}

// The sides are folded together, and the first extra mouse button leaves the state empty because
// no flag stands for it.
INSTANTIATE_TEST_SUITE_P(States, SdlShiftState,
    testing::Values(TShiftCase { KMOD_NONE, 0, {} }, TShiftCase { KMOD_LSHIFT, 0, { ssShift } },
        TShiftCase { KMOD_RSHIFT, 0, { ssShift } }, TShiftCase { KMOD_RCTRL, 0, { ssCtrl } },
        TShiftCase { KMOD_LALT, 0, { ssAlt } },
        TShiftCase { KMOD_LSHIFT | KMOD_LCTRL, SDL_BUTTON_LMASK, { ssShift, ssCtrl, ssLeft } },
        // lock keys and the Windows key are no part of the shift state
        TShiftCase { KMOD_CAPS | KMOD_NUM | KMOD_GUI, 0, {} },
        TShiftCase { KMOD_NONE, SDL_BUTTON_RMASK | SDL_BUTTON_MMASK, { ssRight, ssMiddle } },
        TShiftCase { KMOD_NONE, SDL_BUTTON_X1MASK, {} }),
    PrintedCase);

} // namespace
