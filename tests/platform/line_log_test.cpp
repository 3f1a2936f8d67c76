// The line log: what a window keeping two buffers draws again into the buffer painted next, then
// copies across what was noted. Drawn again onto the picture before them and followed by the copy of
// the notes, the lines give every pixel of the picture after them, and their notes are the canvas's.

#include "platform/draw/Bitmap.h"
#include "platform/draw/LineBatch.h"
#include "platform/draw/LineLog.h"
#include "platform/draw/RowSpans.h"
#include "platform/testing/PixelGrid.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace vork;

namespace {

constexpr int Size = 48;
constexpr TColor Ground = 0x203040;

// Lines of every direction, widths 0 to 4, most short, some across the clip's and the bitmap's
// edges: those are noted, the others logged.
void DrawStrokes(TCanvas& canvas, int count, std::uint32_t seed)
{
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((static_cast<std::uint64_t>(seed) * static_cast<std::uint64_t>(range)) >> 32);
    };
    TColor const colours[] = { clRed, clBlue, clBlack, clBtnFace, 0x123456 };
    TLineBatch lines(canvas);
    for (int i = 0; i < count; ++i) {
        TPoint const from { next(Size + 8) - 4, next(Size + 8) - 4 };
        TPoint const to { from.X + next(9) - 4, from.Y + next(9) - 4 };
        lines.Line(from, to, next(5), colours[next(5)]);
    }
}

struct TPlacement {
    std::string Name;
    TPoint Origin;
    std::optional<TRect> Clip;
};

void PrintTo(TPlacement const& placement, std::ostream* out) { *out << placement.Name; }

class LineLogTest : public testing::TestWithParam<TPlacement> {
protected:
    void SetUp() override
    {
        FillBitmap(FDrawn, Size, Size, Ground);
        FDrawn.Canvas().SetOrigin(GetParam().Origin);
        if (GetParam().Clip)
            FDrawn.Canvas().IntersectClipRect(*GetParam().Clip);
        FDrawn.Surface().SetWriteNotes(&FNotes);
        FDrawn.Surface().SetLineLog(&FLog);
    }

    // What the window's catch-up does after drawing the lines again onto `target`: copies what
    // `noted` holds from the picture drawn; `target` must then be that picture.
    void ExpectThePictureAfterCopying(TSurface& target, TRowSpans const& noted, int picture) const
    {
        TSurface const& drawn = FDrawn.Surface();
        TRect const all = target.Bounds();
        for (int y = 0; y < Size; ++y)
            if (TRect const row = noted.NotedIn(all, y); !row.IsEmpty())
                for (int x = row.Left; x < row.Right; ++x)
                    target.SetPixelAt(x, y, drawn.PixelAt(x, y));
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x)
                ASSERT_EQ(target.PixelAt(x, y), drawn.PixelAt(x, y))
                    << "picture " << picture << " at " << x << "," << y;
    }

    TBitmap FDrawn;
    TRowSpans FNotes { Size };
    TLineLog FLog;
};

TEST_P(LineLogTest, DrawnAgainOntoThePictureBeforeAndWithTheNotesCopiedTheyGiveThePictureAfter)
{
    TSurface again(Size, Size, PixelFromColor(Ground));
    for (int picture = 0; picture < 20; ++picture) {
        DrawStrokes(FDrawn.Canvas(), 30, static_cast<std::uint32_t>(picture + 1));
        // Another write after the lines, over some of them: the copy of its note takes its pixels.
        FDrawn.Canvas().Brush().SetColor(clLime);
        FDrawn.Canvas().FillRect({ picture * 2, 10, picture * 2 + 3, 14 });
        FLog.DrawOnto(again);
        ExpectThePictureAfterCopying(again, FNotes, picture);
        if (HasFatalFailure())
            return;
        FNotes.Clear();
        FLog.Clear();
    }
}

// A buffer two pictures behind (a third buffer, while the compositor held both others) draws the
// first picture's lines again and has the second's noted: with the copy after, it has the picture.
TEST_P(LineLogTest, TwoPicturesBehindTheFirstsLinesDrawnAgainAndTheSecondsNotedGiveThePicture)
{
    TSurface behind(Size, Size, PixelFromColor(Ground));
    for (int picture = 0; picture < 20; picture += 2) {
        TRowSpans missing(Size);
        DrawStrokes(FDrawn.Canvas(), 30, static_cast<std::uint32_t>(picture + 1));
        TLineLog const first = FLog;
        missing.Unite(FNotes);
        FNotes.Clear();
        FLog.Clear();
        DrawStrokes(FDrawn.Canvas(), 30, static_cast<std::uint32_t>(picture + 2));
        FDrawn.Canvas().Brush().SetColor(clLime);
        FDrawn.Canvas().FillRect({ picture * 2, 10, picture * 2 + 3, 14 });
        missing.Unite(FNotes);
        FLog.NoteInto(missing);
        first.DrawOnto(behind);
        ExpectThePictureAfterCopying(behind, missing, picture + 1);
        if (HasFatalFailure())
            return;
        FNotes.Clear();
        FLog.Clear();
    }
}

TEST_P(LineLogTest, TheNotesOfTheLinesLoggedAreTheOnesTheCanvasWouldHaveTaken)
{
    TBitmap plain;
    FillBitmap(plain, Size, Size, Ground);
    plain.Canvas().SetOrigin(GetParam().Origin);
    if (GetParam().Clip)
        plain.Canvas().IntersectClipRect(*GetParam().Clip);
    TRowSpans plainNotes(Size);
    plain.Surface().SetWriteNotes(&plainNotes);
    for (int picture = 0; picture < 20; ++picture) {
        DrawStrokes(FDrawn.Canvas(), 6, static_cast<std::uint32_t>(picture + 1));
        DrawStrokes(plain.Canvas(), 6, static_cast<std::uint32_t>(picture + 1));
        if (!GetParam().Clip) {
            EXPECT_FALSE(FLog.IsEmpty()) << "picture " << picture << ": no line logged";
        }
        FLog.NoteInto(FNotes);
        TRect const all { 0, 0, Size, Size };
        for (int y = 0; y < Size; ++y)
            ASSERT_EQ(FNotes.NotedIn(all, y), plainNotes.NotedIn(all, y)) << "picture " << picture << " row " << y;
        FNotes.Clear();
        plainNotes.Clear();
        FLog.Clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, LineLogTest,
    testing::Values(TPlacement { "whole bitmap", {}, std::nullopt },
        TPlacement { "moved origin and narrowed clip", { 7, -3 }, TRect { -2, 8, 25, 30 } },
        TPlacement { "clip of one pixel", { 0, 0 }, TRect { 20, 20, 21, 21 } }),
    PrintedCase);

} // namespace
