#include "platform/draw/LineBatch.h"

#include "platform/draw/Canvas.h"
#include "platform/draw/LineLog.h"
#include "platform/draw/RowSpans.h"
#include "platform/draw/Surface.h"
#include "platform/draw/internal/LineDrawing.h"

namespace vork {

void TLineBatch::Finish()
{
    if (FHeld != 0)
        DrawHeld();
    FCanvas.Pen().SetWidth(FLastWidth);
    FCanvas.Pen().SetColor(FLastColor);
    FCanvas.MoveTo(FLastTo.X, FLastTo.Y);
}

bool TLineBatch::TakeTarget()
{
    if (!FCanvas.Surface())
        return false;
    TRect const clip = FCanvas.ClipRect();
    if (clip.IsEmpty())
        return false;
    TLineTarget const target = FCanvas.LineTarget(clip);
    FPixels = target.Pixels;
    FStride = target.Stride;
    FClip = target.Clip;
    FNotes = target.Notes;
    FRowNotes = FNotes ? FNotes->WriteNotes() : nullptr;
    FLog = FNotes ? FNotes->LineLog() : nullptr;
    FOriginX = FCanvas.Origin().X;
    FOriginY = FCanvas.Origin().Y;
    FInsideLeft = FClip.Left - FOriginX;
    FInsideTop = FClip.Top - FOriginY;
    FInsideWidth = static_cast<unsigned long long>(FClip.Width());
    FInsideHeight = static_cast<unsigned long long>(FClip.Height());
    FOriginOffset = static_cast<std::ptrdiff_t>(FOriginY * FStride + FOriginX);
    return true;
}

void TLineBatch::DrawAnyLine(TPoint from, TPoint to, int penWidth, TPixel pen) const
{
    TLinePoint const start { from.X + FOriginX, from.Y + FOriginY };
    TLinePoint const end { to.X + FOriginX, to.Y + FOriginY };
    // A wide line whose pen stays in the clip goes into the log as the usual ones do.
    if (FLog
        && LineStaysInside(
            start, end, (penWidth - 1) / 2, penWidth / 2, FClip.Left, FClip.Top, FClip.Right, FClip.Bottom)) {
        DrawLine(FPixels, FStride, FClip, nullptr, start, end, penWidth, pen);
        FLog->Add({ static_cast<int>(start.X), static_cast<int>(start.Y) },
            { static_cast<int>(end.X), static_cast<int>(end.Y) }, penWidth, pen);
        return;
    }
    DrawLine(FPixels, FStride, FClip, FNotes, start, end, penWidth, pen);
}

void TLineBatch::DrawHeld()
{
    int const count = FHeld;
    FHeld = 0;
    THeldLine const& last = FHeldLines[count - 1];
    FLastWidth = last.Width < 1 ? 1 : last.Width; // as TPen::SetWidth keeps it
    FLastColor = last.Color;
    FLastTo = last.To;
    if (!FPixels && !TakeTarget())
        return;
    // What the lines share, in locals: a pixel stored through a pointer could, for all the compiler
    // knows, change any int of the batch (the held lines among them), which it would then read again.
    TPixel* const pixels = FPixels;
    std::ptrdiff_t const originOffset = FOriginOffset;
    std::ptrdiff_t const stride = FStride;
    long long const insideLeft = FInsideLeft;
    long long const insideTop = FInsideTop;
    unsigned long long const insideWidth = FInsideWidth;
    unsigned long long const insideHeight = FInsideHeight;
    TLineLog* const log = FLog;
    TRowSpans* const rowNotes = FRowNotes;
    TPoint const origin { static_cast<int>(FOriginX), static_cast<int>(FOriginY) };
    auto inside = [](int value, long long low, unsigned long long size) {
        return static_cast<unsigned long long>(value - low) < size;
    };
    for (int index = 0; index < count; ++index) {
        THeldLine const line = FHeldLines[index];
        int const penWidth = line.Width < 1 ? 1 : line.Width;
        TPixel const pen = PixelFromColor(line.Color);
        TPoint const from = line.From;
        TPoint const to = line.To;
        // One branch for the five tests: which of them fails, for the few lines that fail one, is
        // anybody's guess.
        if ((penWidth == 1) & inside(from.X, insideLeft, insideWidth) & inside(to.X, insideLeft, insideWidth)
            & inside(from.Y, insideTop, insideHeight) & inside(to.Y, insideTop, insideHeight)) [[likely]] {
            DrawInsidePixelLine(pixels + (static_cast<std::ptrdiff_t>(from.Y) * stride + from.X + originOffset), stride,
                static_cast<long long>(to.X) - from.X, static_cast<long long>(to.Y) - from.Y, pen);
            // The box of its path, which lies in the clip with both ends: a window's frame buffer
            // notes every streak of a starfield, and noting it here costs a few comparisons, where
            // the way every other line takes cost a clipped walk and three calls.
            if (log) {
                log->Add({ from.X + origin.X, from.Y + origin.Y }, { to.X + origin.X, to.Y + origin.Y }, 1, pen);
            } else if (rowNotes) {
                auto const [left, right] = std::minmax(from.X, to.X);
                auto const [top, bottom] = std::minmax(from.Y, to.Y);
                rowNotes->Add({ left + origin.X, top + origin.Y, right + origin.X + 1, bottom + origin.Y + 1 });
            }
            continue;
        }
        DrawAnyLine(from, to, penWidth, pen);
    }
}

} // namespace vork
