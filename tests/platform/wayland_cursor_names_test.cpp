// The Wayland backend's pointer shapes by the cursor theme's names: each stock shape's likeliest
// name, and every stock shape found in the theme this machine has installed.

#include "platform/system/wayland/internal/WaylandCursorNames.h"
#include "tests/support/ThemeCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vork;

namespace {

std::vector<std::string> Names(TCursor cursor)
{
    auto const names = ThemeCursorNames(cursor);
    return { names.begin(), names.end() };
}

struct TShapeCase {
    char const* Name;
    TCursor Cursor;
    char const* First; // nullptr: no names at all
};

void PrintTo(TShapeCase const& shape, std::ostream* out) { *out << shape.Name; }

class WaylandCursorNames : public testing::TestWithParam<TShapeCase> { };

TEST_P(WaylandCursorNames, StartsWithTheXCursorName)
{
    std::vector<std::string> const names = Names(GetParam().Cursor);
    if (!GetParam().First) {
        EXPECT_TRUE(names.empty());
        return;
    }
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), GetParam().First);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WaylandCursorNames,
    testing::Values(TShapeCase { "HandPoint", crHandPoint, "hand2" }, TShapeCase { "Cross", crCross, "tcross" },
        TShapeCase { "IBeam", crIBeam, "xterm" }, TShapeCase { "HourGlass", crHourGlass, "watch" },
        TShapeCase { "AppStart", crAppStart, "left_ptr_watch" }, TShapeCase { "HSplit", crHSplit, "sb_h_double_arrow" },
        TShapeCase { "VSplit", crVSplit, "sb_v_double_arrow" }, TShapeCase { "Help", crHelp, "question_arrow" },
        TShapeCase { "NoneHasNoPointer", crNone, nullptr }, TShapeCase { "DefaultIsTheArrow", crDefault, "left_ptr" },
        TShapeCase { "ArrowIsTheArrow", crArrow, "left_ptr" }, TShapeCase { "DragIsTheArrow", crDrag, "left_ptr" },
        TShapeCase { "AProgramsOwnNumberIsTheArrow", 7, "left_ptr" }),
    [](testing::TestParamInfo<TShapeCase> const& info) { return std::string(info.param.Name); });

// A typo in the table would leave the shape to the arrow in silence: each stock shape but crNone
// must be in the installed theme under one of its names, and not all of them be the arrow.
TEST(WaylandCursorTheme, HasEveryStockShapeUnderOneOfItsNames)
{
    if (!LoadThemeCursor("left_ptr"))
        GTEST_SKIP() << "no cursor theme installed";
    int arrows = 0;
    for (TCursorName const& stock : CursorNames()) {
        if (stock.Cursor == crNone)
            continue;
        std::vector<std::string> const names = Names(stock.Cursor);
        bool found = false;
        for (std::string const& name : names)
            found = found || LoadThemeCursor(name).has_value();
        EXPECT_TRUE(found) << stock.Name << ": none of its names is in the theme";
        arrows += names.front() == "left_ptr" ? 1 : 0;
    }
    EXPECT_LE(arrows, 4) << "crDefault, crArrow, crDrag and crMultiDrag are the only arrows";
}

} // namespace
