#include "platform/controls/WinControl.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct TChangedCase {
    char const* Name;
    std::vector<TRect> Marked;
    std::vector<TRect> Expected; // in any order
};

void PrintTo(TChangedCase const& c, std::ostream* out) { *out << c.Name; }

class ChangedRegion : public ::testing::TestWithParam<TChangedCase> { };

bool SameParts(std::vector<TRect> actual, std::vector<TRect> expected)
{
    auto order = [](TRect const& a, TRect const& b) {
        return std::tie(a.Top, a.Left, a.Bottom, a.Right) < std::tie(b.Top, b.Left, b.Bottom, b.Right);
    };
    std::sort(actual.begin(), actual.end(), order);
    std::sort(expected.begin(), expected.end(), order);
    return actual == expected;
}

TEST_P(ChangedRegion, KeepsFarApartPartsApartAndMergesOverlaps)
{
    TWinControl window(nullptr);
    window.SetBounds(0, 0, 432, 345);
    for (TRect const& rect : GetParam().Marked)
        window.MarkChanged(rect);
    EXPECT_TRUE(SameParts(window.TakeChangedRegion(), GetParam().Expected));
    EXPECT_TRUE(window.TakeChangedRegion().empty()) << "taking the region clears it";
    EXPECT_TRUE(window.TakeChangedRect().IsEmpty());
}

// The intro's three animated areas, and what happens around them.
INSTANTIATE_TEST_SUITE_P(Cases, ChangedRegion,
    ::testing::Values(
        TChangedCase { "BannersAndStarfield", { Bounds(16, 8, 401, 49), Bounds(112, 80, 200, 160), Bounds(8, 256, 417, 25) },
            { Bounds(16, 8, 401, 49), Bounds(112, 80, 200, 160), Bounds(8, 256, 417, 25) } },
        TChangedCase { "OverlapMerges", { Rect(0, 0, 10, 10), Rect(5, 5, 20, 20) }, { Rect(0, 0, 20, 20) } },
        // The third part overlaps both earlier ones: all three become one.
        TChangedCase { "ChainMerges", { Rect(0, 0, 10, 10), Rect(30, 0, 40, 10), Rect(5, 0, 35, 5) }, { Rect(0, 0, 40, 10) } },
        TChangedCase { "TouchingEdgesStayApart", { Rect(0, 0, 10, 10), Rect(10, 0, 20, 10) },
            { Rect(0, 0, 10, 10), Rect(10, 0, 20, 10) } },
        TChangedCase { "ClippedToTheClientArea", { Rect(420, 340, 500, 400) }, { Rect(420, 340, 432, 345) } },
        TChangedCase { "TooManyPartsBecomeTheirUnion",
            { Rect(0, 0, 1, 1), Rect(10, 0, 11, 1), Rect(20, 0, 21, 1), Rect(30, 0, 31, 1), Rect(40, 0, 41, 1),
                Rect(50, 0, 51, 1), Rect(60, 0, 61, 1), Rect(70, 0, 71, 1), Rect(80, 5, 81, 6) },
            { Rect(0, 0, 81, 6) } }), NameOfCase);

TEST(ChangedRegionOfAChild, LandsOnTheTopWindowInItsCoordinates)
{
    TWinControl window(nullptr);
    window.SetBounds(0, 0, 432, 345);
    auto* panel = new TWinControl(&window);
    panel->SetParent(&window);
    panel->SetBounds(0, 287, 432, 58);
    panel->MarkChanged(Rect(8, 8, 83, 49));
    std::vector<TRect> parts = window.TakeChangedRegion();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts.front(), Rect(8, 295, 83, 336));
}

} // namespace
