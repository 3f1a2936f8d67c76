/*
 * Checks the filled shapes of a canvas: FillRect with the brush, and Rectangle with a pen outline
 * around a brush interior. Each test paints on a background of one known colour, and most then
 * compare every pixel with a rule stated in the test, so painting too much fails as surely as
 * painting too little. The cases cover empty, reversed, clipped and huge rectangles, a clear
 * brush, and a surface whose rows are longer than its visible width.
 */
#include "platform/draw/Bitmap.h"
#include "platform/draw/Canvas.h"
#include "platform/testing/PixelGrid.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace vork;

namespace {

constexpr TColor Ring = clWhite;
constexpr TColor Ink = clRed;
constexpr TColor Inside = clLime;

std::map<TColor, char> const Legend { { Ring, '.' }, { Ink, '#' }, { Inside, 'o' }, { clBlue, 'b' } };

// Compares every pixel with `expected`, showing the picture when one differs.
void ExpectPixels(TBitmap const& bitmap, std::function<TColor(int, int)> const& expected)
{
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.PixelColor(x, y) != expected(x, y)) {
                ADD_FAILURE() << "first wrong pixel at " << x << "," << y << PixelPicture(bitmap, Legend);
                // One failure with one picture is enough; going on would add a failure, and the
                // whole picture again, for each further wrong pixel.
                return;
            }
        }
    }
}

struct TFillCase {
    TRect Asked;
    // An empty rectangle contains no pixel, so such a case demands that the whole bitmap keeps its
    // background.
    TRect Covered; // in the 12 x 10 bitmap
};

void PrintTo(TFillCase const& c, std::ostream* out)
{
    *out << "fill ";
    PrintTo(c.Asked, out);
}

class FillRectTest : public testing::TestWithParam<TFillCase> { };

TEST_P(FillRectTest, CoversExactlyItsRectangle)
{
    TBitmap bitmap;
    FillBitmap(bitmap, 12, 10, Ring);
    bitmap.Canvas().Brush().SetColor(Ink);
    bitmap.Canvas().FillRect(GetParam().Asked);
    TRect covered = GetParam().Covered;
    ExpectPixels(bitmap, [&](int x, int y) { return covered.Contains({ x, y }) ? Ink : Ring; });
}

// FillRect treats a right edge before the left as empty and does not swap the two, unlike
// Rectangle further down. The billion-wide case has a width of 2000000000, which still just fits a
// 32-bit int, and must be cut to the 12 columns of the bitmap.
INSTANTIATE_TEST_SUITE_P(Rectangles, FillRectTest,
    testing::Values(TFillCase { { 3, 2, 9, 7 }, { 3, 2, 9, 7 } }, // right and bottom left out
        TFillCase { { 5, 5, 6, 6 }, { 5, 5, 6, 6 } },             // one pixel
        TFillCase { { 4, 4, 4, 8 }, {} },                         // no width
        TFillCase { { 8, 3, 2, 7 }, {} },                         // right before left
        TFillCase { { -5, -5, 2, 3 }, { 0, 0, 2, 3 } },           // over the top-left corner
        TFillCase { { 10, 8, 40, 40 }, { 10, 8, 12, 10 } },       // over the bottom-right corner
        TFillCase { { -1000000000, 4, 1000000000, 5 }, { 0, 4, 12, 5 } }, TFillCase { { 12, 0, 20, 10 }, {} }),
    PrintedCase); // just beyond the right edge

TEST(FillRectTest, ClearBrushFillsNothing)
{
    TBitmap bitmap;
    FillBitmap(bitmap, 6, 6, Ring);
    bitmap.Canvas().Brush().SetColor(Ink);
    // The brush still holds Ink, so a fill that looks only at the colour and not at the style
    // would show up.
    bitmap.Canvas().Brush().SetStyle(bsClear);
    bitmap.Canvas().FillRect({ 1, 1, 5, 5 });
    EXPECT_EQ(CountColor(bitmap, Ring), 36);
}

// A view may lie over rows longer than its width (TSurface::Over with a larger stride): filling
// its whole width fills each row's width and nothing between the rows.
TEST(FillRectTest, WholeRowsOfAViewOverLongerRowsLeaveTheGapBetweenThem)
{
    constexpr int Width = 5;
    constexpr int Height = 4;
    // Each row has 5 visible pixels and then 3 that belong to the gap. The fill of rows 1 to 3 may
    // touch only indexes 8 to 12, 16 to 20 and 24 to 28.
    constexpr int Stride = 8;
    TPixel const ring = PixelFromColor(Ring);
    std::vector<TPixel> memory(static_cast<std::size_t>(Stride) * Height, ring);
    TSurface view = TSurface::Over(memory.data(), Width, Height, Stride);
    TCanvas canvas(&view);
    canvas.Brush().SetColor(Ink);
    canvas.FillRect({ 0, 1, Width, Height });
    // Walks the raw memory over the full stride, not through the view, because the view cannot
    // show the gap pixels.
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Stride; ++x)
            EXPECT_EQ(
                memory[static_cast<std::size_t>(y * Stride + x)], y >= 1 && x < Width ? PixelFromColor(Ink) : ring)
                << "at " << x << "," << y;
}

TEST(FillRectTest, SchemeColoursAreResolved)
{
    TBitmap bitmap;
    FillBitmap(bitmap, 4, 4, Ring);
    // This colour names an entry of the system scheme and is not itself an RGB value, so it has to
    // be looked up before it becomes a pixel.
    bitmap.Canvas().Brush().SetColor(clBtnFace);
    bitmap.Canvas().FillRect({ 0, 0, 4, 4 });
    EXPECT_EQ(bitmap.PixelColor(2, 2), 0xC0C0C0u);
}

struct TRectangleCase {
    TRect Shape;
    int PenWidth;
};

void PrintTo(TRectangleCase const& c, std::ostream* out)
{
    PrintTo(c.Shape, out);
    *out << " pen " << c.PenWidth;
}

class RectangleTest : public testing::TestWithParam<TRectangleCase> { };

// The outline is the pen-wide band just inside the rectangle; pixels just inside the band are brush.
TColor ExpectedRectanglePixel(TRect shape, int width, int x, int y, TColor interior)
{
    if (!shape.Contains({ x, y }))
        return Ring;
    // For { 2, 2, 12, 10 } and width 2 the band is columns 2, 3, 10 and 11 and rows 2, 3, 8 and 9,
    // leaving { 4, 4, 10, 8 } as interior. When the bands meet or overlap, no pixel is left for
    // the interior.
    bool band = x < shape.Left + width || x >= shape.Right - width || y < shape.Top + width
        || y >= shape.Bottom - width;
    return band ? Ink : interior;
}

TEST_P(RectangleTest, OutlineInsideInteriorInBrush)
{
    auto [shape, width] = GetParam();
    TBitmap bitmap;
    FillBitmap(bitmap, 16, 14, Ring);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen().SetColor(Ink);
    canvas.Pen().SetWidth(width);
    canvas.Brush().SetColor(Inside);
    canvas.Rectangle(shape);
    // The names are captured again by value because C++17 does not let a lambda capture structured
    // bindings directly.
    ExpectPixels(bitmap,
        [&, shape = shape, width = width](int x, int y) { return ExpectedRectanglePixel(shape, width, x, y, Inside); });
}

TEST_P(RectangleTest, ClearBrushLeavesTheInterior)
{
    auto [shape, width] = GetParam();
    TBitmap bitmap;
    FillBitmap(bitmap, 16, 14, Ring);
    TCanvas& canvas = bitmap.Canvas();
    // The blue fill has to come before the style turns to bsClear, as a clear brush fills nothing.
    // Blue is neither the background nor Inside, so an interior painted over by Rectangle would be
    // noticed.
    canvas.Brush().SetColor(clBlue);
    canvas.FillRect(shape);
    canvas.Pen().SetColor(Ink);
    canvas.Pen().SetWidth(width);
    canvas.Brush().SetStyle(bsClear);
    canvas.Rectangle(shape);
    ExpectPixels(bitmap,
        [&, shape = shape, width = width](int x, int y) { return ExpectedRectanglePixel(shape, width, x, y, clBlue); });
}

// With { -3, -2, 8, 9 } and pen 3 the left band lies wholly in columns -3 to -1, outside the
// bitmap, and only row 0 of the top band is visible. The band must be measured from the true
// edges, not from the clipped ones.
INSTANTIATE_TEST_SUITE_P(Shapes, RectangleTest,
    testing::Values(TRectangleCase { { 2, 2, 12, 10 }, 1 }, TRectangleCase { { 2, 2, 12, 10 }, 2 },
        TRectangleCase { { 2, 2, 12, 10 }, 3 }, TRectangleCase { { 3, 1, 9, 4 }, 1 },
        TRectangleCase { { 3, 1, 9, 5 }, 2 },   // the bands meet in the middle
        TRectangleCase { { 0, 0, 16, 14 }, 2 }, // the whole bitmap
        TRectangleCase { { -3, -2, 8, 9 }, 3 }, // over the top-left corner: clipped bands
        TRectangleCase { { 10, 6, 20, 20 }, 1 }, TRectangleCase { { 5, 5, 6, 6 }, 1 }),
    PrintedCase);

TEST(RectangleTest, SwappedCornersDrawTheSameRectangle)
{
    TBitmap straight, swapped;
    FillBitmap(straight, 10, 10, Ring);
    FillBitmap(swapped, 10, 10, Ring);
    // Pen and brush are the same on both bitmaps, so the order of the corners is the only
    // difference between the two drawings.
    for (TBitmap* bitmap : { &straight, &swapped }) {
        bitmap->Canvas().Pen().SetColor(Ink);
        bitmap->Canvas().Brush().SetColor(Inside);
    }
    straight.Canvas().Rectangle(2, 3, 8, 9);
    swapped.Canvas().Rectangle(8, 9, 2, 3);
    EXPECT_EQ(straight.Surface().Pixels(), swapped.Surface().Pixels());
}

} // namespace
