#include "platform/controls/GraphicControl.h"

#include "platform/controls/WinControl.h"
#include "platform/core/HotPath.h"
#include "platform/core/TemporaryChange.h"

namespace vork {

TGraphicControl::TGraphicControl(TComponent* owner)
    : TControl(owner)
{
}

TGraphicControl::~TGraphicControl() = default;

VORK_HOT_PATH TCanvas& TGraphicControl::Canvas()
{
    // Inside Paint the canvas keeps the clip of the paint in progress; re-preparing it would widen it.
    if (FPainting)
        return FCanvas;
    TWinControl* parent = Parent();
    TSurface* surface = parent ? parent->PaintSurface() : nullptr;
    if (!surface) {
        // No parent, or no one can see the window: what is drawn goes nowhere.
        FCanvas.SetSurface(nullptr);
        return FCanvas;
    }
    PrepareCanvas(*surface, BoundsRect());
    // The caller draws next, outside any paint: the window must show it at its next presentation,
    // and the windows lying over the control must paint over it again.
    if (Showing()) {
        parent->MarkChanged(BoundsRect());
        parent->InvalidateCoveringWindows(BoundsRect());
    }
    return FCanvas;
}

void TGraphicControl::PrepareCanvas(TSurface& surface, TRect const& clip)
{
    TWinControl* parent = Parent();
    // Rebinding resets origin and clip only; pen, brush, font and pen position stay as the
    // control left them between calls.
    if (FCanvas.Surface() != &surface)
        FCanvas.SetSurface(&surface);
    TPoint const origin = parent->ClientOrigin();
    FCanvas.SetOrigin({ origin.X + Left(), origin.Y + Top() });
    // The parent's client area as it shows inside its own parents.
    TRect const visible = parent->ClippedByParents(clip.Intersected(BoundsRect()));
    SetCanvasClip(FCanvas, visible.Translated(origin.X, origin.Y));
}

void TGraphicControl::PaintClipped(TRect const& clip)
{
    TWinControl* parent = Parent();
    TSurface* surface = parent ? parent->PaintSurface() : nullptr;
    if (!surface)
        return;
    PrepareCanvas(*surface, clip);
    FCanvas.SetFont(Font());
    FCanvas.Brush().SetColor(Color());
    TTemporaryChange painting(FPainting, true);
    Paint();
}

VORK_HOT_PATH void TGraphicControl::Repaint()
{
    TWinControl* parent = Parent();
    if (!parent || !Visible() || !parent->PaintSurface())
        return;
    if (!ControlStyle().Contains(csOpaque)) {
        parent->PaintRegion(BoundsRect());
        return;
    }
    // Opaque: only its own rectangle, where no window lies over it, at once. Where window-less
    // controls lie over it, that part is painted again whole at the window's next Update, once for
    // all the repaints of the turn: ten thousand overlapping banners ticking together then cost ten
    // thousand paints a turn, not one per banner for every banner above it. A part already waiting
    // for that paint waits with it.
    for (TRect const& part : parent->VisibleRegion(BoundsRect())) {
        if (parent->RepaintPending(part))
            continue;
        PaintClipped(part);
        parent->MarkChanged(part);
        parent->RepaintLater(parent->CoveredByControlsAfter(this, part));
    }
}

} // namespace vork
