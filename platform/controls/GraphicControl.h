#pragma once

#include "platform/controls/Control.h"
#include "platform/draw/Canvas.h"

// A control without a window of its own: it paints on its parent's surface.
// Its Canvas has its origin at the control's top-left corner and is clipped to the control's
// rectangle and to the parent's client area; child windows of the parent (panels) are composited
// over it, so it never shows over them. Among the window-less controls of one parent, later ones
// paint over earlier ones.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* owner);
    ~TGraphicControl() override;

    // The canvas, bound to the parent's surface as it is now; draws nothing while there is no parent.
    [[nodiscard]] TCanvas& Canvas();

    // Opaque controls repaint straight onto the surface; others have what lies beneath repainted first.
    void Repaint() override;

    // Called by the parent's paint, with the canvas prepared and clipped to the area being painted.
    void PaintControl(TRect const& surfaceClip);

protected:
    virtual void Paint() { }

private:
    void PrepareCanvas();
    TCanvas FCanvas;
};
