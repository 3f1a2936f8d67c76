#pragma once

#include "platform/controls/Control.h"
#include "platform/core/Badge.h"
#include "platform/core/Export.h"
#include "platform/draw/Canvas.h"

namespace VORK_API vork {

// A control without a window of its own: it paints on its parent's surface (the top-level window's).
// Its Canvas has its origin at the control's top-left corner and is clipped to the control's
// rectangle and to the parent's client area (and its parents'); child windows of the parent (panels)
// lie over it, so it never shows over them. Among the window-less controls of one parent, later ones
// paint over earlier ones.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* owner);
    ~TGraphicControl() override;

    // The canvas, bound to the parent's surface as it is now; draws nothing while there is no parent
    // or while no one can see the window. Outside Paint, taking the canvas counts as drawing on it:
    // the window presents the control's rectangle again at its next presentation (nothing of the
    // control is repainted; windows lying over it paint over it again). Inside Paint it is the
    // canvas prepared for the paint, clipped to the part being painted.
    [[nodiscard]] TCanvas& Canvas();

    // Opaque controls (csOpaque) paint straight onto the surface at once; where window-less controls
    // lie over them, that part is painted again whole at the parent's next Update (once a turn, for
    // every repaint under it meanwhile, which then waits for that paint instead of painting at once).
    // Others have the parent repaint their rectangle (background and every window-less control
    // there, in order). Nothing happens while the control has no parent, is hidden, or no one can
    // see its window.
    void Repaint() override;

    // Called by the parent's paint, with the canvas prepared and clipped to `clip` (the part being
    // painted, in the parent's client coordinates, not under a window).
    void PaintControl(TBadge<TWinControl>, TRect const& clip) { PaintClipped(clip); }

protected:
    virtual void Paint() { }

private:
    void PaintClipped(TRect const& clip);
    void PrepareCanvas(TSurface& surface, TRect const& clip);
    TCanvas FCanvas;
    bool FPainting { false };
};

} // namespace vork
