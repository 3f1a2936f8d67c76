#include "platform/draw/LineBatch.h"

#include "platform/draw/Canvas.h"
#include "platform/draw/internal/LineDrawing.h"

namespace vork {

TLineBatch::TLineBatch(TCanvas& canvas)
    : FCanvas(canvas)
{
}

TLineBatch::~TLineBatch()
{
    if (!FDrew)
        return;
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
    FOriginX = FCanvas.Origin().X;
    FOriginY = FCanvas.Origin().Y;
    return true;
}

void TLineBatch::Line(TPoint from, TPoint to, int width, TColor color)
{
    FDrew = true;
    FLastWidth = width;
    FLastColor = color;
    FLastTo = to;
    if (!FPixels && !TakeTarget())
        return;
    TLinePoint const start { from.X + FOriginX, from.Y + FOriginY };
    TLinePoint const end { to.X + FOriginX, to.Y + FOriginY };
    DrawLine({ FPixels, FStride, FClip, FNotes }, start, end, width < 1 ? 1 : width, PixelFromColor(color));
}

} // namespace vork
