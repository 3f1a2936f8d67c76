/*
 * Draws short strings into bitmaps and checks the resulting pixels against what a separate canvas
 * measures for the same text. The cell tests run over a list of faces, sizes and strings; the
 * later ones pin single rules of measuring, styling and clipping. Drawing tests mostly pass
 * through one helper, which leaves a border of untouched colour around the text, so a pixel's
 * exact colour tells whether it is border, cell background or glyph. Measuring and drawing must
 * use the same font settings, or the expected cell would not be the drawn one.
 */
#include "platform/draw/Bitmap.h"
#include "platform/testing/PixelGrid.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace vork;

namespace {

// The three colours must differ from one another: the tests sort pixels by exact colour.
constexpr TColor Ring = clWhite;
constexpr TColor Ink = clRed;
constexpr TColor Cell = clLime;

struct TTextCase {
    char const* Family;
    int Height;
    TFontStyles Style;
    char const* Text;
};

void PrintTo(TTextCase const& c, std::ostream* out) { *out << c.Family << " " << c.Height << " '" << c.Text << "'"; }

// Sets all that affects the text's size as well as its colour, so a measuring canvas and a drawing
// one agree on the cell.
void UseFont(TCanvas& canvas, TTextCase const& c)
{
    canvas.Font().SetName(c.Family);
    canvas.Font().SetHeight(c.Height);
    canvas.Font().SetStyle(c.Style);
    canvas.Font().SetColor(Ink);
}

// Room around the text on every side, so pixels that stray show.
constexpr int Margin = 40;

void DrawText(TBitmap& bitmap, TTextCase const& c, TBrushStyle brush)
{
    // The bitmap's size depends on the text, so a canvas of its own measures first. Text 50 wide
    // and 13 high gives a bitmap of 130 by 93, with the cell from 40,40 up to but not including
    // 90,53.
    TCanvas measure;
    UseFont(measure, c);
    FillBitmap(bitmap, measure.TextWidth(c.Text) + 2 * Margin, measure.TextHeight(c.Text) + 2 * Margin, Ring);
    UseFont(bitmap.Canvas(), c);
    bitmap.Canvas().Brush().SetColor(Cell);
    bitmap.Canvas().Brush().SetStyle(brush);
    bitmap.Canvas().TextOut(Margin, Margin, c.Text);
}

class TextCellTest : public testing::TestWithParam<TTextCase> { };

// Equal bounds mean the background reaches all four edges of the cell and goes no further.
TEST_P(TextCellTest, SolidBrushFillsExactlyTheMeasuredCell)
{
    TTextCase const& c = GetParam();
    TBitmap bitmap;
    DrawText(bitmap, c, bsSolid);
    TCanvas measure;
    UseFont(measure, c);
    TRect cell = Bounds(Margin, Margin, measure.TextWidth(c.Text), measure.TextHeight(c.Text));
    ASSERT_FALSE(cell.IsEmpty());
    EXPECT_EQ(ChangedBounds(bitmap, Ring), cell)
        << PixelPicture(bitmap, { { Ring, '.' }, { Ink, '#' }, { Cell, 'o' } });
    // A filled cell without glyphs would have the right bounds too, so some ink is required.
    EXPECT_GT(CountColor(bitmap, Ink), 0);
}

TEST_P(TextCellTest, ClearBrushWritesOnlyGlyphPixelsInsideTheCell)
{
    TTextCase const& c = GetParam();
    TBitmap clear, solid;
    DrawText(clear, c, bsClear);
    DrawText(solid, c, bsSolid);
    EXPECT_EQ(CountColor(clear, Cell), 0);
    int ink = CountColor(clear, Ink);
    // Ink and border together make up the whole bitmap, which leaves no room for blended edge
    // pixels: glyphs are drawn in one colour.
    EXPECT_EQ(ink + CountColor(clear, Ring), clear.Width() * clear.Height());
    // The brush decides only the background; the glyphs have as many pixels either way.
    EXPECT_EQ(ink, CountColor(solid, Ink));
    TCanvas measure;
    UseFont(measure, c);
    TRect cell = Bounds(Margin, Margin, measure.TextWidth(c.Text), measure.TextHeight(c.Text));
    EXPECT_TRUE(OutsideIsColor(clear, cell, Ring)) << PixelPicture(clear, { { Ring, '.' }, { Ink, '#' } });
}

TEST_P(TextCellTest, SameCallSamePixels)
{
    TTextCase const& c = GetParam();
    TBitmap first, second;
    DrawText(first, c, bsClear);
    TBitmap other;
    // Another face, size and brush in between would show up in the second drawing if any state
    // carried over.
    DrawText(other, { "Century Gothic", -23, {}, "something else" }, bsSolid);
    DrawText(second, c, bsClear);
    EXPECT_EQ(first.Surface().Pixels(), second.Surface().Pixels());
}

TEST_P(TextCellTest, HeightIsTheSameWhateverTheText)
{
    TCanvas canvas;
    UseFont(canvas, GetParam());
    // Even the empty string has the full line height, and neither a descender nor an accented
    // capital (the two bytes are É in UTF-8) changes it.
    EXPECT_EQ(canvas.TextHeight(GetParam().Text), canvas.TextHeight(""));
    EXPECT_EQ(canvas.TextHeight("g"), canvas.TextHeight("\xC3\x89"));
}

// Plain upright faces of the layouts, at their sizes there.
INSTANTIATE_TEST_SUITE_P(Faces, TextCellTest,
    testing::Values(TTextCase { "MS Sans Serif", -11, {}, "ZQK/RWV/yOLK/HBX/VTH" },
        TTextCase { "MS Sans Serif", -11, {}, "E" },
        TTextCase { "Century Gothic", -16, {}, "These files were couriered" },
        TTextCase { "Oswald Conspiracy", -35, {}, "by [VoRk] " }, TTextCase { "MS Sans Serif", 13, {}, "Cell height" },
        TTextCase { "Century Gothic", -16, { fsBold }, "Bold face" }),
    PrintedCase);

// No font is set here, so this pins the height of a canvas's default font.
TEST(TextTest, WindowFontIsThirteenPixelsHigh)
{
    TCanvas canvas;
    EXPECT_EQ(canvas.TextHeight("x"), 13);
}

TEST(TextTest, PositiveHeightIsTheCellHeight)
{
    TCanvas canvas;
    canvas.Font().SetName("MS Sans Serif");
    for (int height : { 13, 20, 40 }) {
        canvas.Font().SetHeight(height);
        EXPECT_NEAR(canvas.TextHeight("x"), height, 1) << height;
    }
}

TEST(TextTest, WidthIsTheSumOfTheAdvancesWithoutKerning)
{
    TCanvas canvas;
    canvas.Font().SetName("Century Gothic");
    canvas.Font().SetHeight(-40);
    // Pairs such as AV and To are usually drawn closer together by kerning, which would make them
    // narrower than the sum.
    EXPECT_EQ(canvas.TextWidth("AV"), canvas.TextWidth("A") + canvas.TextWidth("V"));
    EXPECT_EQ(canvas.TextWidth("To"), canvas.TextWidth("T") + canvas.TextWidth("o"));
    EXPECT_EQ(canvas.TextWidth(""), 0);
    EXPECT_EQ(canvas.TextExtent("AV"), (TSize { canvas.TextWidth("AV"), canvas.TextHeight("AV") }));
}

TEST(TextTest, PenMovesToTheEndOfTheText)
{
    TBitmap bitmap;
    FillBitmap(bitmap, 10, 10, Ring);
    bitmap.Canvas().TextOut(3, 4, "abc");
    EXPECT_EQ(bitmap.Canvas().PenPos(), (TPoint { 3 + bitmap.Canvas().TextWidth("abc"), 4 }));
}

TEST(TextTest, LatinOneBytesReadAsTheirCharacters)
{
    TCanvas canvas;
    // A lone E9 byte is not valid UTF-8 and is read as Latin-1, giving the same é as the two-byte
    // form. The next check is needed because equality would also hold if both were dropped.
    EXPECT_EQ(canvas.TextWidth("caf\xE9"), canvas.TextWidth("caf\xC3\xA9"));
    EXPECT_GT(canvas.TextWidth("\xE9"), 0);
}

TEST(TextTest, BiggerFontsAreBigger)
{
    TCanvas canvas;
    canvas.Font().SetName("KlingonBlade");
    canvas.Font().SetHeight(-35);
    int small = canvas.TextWidth("Vork");
    canvas.Font().SetHeight(-96);
    // 96 is about 2.7 times 35, so asking for more than double leaves room for rounding.
    EXPECT_GT(canvas.TextWidth("Vork"), 2 * small);
    EXPECT_GE(canvas.TextHeight("V"), 96);
}

TEST(TextTest, UnderlineIsARowAcrossTheWholeCellBelowTheBaseline)
{
    TTextCase plain { "MS Sans Serif", -20, {}, "a b" };
    TTextCase underlined { "MS Sans Serif", -20, { fsUnderline }, "a b" };
    TBitmap without, with;
    DrawText(without, plain, bsClear);
    DrawText(with, underlined, bsClear);
    TCanvas measure;
    UseFont(measure, plain);
    int width = measure.TextWidth("a b");
    int rows = 0;
    for (int y = 0; y < with.Height(); ++y) {
        // A row counts only if it is solid ink in the underlined drawing and not in the plain one,
        // so glyph strokes cannot pass for the line.
        if (RectIsColor(with, { Margin, y, Margin + width, y + 1 }, Ink)
            && !RectIsColor(without, { Margin, y, Margin + width, y + 1 }, Ink)) {
            ++rows;
            EXPECT_GT(y, Margin + measure.TextHeight("a") / 2);
            // The pixels just beyond both ends keep the border colour: the line is exactly as wide
            // as the cell.
            EXPECT_EQ(with.PixelColor(Margin - 1, y), Ring);
            EXPECT_EQ(with.PixelColor(Margin + width, y), Ring);
        }
    }
    EXPECT_GE(rows, 1);
}

TEST(TextTest, StrikeOutCrossesTheMiddle)
{
    TTextCase struck { "MS Sans Serif", -20, { fsStrikeOut }, "a b" };
    TBitmap with;
    DrawText(with, struck, bsClear);
    TCanvas measure;
    UseFont(measure, struck);
    int width = measure.TextWidth("a b");
    int height = measure.TextHeight("a b");
    bool crossed = false;
    // Searches the middle half of the cell: a height of 24 gives rows 46 to 57. The space in the
    // text keeps the letters alone from filling a row.
    for (int y = Margin + height / 4; y < Margin + height * 3 / 4; ++y)
        crossed = crossed || RectIsColor(with, { Margin, y, Margin + width, y + 1 }, Ink);
    EXPECT_TRUE(crossed);
}

TEST(TextTest, BoldWithoutABoldFaceIsThickened)
{
    TTextCase regular { "KlingonBlade", -35, {}, "Vork" };
    TTextCase bold { "KlingonBlade", -35, { fsBold }, "Vork" };
    TBitmap thin, thick;
    DrawText(thin, regular, bsClear);
    DrawText(thick, bold, bsClear);
    // Asks for over a tenth more ink: 200 thin pixels need at least 221 thick ones.
    EXPECT_GT(CountColor(thick, Ink), CountColor(thin, Ink) * 11 / 10);
    TCanvas a, b;
    UseFont(a, regular);
    UseFont(b, bold);
    EXPECT_GT(b.TextWidth("Vork"), a.TextWidth("Vork"));
}

// How far the ink of the glyph's top quarter stands to the right of the ink of its bottom quarter
// (mean x of the top rows minus mean x of the bottom rows).
double Lean(TBitmap const& bitmap)
{
    // These bounds fit the ink only when the brush was clear; a solid one would make them the
    // whole cell.
    TRect const ink = ChangedBounds(bitmap, Ring);
    auto meanX = [&](int top, int bottom) {
        double sum = 0;
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = ink.Left; x < ink.Right; ++x)
                if (bitmap.PixelColor(x, y) == Ink) {
                    sum += x;
                    ++count;
                }
        // Rows without ink give 0 instead of a division by zero.
        return count ? sum / count : 0.0;
    };
    int const quarter = ink.Height() / 4;
    return meanX(ink.Top, ink.Top + quarter) - meanX(ink.Bottom - quarter, ink.Bottom);
}

TEST(TextTest, ItalicWithoutAnItalicFaceLeansRight)
{
    // Subtracting the upright glyph's lean cancels any asymmetry of its own shape.
    TTextCase upright { "KlingonBlade", -40, {}, "l" };
    TTextCase leaning { "KlingonBlade", -40, { fsItalic }, "l" };
    TBitmap straight, slanted;
    DrawText(straight, upright, bsClear);
    DrawText(slanted, leaning, bsClear);
    // A fifth of the height is the slant: about 6 pixels between the quarters' centres at this size.
    EXPECT_GT(Lean(slanted) - Lean(straight), 3.0);
}

TEST(TextTest, TextIsClippedLikeEveryPrimitive)
{
    TBitmap bitmap;
    FillBitmap(bitmap, 30, 30, Ring);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Font().SetHeight(-40);
    canvas.Font().SetColor(Ink);
    canvas.Brush().SetColor(Cell);
    canvas.IntersectClipRect({ 5, 5, 20, 20 });
    // Starts left of and above the bitmap, so the clip's corner falls inside the cell and must be
    // painted.
    canvas.TextOut(-3, -8, "MW");
    EXPECT_TRUE(OutsideIsColor(bitmap, { 5, 5, 20, 20 }, Ring));
    EXPECT_TRUE(RectIsColor(bitmap, { 5, 5, 6, 6 }, Cell) || RectIsColor(bitmap, { 5, 5, 6, 6 }, Ink));
    // Positions at the limits of int, where adding the text's width passes INT_MAX; the calls need
    // only return.
    canvas.TextOut(INT_MAX - 5, INT_MIN + 5, "far away");
    canvas.TextOut(INT_MIN, 10, "far away");
}

} // namespace
