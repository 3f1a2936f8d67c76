/*
 * Checks the rectangle arithmetic: intersection, union, containment, translation and the two ways
 * of making a rectangle. Intersection and union run from tables of cases, each tried in both
 * operand orders and through the in-place method as well. The rule behind the numbers is that left
 * and top belong to a rectangle while right and bottom don't.
 */
#include "platform/draw/Rect.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <climits>

using namespace vork;

namespace {

struct TIntersectCase {
    TRect A;
    TRect B;
    TRect Expected;
};

// GoogleTest finds this overload through the namespace of its argument, so it must stay in the
// same one as TIntersectCase.
void PrintTo(TIntersectCase const& c, std::ostream* out)
{
    PrintTo(c.A, out);
    *out << " and ";
    PrintTo(c.B, out);
}

class RectIntersectTest : public testing::TestWithParam<TIntersectCase> { };

TEST_P(RectIntersectTest, KeepsTheCommonPartOrNothing)
{
    auto [a, b, expected] = GetParam();
    EXPECT_EQ(a.Intersected(b), expected);
    EXPECT_EQ(b.Intersected(a), expected);
    // The in-place form works on a copy, which leaves a as it was given.
    TRect c = a;
    c.Intersect(b);
    EXPECT_EQ(c, expected);
}

// In the first case the larger left and top (5, 5) and the smaller right and bottom (10, 10)
// remain. The case from INT_MIN to INT_MAX has a width that doesn't fit in an int, so the result
// must come from the edges.
INSTANTIATE_TEST_SUITE_P(Cases, RectIntersectTest,
    testing::Values(TIntersectCase { { 0, 0, 10, 10 }, { 5, 5, 15, 15 }, { 5, 5, 10, 10 } },
        TIntersectCase { { 0, 0, 10, 10 }, { 2, 3, 4, 5 }, { 2, 3, 4, 5 } },
        TIntersectCase { { 0, 0, 10, 10 }, { 10, 0, 20, 10 }, {} }, // edges touch: right is outside
        TIntersectCase { { 0, 0, 10, 10 }, { 0, 10, 10, 20 }, {} },
        TIntersectCase { { 0, 0, 10, 10 }, { 9, 9, 10, 10 }, { 9, 9, 10, 10 } },
        TIntersectCase { { INT_MIN, INT_MIN, INT_MAX, INT_MAX }, { -3, 4, 5, 6 }, { -3, 4, 5, 6 } },
        TIntersectCase { { 5, 5, 2, 8 }, { 0, 0, 10, 10 }, {} }),
    PrintedCase); // an empty rectangle meets nothing

struct TUniteCase {
    char const* Name;
    TRect A;
    TRect B;
    TRect Expected;
};

void PrintTo(TUniteCase const& c, std::ostream* os) { *os << c.Name; }

class RectUniteTest : public testing::TestWithParam<TUniteCase> { };

TEST_P(RectUniteTest, HoldsBothAndAnEmptySideAddsNothing)
{
    auto [name, a, b, expected] = GetParam();
    EXPECT_EQ(a.United(b), expected);
    EXPECT_EQ(b.United(a), expected);
    TRect c = a;
    c.Unite(b);
    EXPECT_EQ(c, expected);
}

// Two squares with a gap, 0 to 2 and 8 to 10 across, give one rectangle from 0 to 10. The empty
// one at 50, 50 has no width; if it counted, the result would stretch to 50, 60.
INSTANTIATE_TEST_SUITE_P(Cases, RectUniteTest,
    testing::Values(TUniteCase { "Overlapping", { 0, 0, 10, 10 }, { 5, 5, 15, 15 }, { 0, 0, 15, 15 } },
        TUniteCase { "FarApartSpanTheGap", { 0, 0, 2, 2 }, { 8, 1, 10, 4 }, { 0, 0, 10, 4 } },
        TUniteCase { "OneInsideTheOther", { 0, 0, 10, 10 }, { 2, 3, 4, 5 }, { 0, 0, 10, 10 } },
        TUniteCase { "EmptyAtAFarCornerAddsNothing", { 2, 2, 4, 4 }, { 50, 50, 50, 60 }, { 2, 2, 4, 4 } },
        TUniteCase { "TwoEmptyGiveNothing", { 5, 5, 5, 9 }, { 7, 7, 3, 3 }, {} }),
    NameOfCase);

TEST(RectTest, RightAndBottomAreOutside)
{
    TRect r { 2, 3, 5, 7 };
    EXPECT_EQ(r.Width(), 3);
    EXPECT_EQ(r.Height(), 4);
    EXPECT_TRUE(r.Contains({ 2, 3 }));
    // 4, 6 is the last point inside: one less than right 5 and bottom 7.
    EXPECT_TRUE(r.Contains({ 4, 6 }));
    EXPECT_FALSE(r.Contains({ 5, 6 }));
    EXPECT_FALSE(r.Contains({ 4, 7 }));
    EXPECT_FALSE(r.Contains({ 1, 3 }));
    // No width is enough to be empty, even with a height of 6.
    EXPECT_TRUE((TRect { 3, 3, 3, 9 }).IsEmpty());
    EXPECT_FALSE((TRect { 3, 3, 4, 4 }).IsEmpty());
}

TEST(RectTest, TranslateAndBounds)
{
    EXPECT_EQ((TRect { 1, 2, 3, 4 }).Translated(10, -2), (TRect { 11, 0, 13, 2 }));
    // Bounds takes a width and a height, so right is 8 + 417 = 425 and bottom 256 + 25 = 281; Rect
    // takes the four edges as they are.
    EXPECT_EQ(Bounds(8, 256, 417, 25), (TRect { 8, 256, 425, 281 }));
    EXPECT_EQ(Rect(1, 2, 3, 4), (TRect { 1, 2, 3, 4 }));
}

} // namespace
