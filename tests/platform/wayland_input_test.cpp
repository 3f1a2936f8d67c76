// The Wayland backend's own input rules: pairing presses into double-clicks (the compositor leaves
// that to the program) and naming keys by their keysyms.

#include "platform/system/wayland/internal/ClickPairing.h"
#include "platform/system/wayland/internal/WaylandKeyMap.h"

#include <xkbcommon/xkbcommon-keysyms.h>

#include <gtest/gtest.h>

#include <vector>

using namespace vork;

namespace {

// Feeds each case's presses, in order, to one fresh TClickPairing and compares the whole list of
// answers, since the count a press gets depends on the presses before it. The keysym tests need no
// such state: they call free functions with one keysym at a time, checking the key code it turns
// into and whether it belongs to the keypad.
struct TPress {
    TMouseButton Button;
    int X;
    int Y;
    std::uint32_t At;
};

struct TPairingCase {
    char const* Name;
    std::vector<TPress> Presses;
    // The count expected for each press, in the same order; a list of another length fails too.
    std::vector<int> Clicks;
};

class ClickPairing : public testing::TestWithParam<TPairingCase> { };

TEST_P(ClickPairing, GivesEachPressItsClicks)
{
    TClickPairing pairing;
    std::vector<int> clicks;
    for (TPress const& press : GetParam().Presses)
        clicks.push_back(pairing.Press(press.Button, press.X, press.Y, press.At));
    EXPECT_EQ(clicks, GetParam().Clicks);
}

// Taken from the class, so the cases stay on the edge if the limits change: 5001 + Limit comes
// Limit + 1 after 5000, one too late to pair.
constexpr std::uint32_t Limit = TClickPairing::DoubleClickMilliseconds;
constexpr int Near = TClickPairing::DoubleClickDistance;

// In the last case the clock runs past 32 bits: 0x00000010 - 0xFFFFFF00 is 0x110 in unsigned
// arithmetic, 272 milliseconds, so the second press still pairs.
INSTANTIATE_TEST_SUITE_P(Presses, ClickPairing,
    testing::Values(
        TPairingCase { "QuickPairThenAThirdStartsAgain",
            { { mbLeft, 10, 10, 0 }, { mbLeft, 10, 10, 100 }, { mbLeft, 10, 10, 200 }, { mbLeft, 10, 10, 300 } },
            { 1, 2, 1, 2 } },
        TPairingCase { "AtTheTimeLimitStillPairsOneLaterDoesNot",
            { { mbLeft, 0, 0, 1000 }, { mbLeft, 0, 0, 1000 + Limit }, { mbLeft, 0, 0, 5000 },
                { mbLeft, 0, 0, 5001 + Limit } },
            { 1, 2, 1, 1 } },
        TPairingCase { "WithinTheDistanceEachWayPairsFartherDoesNot",
            { { mbLeft, 50, 50, 0 }, { mbLeft, 50 + Near, 50 - Near, 50 }, { mbLeft, 50, 50, 1000 },
                { mbLeft, 51 + Near, 50, 1050 }, { mbLeft, 50, 50, 2000 }, { mbLeft, 50, 51 + Near, 2050 } },
            { 1, 2, 1, 1, 1, 1 } },
        TPairingCase { "AnotherButtonStartsItsOwnPair",
            { { mbLeft, 5, 5, 0 }, { mbRight, 5, 5, 50 }, { mbRight, 5, 5, 100 } }, { 1, 1, 2 } },
        TPairingCase { "TheCompositorsClockWrapping",
            { { mbMiddle, 5, 5, 0xFFFFFF00U }, { mbMiddle, 5, 5, 0x00000010U } }, { 1, 2 } }),
    [](testing::TestParamInfo<TPairingCase> const& info) { return info.param.Name; });

TEST(WaylandKeyMap, NamesTheKeysTheClassicPlatformHasCodesFor)
{
    struct TCase {
        std::uint32_t Keysym;
        int Key;
    };
    // Letters of either case give the capital's code, and left or right modifiers the code without
    // a side. A keysym with no code gives 0, as the exclamation mark and F13 do.
    for (TCase const& key : { TCase { XKB_KEY_a, 'A' }, TCase { XKB_KEY_Z, 'Z' }, TCase { XKB_KEY_x, 'X' },
             TCase { XKB_KEY_0, '0' }, TCase { XKB_KEY_9, '9' }, TCase { XKB_KEY_F1, VK_F1 },
             TCase { XKB_KEY_F4, VK_F4 }, TCase { XKB_KEY_F12, VK_F12 }, TCase { XKB_KEY_KP_0, VK_NUMPAD0 },
             TCase { XKB_KEY_KP_9, VK_NUMPAD9 }, TCase { XKB_KEY_KP_End, VK_END }, TCase { XKB_KEY_Return, VK_RETURN },
             TCase { XKB_KEY_KP_Enter, VK_RETURN }, TCase { XKB_KEY_Escape, VK_ESCAPE },
             TCase { XKB_KEY_Shift_R, VK_SHIFT }, TCase { XKB_KEY_Control_L, VK_CONTROL },
             TCase { XKB_KEY_Alt_L, VK_MENU }, TCase { XKB_KEY_ISO_Left_Tab, VK_TAB },
             TCase { XKB_KEY_period, VK_OEM_PERIOD }, TCase { XKB_KEY_exclam, 0 }, TCase { XKB_KEY_F13, 0 } })
        EXPECT_EQ(VirtualKeyFromKeysym(key.Keysym), key.Key) << std::hex << key.Keysym;
}

// Return and the keypad's Enter both become VK_RETURN, so the key code no longer tells them apart;
// the keysym has to be asked.
TEST(WaylandKeyMap, TheKeypadIsTheOnlyPartTheModifiersName)
{
    EXPECT_TRUE(IsKeypadKeysym(XKB_KEY_KP_1));
    EXPECT_TRUE(IsKeypadKeysym(XKB_KEY_KP_End));
    EXPECT_TRUE(IsKeypadKeysym(XKB_KEY_KP_Enter));
    EXPECT_FALSE(IsKeypadKeysym(XKB_KEY_1));
    EXPECT_FALSE(IsKeypadKeysym(XKB_KEY_End));
}

} // namespace
