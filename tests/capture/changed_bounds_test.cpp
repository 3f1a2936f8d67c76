/*
 * Paints chosen pixels in a copy of a picture and holds the rectangle ChangedBounds returns
 * against the expected one, edge by edge, then compares two pictures of different sizes.
 */
#include "app/capture/ChangedBounds.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vork;

namespace {

struct TChangeCase {
    char const* Name;
    std::vector<TPoint> Changed;
    // Right and Bottom lie one past the last changed pixel: (5, 4) alone gives Rect(5, 4, 6, 5).
    TRect Expected;
};

void PrintTo(TChangeCase const& c, std::ostream* out) { *out << c.Name; }

class ChangedBoundsOf : public testing::TestWithParam<TChangeCase> { };

TEST_P(ChangedBoundsOf, IsTheSmallestRectangleHoldingEveryChangedPixel)
{
    TSurface const before(12, 9, 0x102030);
    TSurface after = before;
    for (TPoint p : GetParam().Changed)
        after.SetPixelAt(p.X, p.Y, 0x102031);
    // The changed pixels differ by 1 in the lowest byte only, so the smallest difference has to
    // count.
    TRect const bounds = ChangedBounds(before, after);
    TRect const& expected = GetParam().Expected;
    // For no change only emptiness is compared, since an empty rectangle may have any edges.
    EXPECT_EQ(bounds.IsEmpty(), expected.IsEmpty());
    if (!expected.IsEmpty()) {
        EXPECT_EQ(bounds.Left, expected.Left);
        EXPECT_EQ(bounds.Top, expected.Top);
        EXPECT_EQ(bounds.Right, expected.Right);
        EXPECT_EQ(bounds.Bottom, expected.Bottom);
    }
}

INSTANTIATE_TEST_SUITE_P(Pixels, ChangedBoundsOf,
    testing::Values(TChangeCase { "Nothing", {}, {} }, TChangeCase { "OnePixelInside", { { 5, 4 } }, Rect(5, 4, 6, 5) },
        TChangeCase { "TopLeftCorner", { { 0, 0 } }, Rect(0, 0, 1, 1) },
        TChangeCase { "BottomRightCorner", { { 11, 8 } }, Rect(11, 8, 12, 9) },
        TChangeCase { "TwoApartSpanBoth", { { 2, 7 }, { 9, 1 } }, Rect(2, 1, 10, 8) },
        // The left edge comes from one row and the right edge from another.
        TChangeCase { "EdgesFromDifferentRows", { { 1, 3 }, { 4, 3 }, { 10, 5 } }, Rect(1, 3, 11, 6) }),
    NameOfCase);

TEST(ChangedBounds, AnotherSizeIsAllChanged)
{
    // One side grows and the other shrinks; the result must have the size of the second picture.
    TSurface const before(4, 4);
    TSurface const after(5, 3);
    TRect const bounds = ChangedBounds(before, after);
    EXPECT_EQ(bounds.Width(), 5);
    EXPECT_EQ(bounds.Height(), 3);
}

} // namespace
