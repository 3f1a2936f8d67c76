/*
 * Checks how a canvas copies pixels from a bitmap, through CopyRect and Draw. Sources are filled
 * with colours that encode their own coordinates, and separate destinations start in one plain
 * colour, so a misplaced, missing or extra pixel differs from what is expected. The parameterised
 * test works out the right colour of each destination pixel without the canvas and compares the
 * two. The smaller tests pin single properties with pixels worked out by hand. Rectangles hold
 * left, top, right and bottom, with right and bottom left out.
 */
#include "platform/draw/Bitmap.h"
#include "platform/testing/PixelGrid.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace vork;

namespace {

// No source colour can equal this one, because SourceColor has 0x11 in its lowest byte and white
// does not. A pixel that still has it was not written by the copy.
constexpr TColor Ring = clWhite;

// Every source pixel gets its own colour, so a copy from the wrong place shows.
TColor SourceColor(int x, int y) { return static_cast<TColor>(0x010000 * (x + 1) + 0x000100 * (y + 1) + 0x11); }

void FillNumbered(TBitmap& bitmap, int width, int height)
{
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bitmap.Surface().SetPixelAt(x, y, PixelFromRGB(SourceColor(x, y)));
    }
}

struct TCopyCase {
    char const* Name;
    TRect Dest;   // in the 12 x 10 destination
    TRect Source; // in the 8 x 6 source
    TRect Clip;   // destination clip; empty means none
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the same namespace
// as TCopyCase.
void PrintTo(TCopyCase const& c, std::ostream* out) { *out << c.Name; }

// What the destination pixel must be: the source pixel it came from, or untouched.
TColor ExpectedCopyPixel(TCopyCase const& c, TRect sourceBounds, int x, int y)
{
    // A copy does not stretch: the smaller extent wins on each axis and the top-left corners line
    // up. For "dest_smaller_than_source", 3 x 2 against 6 x 5 writes 3 x 2 pixels.
    int width = std::min(c.Dest.Width(), c.Source.Width());
    int height = std::min(c.Dest.Height(), c.Source.Height());
    TRect written = Bounds(c.Dest.Left, c.Dest.Top, width, height);
    if (!c.Clip.IsEmpty())
        written.Intersect(c.Clip);
    if (!written.Contains({ x, y }))
        return Ring;
    // Undoes the shift between the two rectangles. In "source_left_edge" the destination starts at
    // x 3 and the source at x -2, so columns 3 and 4 map to -2 and -1, outside the source, and
    // must stay untouched; column 5 takes source column 0.
    TPoint from { c.Source.Left + (x - c.Dest.Left), c.Source.Top + (y - c.Dest.Top) };
    return sourceBounds.Contains(from) ? SourceColor(from.X, from.Y) : Ring;
}

class CopyRectTest : public testing::TestWithParam<TCopyCase> { };

TEST_P(CopyRectTest, MovesExactlyThePixelsAsked)
{
    TCopyCase const& c = GetParam();
    TBitmap source, dest;
    FillNumbered(source, 8, 6);
    FillBitmap(dest, 12, 10, Ring);
    if (!c.Clip.IsEmpty())
        dest.Canvas().IntersectClipRect(c.Clip);
    dest.Canvas().CopyRect(c.Dest, source.Canvas(), c.Source);
    for (int y = 0; y < dest.Height(); ++y) {
        for (int x = 0; x < dest.Width(); ++x)
            ASSERT_EQ(dest.PixelColor(x, y), ExpectedCopyPixel(c, source.Surface().Bounds(), x, y))
                << "at " << x << "," << y;
    }
}

// In "clip_and_source_edge" both limits act at once: the clip cuts the written area to { 2, 3, 7,
// 8 }, and rows 6 and 7 would come from source rows 6 and 7, which do not exist, so only rows 3 to
// 5 change.
INSTANTIATE_TEST_SUITE_P(Edges, CopyRectTest,
    testing::Values(TCopyCase { "inside", { 2, 3, 6, 6 }, { 1, 1, 5, 4 }, {} },
        TCopyCase { "whole_source", { 0, 0, 8, 6 }, { 0, 0, 8, 6 }, {} },
        TCopyCase { "dest_left_edge", { -3, 2, 3, 5 }, { 0, 0, 6, 3 }, {} },
        TCopyCase { "dest_top_edge", { 4, -2, 8, 3 }, { 1, 0, 5, 5 }, {} },
        TCopyCase { "dest_right_edge", { 9, 1, 15, 4 }, { 0, 0, 6, 3 }, {} },
        TCopyCase { "dest_bottom_edge", { 2, 8, 6, 13 }, { 0, 0, 4, 5 }, {} },
        TCopyCase { "source_left_edge", { 3, 3, 9, 6 }, { -2, 1, 4, 4 }, {} },
        TCopyCase { "source_top_edge", { 3, 3, 7, 8 }, { 2, -3, 6, 2 }, {} },
        TCopyCase { "source_right_edge", { 1, 1, 7, 4 }, { 5, 0, 11, 3 }, {} },
        TCopyCase { "source_bottom_edge", { 1, 1, 4, 7 }, { 0, 3, 3, 9 }, {} },
        TCopyCase { "both_far_outside", { 20, 20, 30, 30 }, { -20, -20, -10, -10 }, {} },
        TCopyCase { "clip_cuts_all_sides", { 0, 0, 8, 6 }, { 0, 0, 8, 6 }, { 2, 1, 6, 5 } },
        TCopyCase { "clip_and_source_edge", { 2, 2, 10, 8 }, { 3, 2, 11, 8 }, { 0, 3, 7, 10 } },
        TCopyCase { "dest_smaller_than_source", { 2, 2, 5, 4 }, { 1, 1, 7, 6 }, {} },
        TCopyCase { "source_smaller_than_dest", { 2, 2, 11, 9 }, { 1, 1, 4, 3 }, {} }),
    NameOfCase);

TEST(CopyRectTest, OverlappingCopyOnOneSurfaceReadsBeforeItWrites)
{
    // Shifting a numbered picture by one pixel in each direction must give the picture, shifted.
    struct TShift {
        int Dx, Dy;
    };
    for (TShift shift :
        { TShift { 1, 0 }, TShift { -1, 0 }, TShift { 0, 1 }, TShift { 0, -1 }, TShift { 2, 3 }, TShift { -2, -1 } }) {
        // A fresh picture for each shift, since the copy overwrites its own source.
        TBitmap bitmap;
        FillNumbered(bitmap, 8, 6);
        TRect source { 1, 1, 7, 5 };
        bitmap.Canvas().CopyRect(source.Translated(shift.Dx, shift.Dy), bitmap.Canvas(), source);
        for (int y = source.Top; y < source.Bottom; ++y) {
            for (int x = source.Left; x < source.Right; ++x) {
                int tx = x + shift.Dx, ty = y + shift.Dy;
                // The shift by 2, 3 sends source column 6 to column 8 and source rows 3 and 4 to
                // rows 6 and 7, all past the edge, so there is no pixel to read back.
                if (tx < 0 || ty < 0 || tx >= 8 || ty >= 6)
                    continue;
                ASSERT_EQ(bitmap.PixelColor(tx, ty), SourceColor(x, y)) << "shift " << shift.Dx << "," << shift.Dy;
            }
        }
    }
}

TEST(CopyRectTest, SourceOriginIsHonoured)
{
    TBitmap source, dest;
    FillNumbered(source, 8, 6);
    FillBitmap(dest, 4, 4, Ring);
    // With this origin, point 0, 0 of the source canvas is bitmap pixel 2, 1, and the copy must
    // start there.
    source.Canvas().SetOrigin({ 2, 1 });
    dest.Canvas().CopyRect({ 0, 0, 2, 2 }, source.Canvas(), { 0, 0, 2, 2 });
    EXPECT_EQ(dest.PixelColor(0, 0), SourceColor(2, 1));
    EXPECT_EQ(dest.PixelColor(1, 1), SourceColor(3, 2));
    EXPECT_EQ(dest.PixelColor(2, 2), Ring);
}

TEST(DrawTest, PutsTheWholeBitmapAtItsPosition)
{
    TBitmap source, dest;
    FillNumbered(source, 3, 2);
    FillBitmap(dest, 8, 6, Ring);
    dest.Canvas().Draw(4, 3, source);
    EXPECT_TRUE(OutsideIsColor(dest, { 4, 3, 7, 5 }, Ring));
    EXPECT_EQ(dest.PixelColor(4, 3), SourceColor(0, 0));
    EXPECT_EQ(dest.PixelColor(6, 4), SourceColor(2, 1));
}

TEST(DrawTest, ClipsAtTheDestinationEdges)
{
    TBitmap source, dest;
    FillNumbered(source, 4, 4);
    FillBitmap(dest, 5, 5, Ring);
    // The 4 x 4 source would cover columns -2 to 1 and rows 3 to 6. Two columns fall off the left
    // and two rows off the bottom, so pixel 0, 3 shows source pixel 2, 0.
    dest.Canvas().Draw(-2, 3, source);
    EXPECT_TRUE(OutsideIsColor(dest, { 0, 3, 2, 5 }, Ring));
    EXPECT_EQ(dest.PixelColor(0, 3), SourceColor(2, 0));
    EXPECT_EQ(dest.PixelColor(1, 4), SourceColor(3, 1));
}

TEST(DrawTest, EmptyBitmapDrawsNothing)
{
    TBitmap empty, dest;
    FillBitmap(dest, 4, 4, Ring);
    dest.Canvas().Draw(0, 0, empty);
    EXPECT_EQ(CountColor(dest, Ring), 16);
}

} // namespace
