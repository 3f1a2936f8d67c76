#include "platform/controls/GraphicControl.h"

#include "platform/controls/WinControl.h"
#include "platform/core/TemporaryChange.h"

TGraphicControl::TGraphicControl(TComponent* owner)
    : TControl(owner)
{
}

TGraphicControl::~TGraphicControl() = default;

TCanvas& TGraphicControl::Canvas()
{
    // Inside Paint the canvas keeps the clip of the paint in progress; re-preparing it would widen it.
    if (FPainting)
        return FCanvas;
    TWinControl* parent = Parent();
    if (!parent) {
        FCanvas.SetSurface(nullptr);
        return FCanvas;
    }
    PrepareCanvas(BoundsRect());
    // The caller draws next, outside any paint: the window must show it at its next presentation.
    if (Showing())
        parent->MarkChanged(BoundsRect());
    return FCanvas;
}

void TGraphicControl::PrepareCanvas(TRect const& surfaceClip)
{
    TWinControl* parent = Parent();
    // Rebinding resets origin and clip only; pen, brush, font and pen position stay as the
    // control left them between calls.
    if (FCanvas.Surface() != &parent->Surface())
        FCanvas.SetSurface(&parent->Surface());
    FCanvas.SetOrigin({ Left(), Top() });
    SetCanvasClip(FCanvas, surfaceClip.Intersected(BoundsRect()).Intersected(parent->ClientRect()));
}

void TGraphicControl::PaintClipped(TRect const& surfaceClip)
{
    if (!Parent())
        return;
    PrepareCanvas(surfaceClip);
    FCanvas.SetFont(Font());
    FCanvas.Brush().SetColor(Color());
    TTemporaryChange painting(FPainting, true);
    Paint();
}

void TGraphicControl::Repaint()
{
    TWinControl* parent = Parent();
    if (!parent || !Visible())
        return;
    if (!ControlStyle().Contains(csOpaque)) {
        parent->PaintRegion(BoundsRect());
        return;
    }
    TRect area = BoundsRect().Intersected(parent->ClientRect());
    if (area.IsEmpty())
        return;
    PaintClipped(area);
    parent->PaintControlsAfter(this, area);
    parent->MarkChanged(area);
}
