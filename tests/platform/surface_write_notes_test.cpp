// A surface that notes what is drawn (a Wayland window's frame buffer, copied across to its second
// buffer by the notes alone): no pixel the canvas changes may go unnoted, or the other buffer would
// show an old pixel; and the notes keep to the chunks drawn in, or the copy grows back to whole
// rectangles.
#include "platform/draw/Bitmap.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/ChunkNotes.h"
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

constexpr int Chunk = TChunkNotes::ChunkPixels;

// The runs of noted chunks within `within`, as text: "y: left-right" per run.
std::string Runs(TChunkNotes const& notes, TRect const& within)
{
    std::string text;
    notes.ForEachRun(within, [&text](TRect const& run) {
        text += std::to_string(run.Top) + ": " + std::to_string(run.Left) + "-" + std::to_string(run.Right) + "  ";
    });
    return text;
}

std::string Runs(TChunkNotes const& notes) { return Runs(notes, { 0, 0, notes.Columns(), notes.Rows() }); }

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
        FNotes.Reset(Width, Height);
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
    TChunkNotes FNotes;
    TCanvas FCanvas;
};

TEST_P(NotedDrawingTest, EveryPixelChangedIsNoted)
{
    bool changedAny = false;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (FSurface.PixelAt(x, y) != Background(x, y)) {
                changedAny = true;
                ASSERT_TRUE(FNotes.IsNoted(x, y))
                    << "pixel " << x << "," << y << " changed unnoted; notes " << Runs(FNotes);
            }
    EXPECT_TRUE(changedAny) << "the case draws nothing";
}

// The chunks noted are exactly those holding a pixel changed: a whole copied strip whose middle
// alone changed would note more.
// Fills, copies and pixels note exactly what they change; lines and text note boxes (BoxedCases),
// and so only the first test holds for them.
class NotedExactlyTest : public NotedDrawingTest { };

TEST_P(NotedExactlyTest, TheChunksNotedAreExactlyThoseHoldingAPixelChanged)
{
    for (int y = 0; y < Height; ++y)
        for (int chunk = 0; chunk * Chunk < Width; ++chunk) {
            bool changed = false;
            for (int x = chunk * Chunk; x < std::min((chunk + 1) * Chunk, Width); ++x)
                changed = changed || FSurface.PixelAt(x, y) != Background(x, y);
            EXPECT_EQ(FNotes.IsNoted(chunk * Chunk, y), changed)
                << "chunk " << chunk << " of row " << y << "; notes " << Runs(FNotes);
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
    TChunkNotes notes(Width, Height);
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
    TChunkNotes notes(Width, Height);
    surface.SetWriteNotes(&notes);
    EXPECT_EQ(std::as_const(surface).Scanline(3)[0], Background(0, 3));
    EXPECT_TRUE(notes.IsEmpty()) << "reading notes nothing";
    surface.Scanline(5)[7] = 0;
    surface.SetPixelAt(9, 20, 0);
    EXPECT_EQ(Runs(notes, { 0, 5, Width, 6 }), "5: 0-40  ") << "a row taken for writing is all noted";
    EXPECT_EQ(Runs(notes, { 0, 20, Width, 21 }), "20: 0-16  ") << "the pixel's chunk";
    EXPECT_EQ(Runs(notes, { 0, 6, Width, 20 }), "");
}

TEST(NotedSurface, AssigningKeepsTheNotesACopyHasNone)
{
    TSurface surface = NumberedSurface();
    TChunkNotes notes(Width, Height);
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
    EXPECT_EQ(Runs(notes), "2: 0-16  ");

    surface.SetWriteNotes(nullptr);
    notes.Clear();
    TCanvas(&surface).FillRect({ 0, 0, Width, Height });
    EXPECT_TRUE(notes.IsEmpty());
}

TEST(ChunkNotes, EachNoteMarksTheChunksItTouchesAndAdjacentChunksMakeOneRun)
{
    TChunkNotes notes(100, 10);
    EXPECT_TRUE(notes.IsEmpty());
    notes.Add({ 4, 2, 6, 4 });    // chunk 0
    notes.Add({ 40, 3, 50, 5 });  // chunks 2 and 3
    notes.Add({ 15, 3, 17, 4 });  // chunks 0 and 1
    notes.Add({ 96, 4, 140, 5 }); // the last chunk, four columns wide; beyond the columns left out
    EXPECT_FALSE(notes.IsEmpty());
    EXPECT_EQ(Runs(notes), "2: 0-16  3: 0-64  4: 32-64  4: 96-100  ");
    EXPECT_TRUE(notes.IsNoted(0, 2));
    EXPECT_TRUE(notes.IsNoted(15, 2));
    EXPECT_FALSE(notes.IsNoted(16, 2));
    EXPECT_FALSE(notes.IsNoted(100, 4));
    // Asked within a rectangle: the runs cut to it, nothing outside its rows or columns.
    EXPECT_EQ(Runs(notes, { 10, 3, 45, 5 }), "3: 10-45  4: 32-45  ");
    EXPECT_EQ(Runs(notes, { 16, 2, 32, 3 }), "");
    EXPECT_EQ(Runs(notes, { 0, 5, 100, 10 }), "");
}

TEST(ChunkNotes, ARunGoesOnAcrossTheRowsWordsOfChunks)
{
    // 64 chunks a word: chunk 63 ends the first word, chunk 64 begins the second.
    int const columns = 200 * Chunk;
    TChunkNotes notes(columns, 3);
    notes.Add({ 63 * Chunk + 3, 1, 64 * Chunk + 1, 2 });
    notes.Add({ 130 * Chunk, 1, 200 * Chunk, 2 });
    notes.Add({ 0, 2, columns, 3 });
    EXPECT_EQ(Runs(notes),
        "1: " + std::to_string(63 * Chunk) + "-" + std::to_string(65 * Chunk) + "  1: " + std::to_string(130 * Chunk)
            + "-" + std::to_string(columns) + "  2: 0-" + std::to_string(columns) + "  ");
    EXPECT_EQ(Runs(notes, { 64 * Chunk, 1, 129 * Chunk, 2 }),
        "1: " + std::to_string(64 * Chunk) + "-" + std::to_string(65 * Chunk) + "  ");
}

TEST(ChunkNotes, WhatLiesOutsideIsLeftOutAndEmptyRectanglesNoteNothing)
{
    TChunkNotes notes(40, 4);
    notes.Add({ 0, -3, 5, 0 });
    notes.Add({ 0, 4, 5, 9 });
    notes.Add({ 3, 1, 3, 3 });
    notes.Add({ -20, 1, 0, 3 });
    notes.Add({ 40, 1, 60, 3 });
    EXPECT_TRUE(notes.IsEmpty());
    notes.Add({ -5, -2, 2, 1 });
    EXPECT_EQ(Runs(notes, { -10, -10, 100, 100 }), "0: 0-16  ");
    EXPECT_FALSE(notes.IsNoted(-1, 0));
    EXPECT_FALSE(notes.IsNoted(0, -1));
}

TEST(ChunkNotes, UniteTakesTheOthersChunksWithinItsOwnSizeAndClearForgetsAll)
{
    TChunkNotes notes(40, 6);
    TChunkNotes other(100, 8);
    notes.Add({ 2, 1, 4, 2 });
    other.Add({ 20, 1, 30, 3 });
    other.Add({ 0, 7, 3, 8 });   // beyond the rows
    other.Add({ 48, 4, 90, 5 }); // beyond the columns
    notes.Unite(other);
    EXPECT_EQ(Runs(notes), "1: 0-32  2: 16-32  ");
    EXPECT_EQ(Runs(notes, { 0, 0, 40, 6 }), "1: 0-32  2: 16-32  ");
    notes.Clear();
    EXPECT_TRUE(notes.IsEmpty());
    EXPECT_EQ(Runs(notes), "");
    EXPECT_FALSE(notes.IsNoted(2, 1));
    notes.Reset(20, 2);
    EXPECT_EQ(notes.Columns(), 20);
    EXPECT_EQ(notes.Rows(), 2);
    notes.Add({ 0, 0, 20, 2 });
    EXPECT_EQ(Runs(notes), "0: 0-20  1: 0-20  ");
}

} // namespace
