/*
 * Checks how changed areas are collected for repainting. A TDisjointRectSet holds rectangles that
 * do not overlap: adding merges, subtracting splits, and a set that runs out of room covers too
 * much, not too little. The first tests compare its parts as sorted lists or count covered pixels
 * one by one. The last ones draw on controls inside a window and check that the region taken from
 * the window has the right place and size, in window coordinates.
 */
#include "platform/controls/GraphicControl.h"
#include "platform/controls/WinControl.h"
#include "platform/draw/DisjointRectSet.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace vork;

namespace {

// The set promises no order of its parts, so both sides of a comparison go through this one.
// Comparing all four edges gives equal lists for equal sets of rectangles.
std::vector<TRect> Sorted(std::vector<TRect> rects)
{
    std::sort(rects.begin(), rects.end(), [](TRect const& a, TRect const& b) {
        return std::tie(a.Top, a.Left, a.Bottom, a.Right) < std::tie(b.Top, b.Left, b.Bottom, b.Right);
    });
    return rects;
}

std::vector<TRect> PartsOf(TDisjointRectSet const& set) { return Sorted({ set.begin(), set.end() }); }

// The number of pixels of `area` that `set` covers, counting a pixel twice if two parts hold it.
long CoveredPixels(TDisjointRectSet const& set, TRect const& area)
{
    long count = 0;
    for (TRect const& part : set) {
        TRect const inside = part.Intersected(area);
        // The sum relies on Intersected returning a rectangle of no area for a part that misses
        // `area`. The cast comes before the product, so the multiplication is done in long.
        count += static_cast<long>(inside.Width()) * inside.Height();
    }
    return count;
}

struct TAddCase {
    char const* Name;
    std::vector<TRect> Added;
    std::vector<TRect> Expected; // in any order
};

void PrintTo(TAddCase const& c, std::ostream* out) { *out << c.Name; }

class DisjointRectSetAdd : public ::testing::TestWithParam<TAddCase> { };

// One merge can cause another. In "GrownPartAbsorbsMore" the last rectangle overlaps only the
// second, but their union { 0, 0, 12, 22 } reaches over the first, so all end up in { 0, 0, 12, 25
// }.
TEST_P(DisjointRectSetAdd, KeepsFarApartPartsApartAndMergesOverlaps)
{
    // The case with too many parts adds nine separate rectangles to this set made with 8, and the
    // ninth turns them all into one. Changing the number here means changing that case.
    TDisjointRectSet set(8);
    for (TRect const& rect : GetParam().Added)
        set.Add(rect);
    EXPECT_EQ(PartsOf(set), Sorted(GetParam().Expected));
}

// The intro's three animated areas, and what happens around them.
INSTANTIATE_TEST_SUITE_P(Cases, DisjointRectSetAdd,
    ::testing::Values(TAddCase { "BannersAndStarfield",
                          { Bounds(16, 8, 401, 49), Bounds(112, 80, 200, 160), Bounds(8, 256, 417, 25) },
                          { Bounds(16, 8, 401, 49), Bounds(112, 80, 200, 160), Bounds(8, 256, 417, 25) } },
        TAddCase { "OverlapMerges", { Rect(0, 0, 10, 10), Rect(5, 5, 20, 20) }, { Rect(0, 0, 20, 20) } },
        // The third part overlaps both earlier ones: all three become one.
        TAddCase {
            "ChainMerges", { Rect(0, 0, 10, 10), Rect(30, 0, 40, 10), Rect(5, 0, 35, 5) }, { Rect(0, 0, 40, 10) } },
        // The union of the first two grows over the third, which it then absorbs too.
        TAddCase { "GrownPartAbsorbsMore", { Rect(0, 20, 5, 25), Rect(0, 0, 10, 10), Rect(5, 5, 12, 22) },
            { Rect(0, 0, 12, 25) } },
        TAddCase { "TouchingEdgesStayApart", { Rect(0, 0, 10, 10), Rect(10, 0, 20, 10) },
            { Rect(0, 0, 10, 10), Rect(10, 0, 20, 10) } },
        TAddCase { "EmptyIsIgnored", { Rect(0, 0, 10, 10), Rect(5, 5, 5, 20) }, { Rect(0, 0, 10, 10) } },
        TAddCase { "TooManyPartsBecomeTheirUnion",
            { Rect(0, 0, 1, 1), Rect(10, 0, 11, 1), Rect(20, 0, 21, 1), Rect(30, 0, 31, 1), Rect(40, 0, 41, 1),
                Rect(50, 0, 51, 1), Rect(60, 0, 61, 1), Rect(70, 0, 71, 1), Rect(80, 5, 81, 6) },
            { Rect(0, 0, 81, 6) } }),
    NameOfCase);

struct TSubtractCase {
    char const* Name;
    TRect From;
    std::vector<TRect> Taken;
};

void PrintTo(TSubtractCase const& c, std::ostream* out) { *out << c.Name; }

class DisjointRectSetSubtract : public ::testing::TestWithParam<TSubtractCase> { };

// Pixel by pixel: what is left covers exactly the pixels of From outside every taken rectangle, once.
TEST_P(DisjointRectSetSubtract, LeavesExactlyThePixelsOutsideWhatWasTaken)
{
    // Starts as a single part. Subtract returns true as long as the result is exact, which each of
    // these cases expects, including the one where nothing overlaps.
    TDisjointRectSet set = TDisjointRectSet::Of(GetParam().From);
    for (TRect const& taken : GetParam().Taken)
        EXPECT_TRUE(set.Subtract(taken));
    TRect const area = GetParam().From;
    // Goes one pixel beyond From on each side, so a part that sticks out is caught too.
    for (int y = area.Top - 1; y <= area.Bottom; ++y) {
        for (int x = area.Left - 1; x <= area.Right; ++x) {
            // A one-pixel area makes the count 0 if nothing covers the pixel, 1 if one part does,
            // and 2 or more if parts overlap. "CrossingBars" should leave four corners of 8 x 8.
            TRect const pixel { x, y, x + 1, y + 1 };
            bool const taken = std::any_of(GetParam().Taken.begin(), GetParam().Taken.end(), [&](TRect const& rect) {
                return rect.Contains({ x, y });
            });
            long const expected = area.Contains({ x, y }) && !taken ? 1 : 0;
            ASSERT_EQ(CoveredPixels(set, pixel), expected) << "at " << x << ", " << y;
        }
    }
}

// The main window's client area under its two panels, and the shapes a window above can cut.
INSTANTIATE_TEST_SUITE_P(Cases, DisjointRectSetSubtract,
    ::testing::Values(
        TSubtractCase { "FormUnderItsTwoPanels", Rect(0, 0, 43, 35), { Rect(0, 0, 43, 7), Rect(0, 29, 43, 35) } },
        TSubtractCase { "HoleInTheMiddle", Rect(0, 0, 20, 20), { Rect(5, 5, 15, 15) } },
        TSubtractCase { "CornerCut", Rect(0, 0, 20, 20), { Rect(15, -5, 30, 5) } },
        TSubtractCase { "EverythingTaken", Rect(0, 0, 20, 20), { Rect(-1, -1, 21, 21) } },
        TSubtractCase { "NothingOverlaps", Rect(0, 0, 20, 20), { Rect(20, 0, 30, 20) } },
        TSubtractCase { "CrossingBars", Rect(0, 0, 20, 20), { Rect(8, -1, 12, 21), Rect(-1, 8, 21, 12) } }),
    NameOfCase);

TEST(DisjointRectSet, ASubtractionPastTheCapacityCoversMoreNeverLess)
{
    // A grid of small holes: each one splits a part, until the parts no longer fit.
    std::vector<TRect> holes;
    // The result is 32 holes of 3 x 3 pixels, each alone in the middle of its own 10 x 10 cell.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 8; ++column)
            holes.push_back(Bounds(column * 10 + 2, row * 10 + 2, 3, 3));
    TDisjointRectSet set = TDisjointRectSet::Of(Rect(0, 0, 80, 40));
    bool exact = true;
    // Subtract stands on the left of && so that it still runs for each hole after `exact` has
    // become false.
    for (TRect const& hole : holes)
        exact = set.Subtract(hole) && exact;
    EXPECT_FALSE(exact);
    EXPECT_LE(set.Rects().size(), TDisjointRectSet::Capacity);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 80; ++x) {
            bool const inHole = std::any_of(holes.begin(), holes.end(), [&](TRect const& hole) {
                return hole.Contains({ x, y });
            });
            // Pixels in holes are not checked, as an inexact subtraction may leave them covered.
            // Those outside must be covered exactly once: 0 would lose a repaint, and 2 would mean
            // that parts overlap.
            if (!inHole) {
                ASSERT_EQ(CoveredPixels(set, { x, y, x + 1, y + 1 }), 1) << "at " << x << ", " << y;
            }
        }
    }
}

TEST(DisjointRectSet, IntersectClipsAndDropsWhatFallsOutside)
{
    TDisjointRectSet set;
    set.Add(Rect(420, 340, 500, 400));
    set.Add(Rect(500, 0, 600, 10));
    // The first part is cut to its 12 x 5 pixel corner. The second starts at x 500, past the right
    // edge at 432, and must vanish instead of staying as an empty part.
    set.Intersect(Rect(0, 0, 432, 345));
    EXPECT_EQ(PartsOf(set), (std::vector { Rect(420, 340, 432, 345) }));
}

// Drawing on a window-less control's canvas outside a paint marks its rectangle changed.
void DrawOn(TGraphicControl& control) { (void)control.Canvas(); }

TEST(ChangedRegionOfAWindow, IsClippedToTheClientAreaAndClearedWhenTaken)
{
    TWinControl window(nullptr);
    window.SetBounds(0, 0, 432, 345);
    auto* control = new TGraphicControl(&window);
    control->SetParent(&window);
    control->SetBounds(420, 340, 80, 60);
    (void)window.TakeChangedRegion(); // what sizing it marked
    // The control reaches to 500, 400 but the window is 432 x 345, so only { 420, 340, 432, 345 }
    // may be marked.
    DrawOn(*control);
    EXPECT_EQ(PartsOf(window.TakeChangedRegion()), (std::vector { Rect(420, 340, 432, 345) }));
    EXPECT_TRUE(window.TakeChangedRegion().IsEmpty()) << "taking the region clears it";
}

TEST(ChangedRegionOfAChild, LandsOnTheTopWindowInItsCoordinates)
{
    TWinControl window(nullptr);
    window.SetBounds(0, 0, 432, 345);
    auto* panel = new TWinControl(&window);
    panel->SetParent(&window);
    panel->SetBounds(0, 287, 432, 58);
    auto* control = new TGraphicControl(&window);
    control->SetParent(panel);
    control->SetBounds(8, 8, 75, 41);
    (void)window.TakeChangedRegion();
    // The mark has to climb from the control through the panel to the window, adding each offset:
    // x is 0 + 8 = 8 and y is 287 + 8 = 295. With a size of 75 x 41 it ends at 83, 336, inside the
    // panel, so nothing is clipped.
    DrawOn(*control);
    EXPECT_EQ(PartsOf(window.TakeChangedRegion()), (std::vector { Rect(8, 295, 83, 336) }));
}

} // namespace
