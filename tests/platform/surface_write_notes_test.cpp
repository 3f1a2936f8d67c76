// A surface that notes what is drawn (a Wayland window's frame buffer, copied across to its second
// buffer by the notes alone): no pixel the canvas changes may go unnoted, or the other buffer would
// show an old pixel; and the notes keep to the pixels drawn, or the copy grows back to whole
// rectangles.
#include "platform/draw/Bitmap.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/RowSpans.h"
#include "platform/draw/Surface.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace vork;

namespace {

constexpr int Width = 40;
constexpr int Height = 30;

// Every pixel its own value, none of them a colour the cases draw in: each pixel drawn changes.
TPixel Background(int x, int y)
{
    return 0x010000U * static_cast<TPixel>(x + 1) + 0x000100U * static_cast<TPixel>(y + 1) + 7U;
}

TSurface NumberedSurface()
{
    TSurface surface(Width, Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            surface.SetPixelAt(x, y, Background(x, y));
    return surface;
}

bool Noted(TRowSpans const& notes, int x, int y) { return !notes.NotedIn({ x, y, x + 1, y + 1 }, y).IsEmpty(); }

// The rows' runs as text, for a failing comparison: "y: left-right" per noted row.
std::string Runs(TRowSpans const& notes)
{
    std::string text;
    for (int y = 0; y < notes.Rows(); ++y)
        if (TRect const run = notes.NotedIn({ 0, y, Width, y + 1 }, y); !run.IsEmpty())
            text += std::to_string(y) + ": " + std::to_string(run.Left) + "-" + std::to_string(run.Right) + "  ";
    return text;
}

struct TDrawCase {
    char const* Name;
    std::function<void(TCanvas&)> Draw;
};

void PrintTo(TDrawCase const& c, std::ostream* out) { *out << c.Name; }

class NotedDrawingTest : public testing::TestWithParam<TDrawCase> {
protected:
    void SetUp() override
    {
        FSurface = NumberedSurface();
        FNotes.Reset(Height);
        FSurface.SetWriteNotes(&FNotes);
        FCanvas.SetSurface(&FSurface);
        FCanvas.Font().SetName("DejaVu Sans");
        FCanvas.Font().SetHeight(-13);
        FCanvas.Font().SetColor(clRed);
        FCanvas.Brush().SetColor(clLime);
        FCanvas.Pen().SetColor(clBlue);
        GetParam().Draw(FCanvas);
    }

    TSurface FSurface;
    TRowSpans FNotes;
    TCanvas FCanvas;
};

TEST_P(NotedDrawingTest, EveryPixelChangedIsNoted)
{
    bool changedAny = false;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (FSurface.PixelAt(x, y) != Background(x, y)) {
                changedAny = true;
                ASSERT_TRUE(Noted(FNotes, x, y))
                    << "pixel " << x << "," << y << " changed unnoted; notes " << Runs(FNotes);
            }
    EXPECT_TRUE(changedAny) << "the case draws nothing";
}

// Each noted row's run begins and ends at a pixel drawn: a whole copied strip whose middle alone
// changed would note more.
// Fills, copies and pixels note exactly what they change; lines and text note boxes (BoxedCases),
// and so only the first test holds for them.
class NotedExactlyTest : public NotedDrawingTest { };

TEST_P(NotedExactlyTest, EachRowsRunIsExactlyFromTheFirstToTheLastPixelChanged)
{
    for (int y = 0; y < Height; ++y) {
        int first = Width;
        int last = -1;
        for (int x = 0; x < Width; ++x)
            if (FSurface.PixelAt(x, y) != Background(x, y)) {
                first = std::min(first, x);
                last = x;
            }
        TRect const run = FNotes.NotedIn({ 0, y, Width, y + 1 }, y);
        if (last < 0)
            EXPECT_TRUE(run.IsEmpty()) << "row " << y << " noted, nothing changed in it";
        else
            EXPECT_EQ(run, (TRect { first, y, last + 1, y + 1 })) << "row " << y;
    }
}

void FillNumbered(TBitmap& bitmap, int width, int height, TPixel offset)
{
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.Surface().SetPixelAt(x, y, Background(x, y) + offset);
}

// Drawing whose every noted pixel is one drawn.
std::vector<TDrawCase> ExactCases()
{
    return {
        { "fill inside",
            [](TCanvas& c) {
                c.FillRect({ 3, 4, 12, 9 });
            } },
        { "fill over the edges",
            [](TCanvas& c) {
                c.FillRect({ -5, 20, 60, 44 });
            } },
        { "fill inside a clip",
            [](TCanvas& c) {
                c.IntersectClipRect({ 5, 5, 15, 12 });
                c.FillRect({ 0, 0, Width, Height });
            } },
        { "rectangle with a wide pen",
            [](TCanvas& c) {
                c.Pen().SetWidth(3);
                c.Rectangle(4, 3, 30, 25);
            } },
        { "copy of a bitmap over the edge",
            [](TCanvas& c) {
                TBitmap source;
                FillNumbered(source, 20, 10, 0x40);
                c.Draw(28, 24, source);
            } },
        { "copy in which only a middle run differs",
            [](TCanvas& c) {
                // The source is the surface's own pixels at the place it lands, but for a few.
                TBitmap source;
                source.SetSize(30, 6);
                for (int y = 0; y < 6; ++y)
                    for (int x = 0; x < 30; ++x)
                        source.Surface().SetPixelAt(x, y, Background(x + 5, y + 10));
                for (int y = 1; y < 5; ++y)
                    source.Surface().SetPixelAt(11 + y, y, 0x123456);
                source.Surface().SetPixelAt(20, 2, 0x654321);
                c.Draw(5, 10, source);
            } },
        { "single pixels",
            [](TCanvas& c) {
                c.SetPixel(0, 0, clYellow);
                c.SetPixel(39, 29, clYellow);
                c.SetPixel(17, 12, clYellow);
            } },
    };
}

// A line notes the box of its path, text each glyph's box: every row they paint, wider than they
// paint it.
std::vector<TDrawCase> BoxedCases()
{
    return {
        { "diagonal line",
            [](TCanvas& c) {
                c.MoveTo(2, 1);
                c.LineTo(37, 28);
            } },
        { "steep line with a pen of three",
            [](TCanvas& c) {
                c.Pen().SetWidth(3);
                c.MoveTo(30, 2);
                c.LineTo(21, 27);
            } },
        { "line from far outside through a clip",
            [](TCanvas& c) {
                c.Pen().SetWidth(2);
                c.IntersectClipRect({ 8, 6, 32, 24 });
                c.MoveTo(-980, -735);
                c.LineTo(1020, 765);
            } },
        { "streaks from the centre, moved by an origin",
            [](TCanvas& c) {
                c.SetOrigin({ 20, 15 });
                for (int i = 0; i < 8; ++i) {
                    c.MoveTo(i - 4, 2 - i);
                    c.LineTo((i - 4) * 5, (2 - i) * 3);
                }
            } },
        { "text in a filled cell", [](TCanvas& c) { c.TextOut(2, 3, "Wave"); } },
        { "underlined text without a cell, clipped",
            [](TCanvas& c) {
                c.Brush().SetStyle(bsClear);
                c.Font().SetStyle({ fsUnderline });
                c.IntersectClipRect({ 0, 0, 26, Height });
                c.TextOut(4, 8, "jog fly");
            } },
    };
}

INSTANTIATE_TEST_SUITE_P(Primitives, NotedDrawingTest, testing::ValuesIn(ExactCases()), NameOfCase);
INSTANTIATE_TEST_SUITE_P(Primitives, NotedExactlyTest, testing::ValuesIn(ExactCases()), NameOfCase);
INSTANTIATE_TEST_SUITE_P(Boxed, NotedDrawingTest, testing::ValuesIn(BoxedCases()), NameOfCase);

TEST(NotedCopy, OfPixelsTheSurfaceAlreadyHasWritesAndNotesNothing)
{
    TSurface surface = NumberedSurface();
    TRowSpans notes(Height);
    surface.SetWriteNotes(&notes);
    TBitmap same;
    same.SetSize(Width, Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            same.Surface().SetPixelAt(x, y, Background(x, y));
    TCanvas canvas(&surface);
    canvas.Draw(0, 0, same);
    EXPECT_TRUE(notes.IsEmpty()) << Runs(notes);
}

TEST(NotedSurface, WritesThroughItsOwnCallsAreNotedWholeRowsOrThePixel)
{
    TSurface surface = NumberedSurface();
    TRowSpans notes(Height);
    surface.SetWriteNotes(&notes);
    EXPECT_EQ(std::as_const(surface).Scanline(3)[0], Background(0, 3));
    EXPECT_TRUE(notes.IsEmpty()) << "reading notes nothing";
    surface.Scanline(5)[7] = 0;
    surface.SetPixelAt(9, 20, 0);
    EXPECT_EQ(notes.NotedIn({ 0, 5, Width, 6 }, 5), (TRect { 0, 5, Width, 6 }))
        << "a row taken for writing is all noted";
    EXPECT_EQ(notes.NotedIn({ 0, 20, Width, 21 }, 20), (TRect { 9, 20, 10, 21 }));
    EXPECT_TRUE(notes.NotedIn({ 0, 6, Width, 7 }, 6).IsEmpty());
}

TEST(NotedSurface, AssigningKeepsTheNotesACopyHasNone)
{
    TSurface surface = NumberedSurface();
    TRowSpans notes(Height);
    surface.SetWriteNotes(&notes);
    TSurface copy = surface;
    EXPECT_EQ(copy.WriteNotes(), nullptr);
    copy.SetPixelAt(1, 1, 0);
    EXPECT_TRUE(notes.IsEmpty()) << "a copy's pixels are not the noted ones";

    // A window re-points its frame buffer by assigning a view of its other buffer: it goes on noting.
    std::vector<TPixel> other(static_cast<std::size_t>(Width) * Height);
    surface = TSurface::Over(other.data(), Width, Height, Width);
    EXPECT_EQ(surface.WriteNotes(), &notes);
    TCanvas(&surface).FillRect({ 2, 2, 4, 3 });
    EXPECT_EQ(notes.NotedIn({ 0, 2, Width, 3 }, 2), (TRect { 2, 2, 4, 3 }));

    surface.SetWriteNotes(nullptr);
    notes.Clear();
    TCanvas(&surface).FillRect({ 0, 0, Width, Height });
    EXPECT_TRUE(notes.IsEmpty());
}

TEST(RowSpans, EachRowHoldsOneRunFromItsLeftmostToItsRightmostNote)
{
    TRowSpans spans(10);
    EXPECT_TRUE(spans.IsEmpty());
    spans.Add({ 4, 2, 6, 4 });
    spans.Add({ 10, 3, 12, 5 });
    EXPECT_FALSE(spans.IsEmpty());
    EXPECT_EQ(spans.NotedIn({ 0, 0, 100, 10 }, 2), (TRect { 4, 2, 6, 3 }));
    EXPECT_EQ(spans.NotedIn({ 0, 0, 100, 10 }, 3), (TRect { 4, 3, 12, 4 })) << "one run covering both";
    EXPECT_EQ(spans.NotedIn({ 0, 0, 100, 10 }, 4), (TRect { 10, 4, 12, 5 }));
    EXPECT_TRUE(spans.NotedIn({ 0, 0, 100, 10 }, 5).IsEmpty());
    // Asked within a rectangle: the part of the run inside it, nothing outside its rows or columns.
    EXPECT_EQ(spans.NotedIn({ 5, 0, 11, 10 }, 3), (TRect { 5, 3, 11, 4 }));
    EXPECT_TRUE(spans.NotedIn({ 6, 0, 10, 10 }, 2).IsEmpty());
    EXPECT_TRUE(spans.NotedIn({ 0, 4, 100, 10 }, 3).IsEmpty());
}

TEST(RowSpans, RowsOutsideAreLeftOutAndEmptyRectanglesNoteNothing)
{
    TRowSpans spans(4);
    spans.Add({ 0, -3, 5, 0 });
    spans.Add({ 0, 4, 5, 9 });
    spans.Add({ 3, 1, 3, 3 });
    spans.AddRun(-1, 0, 5);
    spans.AddRun(4, 0, 5);
    spans.AddRun(2, 6, 6);
    EXPECT_TRUE(spans.IsEmpty());
    spans.Add({ -5, -2, 2, 1 });
    EXPECT_EQ(spans.NotedIn({ -10, 0, 10, 4 }, 0), (TRect { -5, 0, 2, 1 }));
}

TEST(RowSpans, UniteTakesTheOthersRunsAndClearForgetsAll)
{
    TRowSpans spans(6);
    TRowSpans other(8);
    spans.Add({ 2, 1, 4, 2 });
    other.Add({ 6, 1, 9, 3 });
    other.Add({ 0, 7, 3, 8 }); // beyond spans' rows
    spans.Unite(other);
    EXPECT_EQ(spans.NotedIn({ 0, 0, 20, 6 }, 1), (TRect { 2, 1, 9, 2 }));
    EXPECT_EQ(spans.NotedIn({ 0, 0, 20, 6 }, 2), (TRect { 6, 2, 9, 3 }));
    spans.Clear();
    EXPECT_TRUE(spans.IsEmpty());
    for (int y = 0; y < 6; ++y)
        EXPECT_TRUE(spans.NotedIn({ 0, 0, 20, 6 }, y).IsEmpty()) << "row " << y;
    spans.Reset(2);
    EXPECT_EQ(spans.Rows(), 2);
}

} // namespace
