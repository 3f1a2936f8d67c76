/*
 * Checks which pixels a canvas line paints. DrawLine sets the pen, moves to the start and draws to
 * the end, and the tests then count pixels, compare whole pictures or check against a rule worked
 * out separately. A line leaves out its end pixel, takes one step per pixel of its longer axis and
 * paints a pen-wide square at each step. Clipping may hide pixels but must not move them, even for
 * lines whose ends lie near the limits of int.
 */
#include "platform/draw/Bitmap.h"
#include "platform/testing/PixelGrid.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <vector>

using namespace vork;

namespace {

constexpr TColor Ring = clWhite;
constexpr TColor First = clRed;
constexpr TColor Second = clBlue;

struct TLine {
    TPoint From;
    TPoint To;
};

void PrintTo(TLine const& line, std::ostream* out)
{
    *out << "from " << line.From.X << "," << line.From.Y << " to " << line.To.X << "," << line.To.Y;
}

// MoveTo must come before LineTo, which starts at the current pen position and leaves the pen at
// the end of the line. A second call with the same line therefore draws the same path again.
void DrawLine(TCanvas& canvas, TLine line, TColor color, int width)
{
    canvas.Pen().SetColor(color);
    canvas.Pen().SetWidth(width);
    canvas.MoveTo(line.From.X, line.From.Y);
    canvas.LineTo(line.To.X, line.To.Y);
}

// Lines from the middle of a 24 x 24 bitmap into all eight octants, on the axes and diagonals, and
// lines that leave the bitmap.
std::vector<TLine> const OctantLines {
    { { 12, 12 }, { 20, 15 } },
    { { 12, 12 }, { 15, 20 } },
    { { 12, 12 }, { 9, 21 } },
    { { 12, 12 }, { 3, 16 } },
    { { 12, 12 }, { 2, 9 } },
    { { 12, 12 }, { 10, 1 } },
    { { 12, 12 }, { 17, 2 } },
    { { 12, 12 }, { 22, 7 } },
    { { 12, 12 }, { 20, 12 } },
    { { 12, 12 }, { 12, 3 } },
    { { 12, 12 }, { 4, 4 } },
    { { 12, 12 }, { 19, 19 } },
    { { 3, 4 }, { 4, 6 } },
    { { 20, 20 }, { 19, 20 } },
    { { -5, 3 }, { 30, 19 } },
    { { 23, -4 }, { 1, 29 } },
};

class LineOctantTest : public testing::TestWithParam<TLine> { };

TEST_P(LineOctantTest, LeavesOutItsEndPointAndDrawsOnePixelPerStep)
{
    TLine line = GetParam();
    TBitmap bitmap;
    FillBitmap(bitmap, 24, 24, Ring);
    DrawLine(bitmap.Canvas(), line, First, 1);
    TRect all = bitmap.Surface().Bounds();
    // Some lines end or start outside the bitmap, where there is no pixel to read.
    if (all.Contains(line.To)) {
        EXPECT_EQ(bitmap.PixelColor(line.To.X, line.To.Y), Ring);
    }
    if (all.Contains(line.From)) {
        EXPECT_EQ(bitmap.PixelColor(line.From.X, line.From.Y), First);
    }
    if (all.Contains(line.From) && all.Contains(line.To)) {
        // The longer axis sets the number of pixels: from 12, 12 to 20, 15 it is max(8, 3) = 8.
        // This holds only when both ends are inside, as a line cut by the edge shows fewer.
        int steps = std::max(std::abs(line.To.X - line.From.X), std::abs(line.To.Y - line.From.Y));
        EXPECT_EQ(CountColor(bitmap, First), steps);
    }
    // The pen position is not clipped: it reaches the end point even when that lies outside the
    // bitmap.
    EXPECT_EQ(bitmap.Canvas().PenPos(), line.To);
}

TEST_P(LineOctantTest, RedrawInAnotherColourCoversExactlyTheFirstDraw)
{
    for (int width = 1; width <= 3; ++width) {
        TBitmap bitmap;
        FillBitmap(bitmap, 24, 24, Ring);
        DrawLine(bitmap.Canvas(), GetParam(), First, width);
        int drawn = CountColor(bitmap, First);
        // Without a pixel from the first draw, the two comparisons below would hold trivially.
        EXPECT_GT(drawn, 0);
        DrawLine(bitmap.Canvas(), GetParam(), Second, width);
        // A pixel the second draw misses would remain in the first colour; one it adds would raise
        // the second count above `drawn`.
        EXPECT_EQ(CountColor(bitmap, First), 0) << "width " << width;
        EXPECT_EQ(CountColor(bitmap, Second), drawn) << "width " << width;
    }
}

// The clipped walk must start on exactly the pixel the whole walk would reach there.
TEST_P(LineOctantTest, ClippedLineIsTheWholeLineCut)
{
    // One clip surrounds the common start point 12, 12, while the others leave it out, so the walk
    // has to enter them part way along the line. The single column and the two-row strip leave
    // hardly any room for a start that is off by a pixel.
    TRect const clips[] = { { 5, 6, 17, 15 }, { 13, 0, 14, 24 }, { 0, 13, 24, 15 }, { 0, 0, 11, 11 },
        { 19, 2, 24, 22 } };
    for (int width = 1; width <= 3; ++width) {
        TBitmap whole;
        FillBitmap(whole, 24, 24, Ring);
        DrawLine(whole.Canvas(), GetParam(), First, width);
        for (TRect clip : clips) {
            TBitmap cut;
            FillBitmap(cut, 24, 24, Ring);
            cut.Canvas().IntersectClipRect(clip);
            DrawLine(cut.Canvas(), GetParam(), First, width);
            for (int y = 0; y < 24; ++y) {
                for (int x = 0; x < 24; ++x) {
                    TColor expected = clip.Contains({ x, y }) ? whole.PixelColor(x, y) : Ring;
                    ASSERT_EQ(cut.PixelColor(x, y), expected) << "width " << width << " at " << x << "," << y;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Octants, LineOctantTest, testing::ValuesIn(OctantLines), PrintedCase);

TEST(LineTest, ShallowLineRoundsToTheNearestRow)
{
    TBitmap bitmap;
    FillBitmap(bitmap, 6, 4, Ring);
    // The ideal rows for columns 0 to 3 are 0, 0.5, 1 and 1.5. Halves round away from the start,
    // which gives rows 0, 1, 1 and 2; column 4 is the end and stays empty.
    DrawLine(bitmap.Canvas(), { { 0, 0 }, { 4, 2 } }, First, 1);
    EXPECT_EQ(PixelPicture(bitmap, { { Ring, '.' }, { First, '#' } }),
        "\n"
        "#.....\n"
        ".##...\n"
        "...#..\n"
        "......\n");
}

struct TStampCase {
    int Width;
    TRect Covered;
};

void PrintTo(TStampCase const& c, std::ostream* out) { *out << "pen width " << c.Width; }

class LineStampTest : public testing::TestWithParam<TStampCase> { };

// A horizontal line from (3, 5) to (7, 5): path pixels x 3 to 6; each paints a square around itself.
TEST_P(LineStampTest, WidePenPaintsASquareAtEachPathPixel)
{
    TBitmap bitmap;
    FillBitmap(bitmap, 12, 10, Ring);
    DrawLine(bitmap.Canvas(), { { 3, 5 }, { 7, 5 } }, First, GetParam().Width);
    EXPECT_TRUE(RectIsColor(bitmap, GetParam().Covered, First));
    EXPECT_TRUE(OutsideIsColor(bitmap, GetParam().Covered, Ring))
        << PixelPicture(bitmap, { { Ring, '.' }, { First, '#' } });
}

// A pen of width w reaches (w - 1) / 2 pixels left and up and w / 2 right and down, so even widths
// lean to the right and bottom. Width 4 reaches 1 and 2: path columns 3 to 6 on row 5 become
// columns 2 to 8 and rows 4 to 7.
INSTANTIATE_TEST_SUITE_P(Widths, LineStampTest,
    testing::Values(TStampCase { 1, { 3, 5, 7, 6 } }, TStampCase { 2, { 3, 5, 8, 7 } },
        TStampCase { 3, { 2, 4, 8, 7 } }, TStampCase { 4, { 2, 4, 9, 8 } }),
    PrintedCase);

TEST(LineTest, ZeroLengthDrawsNothing)
{
    for (int width = 1; width <= 3; ++width) {
        TBitmap bitmap;
        FillBitmap(bitmap, 5, 5, Ring);
        // No steps means no path pixel, so a wide pen has no square to paint either.
        DrawLine(bitmap.Canvas(), { { 2, 2 }, { 2, 2 } }, First, width);
        EXPECT_EQ(CountColor(bitmap, Ring), 25);
    }
}

// One pixel per column, each within half a pixel of the ideal line, for lines whose ends lie a
// billion pixels away.
TEST(LineTest, FarOutsideCoordinatesClipToTheVisiblePart)
{
    // The ends are kept in 64 bits because their differences do not fit an int: from -far to far
    // is already 2147483648.
    struct TFarLine {
        long long X0, Y0, X1, Y1;
    };
    long long const far = 1 << 30;
    for (TFarLine line : { TFarLine { -far, -far / 2, far, far / 2 + 7 }, TFarLine { far, 9, -far, 3 },
             TFarLine { INT_MIN + 1, 5, INT_MAX, 6 } }) {
        TBitmap bitmap;
        FillBitmap(bitmap, 16, 12, Ring);
        DrawLine(bitmap.Canvas(), { { int(line.X0), int(line.Y0) }, { int(line.X1), int(line.Y1) } }, First, 1);
        for (int x = 0; x < 16; ++x) {
            long double ideal = line.Y0 + (long double)(x - line.X0) * (line.Y1 - line.Y0) / (line.X1 - line.X0);
            int count = 0;
            for (int y = 0; y < 12; ++y) {
                if (bitmap.PixelColor(x, y) != First)
                    continue;
                ++count;
                // The ideal line can pass exactly between two rows, as the first one does at
                // column 0 with 3.5, so either neighbour is half a pixel away. The tiny extra
                // allows for rounding in the floating-point sum.
                EXPECT_LE(std::fabs((long double)y - ideal), 0.5L + 1e-6L) << "column " << x;
            }
            // Closer to the top or bottom edge the nearest row may lie outside the bitmap, so a
            // missing pixel is accepted there.
            if (ideal > 0.5L && ideal < 11.0L) {
                EXPECT_EQ(count, 1) << "column " << x;
            }
        }
    }
}

TEST(LineTest, FarOutsideLinesThatMissDrawNothing)
{
    TBitmap bitmap;
    FillBitmap(bitmap, 16, 12, Ring);
    TCanvas& canvas = bitmap.Canvas();
    for (int width = 1; width <= 3; ++width) {
        // At width 3 the pen square around row INT_MIN would begin one row above it, which an int
        // cannot hold; the last line has the same problem beyond INT_MAX. A wrapped value could
        // land inside the bitmap.
        DrawLine(canvas, { { INT_MIN, INT_MIN }, { INT_MAX, INT_MIN + 5 } }, First, width);
        DrawLine(canvas, { { -(1 << 30), 40 }, { 1 << 30, 50 } }, First, width);
        DrawLine(canvas, { { INT_MAX, INT_MAX }, { INT_MIN, INT_MAX } }, First, width);
    }
    EXPECT_EQ(CountColor(bitmap, Ring), 16 * 12);
}

TEST(LineTest, WidePenStaysInsideTheClipAtTheSurfaceEdge)
{
    TBitmap bitmap;
    FillBitmap(bitmap, 10, 10, Ring);
    TCanvas& canvas = bitmap.Canvas();
    canvas.IntersectClipRect({ 2, 2, 8, 8 });
    DrawLine(canvas, { { -5, 1 }, { 15, 1 } }, First, 3); // path just above the clip: its squares reach row 2
    DrawLine(canvas, { { 8, -5 }, { 8, 15 } }, First, 3); // path just right of it: squares reach column 7
    EXPECT_TRUE(OutsideIsColor(bitmap, { 2, 2, 8, 8 }, Ring));
    EXPECT_TRUE(RectIsColor(bitmap, { 2, 2, 8, 3 }, First));
    EXPECT_TRUE(RectIsColor(bitmap, { 7, 2, 8, 8 }, First));
    // Row 2 and column 7 each have 6 pixels inside the clip and share the one at 7, 2.
    EXPECT_EQ(CountColor(bitmap, First), 6 + 5);
}

// The rule a line's pixels follow, written out plainly: at step s of the longer axis (the end left
// out) the shorter axis is offset by s * minor / major rounded to nearest, halves away from the
// start; each path pixel paints its pen square, cut to the bitmap.
void PaintByTheRule(std::vector<TColor>& pixels, int size, TLine line, int width, TColor color)
{
    auto const at = [size](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x);
    };
    int const dx = line.To.X - line.From.X;
    int const dy = line.To.Y - line.From.Y;
    int const major = std::max(std::abs(dx), std::abs(dy));
    int const minor = std::min(std::abs(dx), std::abs(dy));
    bool const alongX = std::abs(dx) >= std::abs(dy);
    // A line of no length has a major of 0 and skips the loop, which also keeps the division below
    // from dividing by 0.
    for (int step = 0; step < major; ++step) {
        // Adding half the divisor rounds to nearest with halves up: with major 4 and minor 2,
        // steps 1 to 3 give 8 / 8 = 1, 12 / 8 = 1 and 16 / 8 = 2. The sign is applied afterwards,
        // so halves move away from the start in both directions.
        int const offset = (2 * step * minor + major) / (2 * major);
        // `along` is always the x offset and `across` the y offset; which of them takes the full
        // step depends on the longer axis.
        int const along = alongX ? (dx < 0 ? -step : step) : (dx < 0 ? -offset : offset);
        int const across = alongX ? (dy < 0 ? -offset : offset) : (dy < 0 ? -step : step);
        int const x = line.From.X + along;
        int const y = line.From.Y + across;
        for (int py = y - (width - 1) / 2; py <= y + width / 2; ++py)
            for (int px = x - (width - 1) / 2; px <= x + width / 2; ++px)
                if (px >= 0 && px < size && py >= 0 && py < size)
                    pixels[at(px, py)] = color;
    }
}

// Thousands of lines of every direction and length, most wholly inside the bitmap (drawn without
// clipping at each step) and some reaching past it (the clipped walk): both paint exactly the
// pixels the rule gives.
TEST(LineTest, RandomLinesInsideAndAcrossTheEdgePaintThePixelsOfTheRule)
{
    constexpr int size = 32;
    std::uint32_t state = 12345;
    // The fixed seed and the wrapping 32-bit arithmetic repeat the same lines on every run.
    // Multiplying by the range and keeping the upper 32 bits gives 0 to range - 1.
    auto next = [&state](int range) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((static_cast<std::uint64_t>(state) * static_cast<std::uint64_t>(range)) >> 32);
    };
    for (int trial = 0; trial < 3000; ++trial) {
        // Coordinates run from -4 to 35, up to 4 pixels beyond each side of the bitmap. Braces
        // evaluate their values from left to right, so the sequence does not depend on the
        // compiler.
        TLine const line { { next(size + 8) - 4, next(size + 8) - 4 }, { next(size + 8) - 4, next(size + 8) - 4 } };
        int const width = 1 + next(4);
        TBitmap bitmap;
        FillBitmap(bitmap, size, size, Ring);
        DrawLine(bitmap.Canvas(), line, First, width);
        std::vector<TColor> expected(std::size_t { size } * size, Ring);
        PaintByTheRule(expected, size, line, width, First);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                ASSERT_EQ(bitmap.PixelColor(x, y),
                    expected[std::size_t { size } * static_cast<std::size_t>(y) + static_cast<std::size_t>(x)])
                    << testing::PrintToString(line) << " width " << width << " at " << x << "," << y;
            }
        }
    }
}

} // namespace
