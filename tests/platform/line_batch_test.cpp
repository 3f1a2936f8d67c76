#include "platform/draw/Bitmap.h"
#include "platform/draw/LineBatch.h"
#include "platform/draw/RowSpans.h"
#include "platform/testing/PixelGrid.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vork;

namespace {

constexpr int Size = 40;
constexpr TColor Ground = clWhite;

struct TStroke {
    TPoint From;
    TPoint To;
    int Width;
    TColor Color;
};

// Strokes of every direction and length, widths 0 to 4, most short and inside the bitmap, some
// across its edge and a few far outside the int range's middle; the colours include a scheme colour.
std::vector<TStroke> RandomStrokes(int count)
{
    std::uint32_t state = 2468;
    auto next = [&state](int range) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((static_cast<std::uint64_t>(state) * static_cast<std::uint64_t>(range)) >> 32);
    };
    TColor const colours[] = { clRed, clBlue, clBlack, clBtnFace, 0x123456 };
    std::vector<TStroke> strokes;
    for (int i = 0; i < count; ++i) {
        TPoint from { next(Size + 12) - 6, next(Size + 12) - 6 };
        TPoint to { from.X + next(11) - 5, from.Y + next(11) - 5 };
        if (i % 7 == 0)
            to = { next(Size + 12) - 6, next(Size + 12) - 6 };
        if (i % 97 == 0)
            to = { INT_MAX - next(3), INT_MIN + next(3) };
        strokes.push_back({ from, to, next(5), colours[next(5)] });
    }
    return strokes;
}

void DrawOneByOne(TCanvas& canvas, std::vector<TStroke> const& strokes)
{
    for (TStroke const& stroke : strokes) {
        canvas.Pen().SetWidth(stroke.Width);
        canvas.Pen().SetColor(stroke.Color);
        canvas.MoveTo(stroke.From.X, stroke.From.Y);
        canvas.LineTo(stroke.To.X, stroke.To.Y);
    }
}

void DrawInBatch(TCanvas& canvas, std::vector<TStroke> const& strokes)
{
    TLineBatch lines(canvas);
    for (TStroke const& stroke : strokes)
        lines.Line(stroke.From, stroke.To, stroke.Width, stroke.Color);
}

// Where the canvas draws: its origin and its clip (in canvas coordinates, narrowed from the whole
// bitmap; none for the whole of it).
struct TPlacement {
    std::string Name;
    TPoint Origin;
    std::optional<TRect> Clip;
};

void PrintTo(TPlacement const& placement, std::ostream* out) { *out << placement.Name; }

void Place(TCanvas& canvas, TPlacement const& placement)
{
    canvas.SetOrigin(placement.Origin);
    if (placement.Clip)
        canvas.IntersectClipRect(*placement.Clip);
}

// Two bitmaps of the ground placed alike, one to be drawn on line by line with LineTo and the other
// through batches; with `noting`, each notes what is drawn into it, as a window's frame buffer does.
struct TTwoBitmaps {
    TTwoBitmaps(TPlacement const& placement, bool noting)
    {
        FillBitmap(OneByOne, Size, Size, Ground);
        FillBitmap(Batched, Size, Size, Ground);
        if (noting) {
            OneByOne.Surface().SetWriteNotes(&OneByOneNotes);
            Batched.Surface().SetWriteNotes(&BatchedNotes);
        }
        Place(OneByOne.Canvas(), placement);
        Place(Batched.Canvas(), placement);
    }
    TTwoBitmaps(TTwoBitmaps const&) = delete;
    TTwoBitmaps& operator=(TTwoBitmaps const&) = delete;

    void ExpectNotesAlike(std::string const& when) const
    {
        TRect const all { 0, 0, Size, Size };
        for (int y = 0; y < Size; ++y)
            ASSERT_EQ(BatchedNotes.NotedIn(all, y), OneByOneNotes.NotedIn(all, y)) << "row " << y << when;
    }
    void ExpectPixelsAlike() const
    {
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x)
                ASSERT_EQ(Batched.PixelColor(x, y), OneByOne.PixelColor(x, y)) << "at " << x << "," << y;
    }

    TBitmap OneByOne;
    TBitmap Batched;
    TRowSpans OneByOneNotes { Size };
    TRowSpans BatchedNotes { Size };
};

TPlacement const WholeBitmap { "whole bitmap", {}, std::nullopt };

class LineBatchTest : public testing::TestWithParam<TPlacement> { };

TEST_P(LineBatchTest, PaintsWhatEachLineToPaintsAndLeavesItsPen)
{
    std::vector<TStroke> const strokes = RandomStrokes(3000);
    TTwoBitmaps bitmaps(GetParam(), false);
    TCanvas& oneByOne = bitmaps.OneByOne.Canvas();
    TCanvas& batched = bitmaps.Batched.Canvas();
    DrawOneByOne(oneByOne, strokes);
    DrawInBatch(batched, strokes);
    bitmaps.ExpectPixelsAlike();
    EXPECT_EQ(batched.Pen().Width(), oneByOne.Pen().Width());
    EXPECT_EQ(batched.Pen().Color(), oneByOne.Pen().Color());
    EXPECT_EQ(batched.PenPos(), oneByOne.PenPos());
}

// A few lines to a batch, as a starfield's streaks of one picture: after each batch the notes must
// be row for row what LineTo notes (a window that keeps two buffers copies across what they hold),
// in every placement, before one batch's notes fill whole rows and hide a difference.
TEST_P(LineBatchTest, NotesEachFewLinesAsLineToNotesThem)
{
    std::vector<TStroke> const strokes = RandomStrokes(600);
    TTwoBitmaps bitmaps(GetParam(), true);
    constexpr std::size_t LinesABatch = 4;
    for (std::size_t first = 0; first < strokes.size(); first += LinesABatch) {
        std::vector<TStroke> const few(strokes.begin() + static_cast<std::ptrdiff_t>(first),
            strokes.begin() + static_cast<std::ptrdiff_t>(first + LinesABatch));
        DrawOneByOne(bitmaps.OneByOne.Canvas(), few);
        DrawInBatch(bitmaps.Batched.Canvas(), few);
        bitmaps.ExpectNotesAlike(" after line " + std::to_string(first + LinesABatch));
        if (HasFatalFailure())
            return;
        bitmaps.OneByOneNotes.Clear();
        bitmaps.BatchedNotes.Clear();
    }
    bitmaps.ExpectPixelsAlike();
}

INSTANTIATE_TEST_SUITE_P(Placements, LineBatchTest,
    testing::Values(WholeBitmap, TPlacement { "moved origin and narrowed clip", { 7, -3 }, TRect { -2, 8, 25, 30 } },
        TPlacement { "clip of one pixel", { 0, 0 }, TRect { 20, 20, 21, 21 } },
        TPlacement { "empty clip", { 0, 0 }, TRect { 10, 10, 10, 30 } }),
    PrintedCase);

// A batch holds its lines back and draws them some dozens at a time, the rest when it ends: batches
// of every length around what it holds (32 lines) must each draw, note and leave the pen as LineTo
// does, the last line's pen too when the batch ends right after drawing what it held.
struct TBatchLength {
    std::string Name;
    int Lines;
};

class LineBatchLengthTest : public testing::TestWithParam<TBatchLength> { };

TEST_P(LineBatchLengthTest, DrawsNotesAndLeavesThePenAsLineTo)
{
    // Four batches one after another on the same bitmaps, the pen of each batch's last line
    // compared after each one.
    std::vector<TStroke> const strokes = RandomStrokes(4 * GetParam().Lines);
    TTwoBitmaps bitmaps(WholeBitmap, true);
    TCanvas& oneByOne = bitmaps.OneByOne.Canvas();
    TCanvas& batched = bitmaps.Batched.Canvas();
    for (std::size_t first = 0; first < strokes.size(); first += static_cast<std::size_t>(GetParam().Lines)) {
        std::vector<TStroke> const batch(strokes.begin() + static_cast<std::ptrdiff_t>(first),
            strokes.begin() + static_cast<std::ptrdiff_t>(first) + GetParam().Lines);
        DrawOneByOne(oneByOne, batch);
        DrawInBatch(batched, batch);
        ASSERT_EQ(batched.Pen().Width(), oneByOne.Pen().Width()) << "after line " << first + batch.size();
        ASSERT_EQ(batched.Pen().Color(), oneByOne.Pen().Color()) << "after line " << first + batch.size();
        ASSERT_EQ(batched.PenPos(), oneByOne.PenPos()) << "after line " << first + batch.size();
    }
    bitmaps.ExpectNotesAlike("");
    bitmaps.ExpectPixelsAlike();
}

INSTANTIATE_TEST_SUITE_P(Lengths, LineBatchLengthTest,
    testing::Values(TBatchLength { "one line", 1 }, TBatchLength { "one short of what it holds", 31 },
        TBatchLength { "what it holds", 32 }, TBatchLength { "one more than it holds", 33 },
        TBatchLength { "twice what it holds", 64 }, TBatchLength { "twice and one more", 65 }),
    NameOfCase);

TEST(LineBatch, NotesWhatEachLineToNotes)
{
    std::vector<TStroke> const strokes = RandomStrokes(200);
    TTwoBitmaps bitmaps(WholeBitmap, true);
    DrawOneByOne(bitmaps.OneByOne.Canvas(), strokes);
    DrawInBatch(bitmaps.Batched.Canvas(), strokes);
    bitmaps.ExpectNotesAlike("");
    bitmaps.ExpectPixelsAlike();
}

// Counts what it is told, and at the first write sends the surface's writes to memory of its own.
class TRedirectingWatcher final : public TFirstWriteWatcher {
public:
    void BeforeFirstWrite(TSurface& surface) override
    {
        ++Told;
        surface = TSurface::Over(Elsewhere.data(), Size, Size, Size);
    }
    int Told { 0 };
    std::vector<TPixel> Elsewhere = std::vector<TPixel>(static_cast<std::size_t>(Size) * Size, 0);
};

// A bitmap of the ground whose surface tells `watcher` of its first write.
void WatchGround(TBitmap& bitmap, TFirstWriteWatcher& watcher)
{
    FillBitmap(bitmap, Size, Size, Ground);
    bitmap.Surface().WatchFirstWrite(&watcher);
}

TEST(LineBatch, ABatchWithoutLinesTellsTheWatcherNothingAndLeavesThePen)
{
    TBitmap bitmap;
    TRedirectingWatcher watcher;
    WatchGround(bitmap, watcher);
    bitmap.Canvas().Pen().SetWidth(3);
    bitmap.Canvas().Pen().SetColor(clTeal);
    bitmap.Canvas().MoveTo(4, 5);
    {
        TLineBatch lines(bitmap.Canvas());
    }
    EXPECT_EQ(watcher.Told, 0);
    EXPECT_EQ(bitmap.Canvas().Pen().Width(), 3);
    EXPECT_EQ(bitmap.Canvas().Pen().Color(), clTeal);
    EXPECT_EQ(bitmap.Canvas().PenPos(), (TPoint { 4, 5 }));
}

TEST(LineBatch, TheFirstLineTellsTheWatcherOnceAndEveryLineGoesWhereItRepointed)
{
    TBitmap bitmap;
    TRedirectingWatcher watcher;
    WatchGround(bitmap, watcher);
    {
        TLineBatch lines(bitmap.Canvas());
        lines.Line({ 2, 2 }, { 6, 2 }, 1, clRed);
        lines.Line({ 2, 4 }, { 2, 9 }, 2, clBlue);
    }
    EXPECT_EQ(watcher.Told, 1);
    for (int x = 2; x < 6; ++x)
        EXPECT_EQ(RGBFromPixel(watcher.Elsewhere[static_cast<std::size_t>(2 * Size + x)]), clRed) << "x " << x;
    for (int y = 4; y < 9; ++y)
        EXPECT_EQ(RGBFromPixel(watcher.Elsewhere[static_cast<std::size_t>(y * Size + 3)]), clBlue) << "y " << y;
}

TEST(LineBatch, OnACanvasWithoutSurfaceOnlyThePenMoves)
{
    TCanvas unbound;
    {
        TLineBatch lines(unbound);
        lines.Line({ 1, 2 }, { 30, 40 }, 2, clRed);
        lines.Line({ 3, 4 }, { -5, 6 }, 0, clBlue);
    }
    EXPECT_EQ(unbound.Pen().Width(), 1);
    EXPECT_EQ(unbound.Pen().Color(), clBlue);
    EXPECT_EQ(unbound.PenPos(), (TPoint { -5, 6 }));
}

// Fails where a window system's catch-up before the first write would fail (no memory for it).
class TFailingWatcher final : public TFirstWriteWatcher {
public:
    void BeforeFirstWrite(TSurface&) override { throw std::runtime_error("no memory for the catch-up"); }
};

TEST(LineBatch, AFailureToDrawTheHeldLinesReachesTheCallerOfEndAndNotTheDestructor)
{
    TBitmap bitmap;
    TFailingWatcher watcher;
    WatchGround(bitmap, watcher);
    {
        TLineBatch lines(bitmap.Canvas());
        lines.Line({ 2, 2 }, { 6, 2 }, 1, clRed);
        EXPECT_THROW(lines.End(), std::runtime_error);
    }
    // Left to its destructor, the same failure ends nothing.
    {
        TLineBatch lines(bitmap.Canvas());
        lines.Line({ 2, 2 }, { 6, 2 }, 1, clRed);
    }
    EXPECT_EQ(bitmap.Canvas().PenPos(), (TPoint { 6, 2 }));
}

} // namespace
