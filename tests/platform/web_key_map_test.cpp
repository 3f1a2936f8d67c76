// The page's keys reach the application as the classic virtual-key codes, whatever the browser calls
// the physical key, and its modifier bits as the shift state.

#include "platform/system/web/internal/WebKeyMap.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>

using namespace vork;

namespace {

struct TKeyCase {
    std::string Code;
    int Virtual;
};

void PrintTo(TKeyCase const& c, std::ostream* out) { *out << "code " << (c.Code.empty() ? "none" : c.Code); }

class WebKeyMap : public testing::TestWithParam<TKeyCase> { };

TEST_P(WebKeyMap, GivesTheVirtualKey) { EXPECT_EQ(VirtualKeyFromCode(GetParam().Code), GetParam().Virtual); }

INSTANTIATE_TEST_SUITE_P(Keys, WebKeyMap,
    testing::Values(
        // the ends of each range
        TKeyCase { "KeyA", 'A' }, TKeyCase { "KeyX", 'X' }, TKeyCase { "KeyZ", 'Z' }, TKeyCase { "Digit0", '0' },
        TKeyCase { "Digit9", '9' }, TKeyCase { "Numpad0", VK_NUMPAD0 }, TKeyCase { "Numpad9", VK_NUMPAD9 },
        TKeyCase { "F1", VK_F1 }, TKeyCase { "F4", VK_F4 }, TKeyCase { "F12", VK_F12 },
        // both sides of a modifier are the one key; Enter on the keypad is Enter
        TKeyCase { "AltLeft", VK_MENU }, TKeyCase { "AltRight", VK_MENU }, TKeyCase { "ShiftRight", VK_SHIFT },
        TKeyCase { "ControlLeft", VK_CONTROL }, TKeyCase { "Enter", VK_RETURN }, TKeyCase { "NumpadEnter", VK_RETURN },
        TKeyCase { "Escape", VK_ESCAPE }, TKeyCase { "ArrowDown", VK_DOWN }, TKeyCase { "Period", VK_OEM_PERIOD },
        // what is none of them: near misses of the ranges' names, keys without a name here
        TKeyCase { "", 0 }, TKeyCase { "Key", 0 }, TKeyCase { "Keya", 0 }, TKeyCase { "KeyAA", 0 },
        TKeyCase { "Digit10", 0 }, TKeyCase { "F0", 0 }, TKeyCase { "F01", 0 }, TKeyCase { "F13", 0 },
        TKeyCase { "F", 0 }, TKeyCase { "IntlBackslash", 0 }, TKeyCase { "arrowleft", 0 }),
    PrintedCase);

TEST(WebModifiers, EachBitIsItsShiftStateFlag)
{
    EXPECT_EQ(ShiftStateFromModifiers(0), TShiftState {});
    EXPECT_EQ(ShiftStateFromModifiers(wmShift | wmCtrl), (TShiftState { ssShift, ssCtrl }));
    EXPECT_EQ(ShiftStateFromModifiers(wmAlt | wmLeft), (TShiftState { ssAlt, ssLeft }));
    EXPECT_EQ(ShiftStateFromModifiers(wmRight | wmMiddle), (TShiftState { ssRight, ssMiddle }));
}

} // namespace
