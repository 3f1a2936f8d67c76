/*
 * Checks that nothing drawn through a canvas lands outside its clip. Each primitive in the table
 * draws in red well past a small clip on a white bitmap, and the ring around the clip must stay
 * white. Further tests fix how clips combine, what reading outside one gives, and how a canvas
 * behaves with no surface or with one that grows later. The ring test alone would not notice a
 * fill that stops short, so a separate test checks that the clip is filled to its edges.
 */
#include "platform/controls/Control.h"
#include "platform/draw/Bitmap.h"
#include "platform/testing/PixelGrid.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

using namespace vork;

namespace {

constexpr TColor Ring = clWhite;
// Pen, brush, font and stamp all use this one colour, so a stray pixel shows whichever of them
// made it.
constexpr TColor Ink = clRed;

// The canvas's origin is (5, 4) and its clip, in canvas coordinates, (-2, -1) to (6, 5):
// surface pixels (3, 3) to (11, 9).
constexpr TPoint Origin { 5, 4 };
constexpr TRect ClipInCanvas { -2, -1, 6, 5 };
// Written out rather than computed, so the canvas's own shift by the origin is tested: -2 + 5 = 3
// and 6 + 5 = 11 across, -1 + 4 = 3 and 5 + 4 = 9 down. Right and bottom are exclusive, which
// leaves 8 x 6 pixels with a ring at least 3 wide on a 16 x 14 bitmap.
constexpr TRect ClipOnSurface { 3, 3, 11, 9 };

// The surface clip is the control layer's call; the test reaches it the way a control does.
struct TControlLayer : TControl {
    using TControl::SetCanvasClip;
};

struct TPrimitive {
    char const* Name;
    // Receives a canvas whose origin, clip, pen and brush are already set.
    std::function<void(TCanvas&)> Draw;
};

void PrintTo(TPrimitive const& c, std::ostream* out) { *out << c.Name; }

// Filled at the first use and then shared by the cases that copy from it, so a case must not draw
// on it.
TBitmap& Stamp()
{
    static TBitmap stamp;
    if (stamp.Empty())
        FillBitmap(stamp, 40, 40, Ink);
    return stamp;
}

std::vector<TPrimitive> const Primitives {
    { "FillRect",
        [](TCanvas& c) {
            c.FillRect({ -100, -100, 100, 100 });
        } },
    { "Rectangle",
        [](TCanvas& c) {
            c.Rectangle(-100, -100, 100, 100);
            // One pixel larger than the clip on each side, so the outline runs exactly along the
            // first pixels that must stay untouched.
            c.Rectangle(-3, -2, 7, 6);
        } },
    { "RectangleWidePen",
        [](TCanvas& c) {
            c.Pen().SetWidth(3);
            // Two pixels outside the clip on each side, to bring the three-pixel outline close to
            // its edge.
            c.Rectangle(-4, -3, 8, 7);
        } },
    { "Draw", [](TCanvas& c) { c.Draw(-20, -20, Stamp()); } },
    { "CopyRect",
        [](TCanvas& c) {
            // Source and target are both 40 x 40, so nothing is stretched.
            c.CopyRect({ -20, -20, 20, 20 }, Stamp().Canvas(), { 0, 0, 40, 40 });
        } },
    { "Lines",
        [](TCanvas& c) {
            // For each width, 25 lines run across and 25 run down at varying slopes. Their ends
            // lie outside the bitmap, so each must be cut at both ends.
            for (int w = 1; w <= 3; ++w) {
                c.Pen().SetWidth(w);
                for (int i = -12; i <= 12; ++i) {
                    c.MoveTo(-30, i);
                    c.LineTo(30, -i);
                    c.MoveTo(i, -30);
                    c.LineTo(-i + 3, 30);
                }
            }
        } },
    { "SetPixel",
        [](TCanvas& c) {
            // With the origin added this covers surface x from -5 to 19 and y from -6 to 18, past
            // every edge of the bitmap as well as of the clip.
            for (int y = -10; y < 15; ++y)
                for (int x = -10; x < 15; ++x)
                    c.SetPixel(x, y, Ink);
        } },
    { "TextOut",
        [](TCanvas& c) {
            c.Font().SetHeight(-30);
            c.Font().SetColor(Ink);
            // The large letters start above and to the left of the clip, so glyphs are cut partway
            // through.
            c.TextOut(-9, -12, "WWW");
        } },
};

class ClipRingTest : public testing::TestWithParam<TPrimitive> { };

TEST_P(ClipRingTest, NeverTouchesAPixelOutsideTheClip)
{
    TBitmap bitmap;
    FillBitmap(bitmap, 16, 14, Ring);
    TCanvas& canvas = bitmap.Canvas();
    // The origin is set first, since the clip is given in coordinates relative to it.
    canvas.SetOrigin(Origin);
    canvas.IntersectClipRect(ClipInCanvas);
    canvas.Pen().SetColor(Ink);
    canvas.Brush().SetColor(Ink);
    GetParam().Draw(canvas);
    EXPECT_TRUE(OutsideIsColor(bitmap, ClipOnSurface, Ring)) << PixelPicture(bitmap, { { Ring, '.' }, { Ink, '#' } });
    // Something reached the clip's edge, so the ring above is not passed by drawing nothing.
    EXPECT_NE(ChangedBounds(bitmap, Ring), TRect {});
}

INSTANTIATE_TEST_SUITE_P(Primitives, ClipRingTest, testing::ValuesIn(Primitives), NameOfCase);

TEST(ClipTest, FillReachesEveryEdgeOfTheClip)
{
    TBitmap bitmap;
    FillBitmap(bitmap, 16, 14, Ring);
    TCanvas& canvas = bitmap.Canvas();
    canvas.SetOrigin(Origin);
    canvas.IntersectClipRect(ClipInCanvas);
    canvas.Brush().SetColor(Ink);
    canvas.FillRect({ -100, -100, 100, 100 });
    EXPECT_EQ(ChangedBounds(bitmap, Ring), ClipOnSurface);
    // 8 * 6 = 48 red pixels. The bounds alone would still match if the fill left holes.
    EXPECT_EQ(CountColor(bitmap, Ink), ClipOnSurface.Width() * ClipOnSurface.Height());
}

TEST(ClipTest, ClipOnlyNarrows)
{
    TBitmap bitmap;
    FillBitmap(bitmap, 16, 14, Ring);
    TCanvas& canvas = bitmap.Canvas();
    canvas.IntersectClipRect({ 2, 2, 10, 10 });
    canvas.IntersectClipRect({ 6, 0, 16, 14 });
    // The larger left and top and the smaller right and bottom win: 6, 2, 10, 10.
    EXPECT_EQ(canvas.ClipRect(), (TRect { 6, 2, 10, 10 }));
    // This rectangle has no overlap with the clip so far, so the result is empty and not the new
    // rectangle.
    canvas.IntersectClipRect({ 12, 12, 14, 14 });
    EXPECT_TRUE(canvas.ClipRect().IsEmpty());
}

TEST(ClipTest, PixelReadsBlackOutsideTheClip)
{
    TBitmap bitmap;
    FillBitmap(bitmap, 4, 4, Ring);
    TCanvas& canvas = bitmap.Canvas();
    canvas.IntersectClipRect({ 1, 1, 3, 3 });
    EXPECT_EQ(canvas.Pixel(1, 1), Ring);
    // The bitmap is white here, so black can only come from the clip. (3, 3) is outside too, as
    // right and bottom are exclusive.
    EXPECT_EQ(canvas.Pixel(0, 0), clBlack);
    EXPECT_EQ(canvas.Pixel(3, 3), clBlack);
    EXPECT_EQ(canvas.Pixel(INT_MAX, INT_MIN), clBlack);
}

TEST(ClipTest, SurfaceClipIsCutToTheSurface)
{
    TBitmap bitmap;
    FillBitmap(bitmap, 6, 5, Ring);
    // The request reaches past the 6 x 5 surface on three sides; only the top edge at 2 is kept as
    // given.
    TControlLayer::SetCanvasClip(bitmap.Canvas(), { -3, 2, 40, 40 });
    EXPECT_EQ(bitmap.Canvas().ClipRect(), (TRect { 0, 2, 6, 5 }));
}

TEST(ClipTest, CanvasWithoutSurfaceDrawsNothingAndStillMeasures)
{
    TCanvas canvas;
    canvas.FillRect({ 0, 0, 10, 10 });
    canvas.Rectangle(0, 0, 10, 10);
    canvas.MoveTo(0, 0);
    canvas.LineTo(5, 5);
    canvas.TextOut(0, 0, "text");
    canvas.SetPixel(1, 1, Ink);
    // The pixel just set reads black: without a surface the drawing calls do nothing, while text
    // can still be measured.
    EXPECT_EQ(canvas.Pixel(1, 1), clBlack);
    EXPECT_GT(canvas.TextWidth("text"), 0);
    EXPECT_GT(canvas.TextHeight("text"), 0);
}

TEST(ClipTest, BitmapCanvasFollowsItsBitmapWhenItGrows)
{
    TBitmap bitmap;
    // The brush is set while the bitmap is still empty. Both the colour and the link to the bitmap
    // must survive the resize, so that the fill reaches all 5 * 4 = 20 pixels.
    bitmap.Canvas().Brush().SetColor(Ink);
    bitmap.SetSize(5, 4);
    bitmap.Canvas().FillRect({ 0, 0, 5, 4 });
    EXPECT_EQ(CountColor(bitmap, Ink), 20);
}

} // namespace
