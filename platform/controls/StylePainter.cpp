/*
 * Paints bevels, frames, button faces and focus outlines as filled rectangles of whole pixels.
 * Right and Bottom lie one past the last pixel, hence the "- 1" throughout. Frame3D shrinks the
 * rectangle it is given, and PushButton builds its nested frames by calling it repeatedly.
 */
#include "platform/controls/StylePainter.h"

#include "platform/draw/Canvas.h"

namespace vork {

namespace {
// Skipping empty rectangles lets callers pass strips that vanish in very small areas. The brush
// keeps the colour afterwards.
void Fill(TCanvas& canvas, TRect const& rect, TColor color)
{
    if (rect.IsEmpty())
        return;
    canvas.Brush().SetColor(color);
    canvas.FillRect(rect);
}
}

void TStylePainter::BevelBox(TCanvas& canvas, TRect const& rect, TColor topLeft, TColor bottomRight)
{
    if (rect.IsEmpty())
        return;
    int right = rect.Right - 1;
    int bottom = rect.Bottom - 1;
    // The classic polylines: (left, bottom) up to (left, top) then to (right, top), the last point of
    // each line left out; then (right, top) down to (right, bottom) and back to (left, bottom).
    Fill(canvas, { rect.Left, rect.Top, rect.Left + 1, rect.Bottom }, topLeft);
    // Stops short of the top-right pixel, which belongs to the right column.
    Fill(canvas, { rect.Left, rect.Top, right, rect.Top + 1 }, topLeft);
    Fill(canvas, { right, rect.Top, rect.Right, rect.Bottom }, bottomRight);
    Fill(canvas, { rect.Left + 1, bottom, rect.Right, rect.Bottom }, bottomRight);
}

void TStylePainter::BevelLine(TCanvas& canvas, TRect const& rect, bool horizontal, TColor first, TColor second)
{
    if (horizontal) {
        Fill(canvas, { rect.Left, rect.Top, rect.Right, rect.Top + 1 }, first);
        Fill(canvas, { rect.Left, rect.Top + 1, rect.Right, rect.Top + 2 }, second);
    } else {
        Fill(canvas, { rect.Left, rect.Top, rect.Left + 1, rect.Bottom }, first);
        Fill(canvas, { rect.Left + 1, rect.Top, rect.Left + 2, rect.Bottom }, second);
    }
}

// Later strips own the shared corners. A 10 x 10 rectangle from (0, 0) with width 2 gets two rings
// and comes back as (2, 2, 8, 8). The loop ends early once nothing is left inside.
void TStylePainter::Frame3D(TCanvas& canvas, TRect& rect, TColor topLeft, TColor bottomRight, int width)
{
    for (int i = 0; i < width && !rect.IsEmpty(); ++i) {
        Fill(canvas, { rect.Left, rect.Top, rect.Left + 1, rect.Bottom - 1 }, topLeft);
        Fill(canvas, { rect.Left, rect.Top, rect.Right - 1, rect.Top + 1 }, topLeft);
        Fill(canvas, { rect.Right - 1, rect.Top, rect.Right, rect.Bottom }, bottomRight);
        Fill(canvas, { rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom }, bottomRight);
        rect = { rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1 };
    }
}

TRect TStylePainter::PushButton(TCanvas& canvas, TRect const& rect, TButtonState state)
{
    TRect face = rect;
    if (state.Default || state.Focused) {
        // The frame is drawn on a copy that Frame3D narrows, and the face continues from there,
        // one pixel further in.
        TRect outline = face;
        Frame3D(canvas, outline, cl3DDkShadow, cl3DDkShadow, 1);
        face = outline;
    }
    // A pressed button has one ring where a raised one has two, so the face returned is a pixel
    // larger on each side.
    if (state.Pressed) {
        Frame3D(canvas, face, clBtnShadow, clBtnShadow, 1);
        Fill(canvas, face, clBtnFace);
        return face;
    }
    Frame3D(canvas, face, clBtnHighlight, cl3DDkShadow, 1);
    Frame3D(canvas, face, cl3DLight, clBtnShadow, 1);
    Fill(canvas, face, clBtnFace);
    return face;
}

void TStylePainter::FocusRect(TCanvas& canvas, TRect const& rect, TColor color)
{
    if (rect.IsEmpty())
        return;
    canvas.Brush().SetColor(color);
    // The parity counts from the rectangle's own corner, so the pattern moves with it and the
    // top-left pixel is always set. In a 4 x 3 rectangle the top and bottom rows get columns 0 and
    // 2, and the middle row only column 3.
    auto dot = [&](int x, int y) {
        if (((x - rect.Left) + (y - rect.Top)) % 2 == 0)
            canvas.FillRect({ x, y, x + 1, y + 1 });
    };
    for (int x = rect.Left; x < rect.Right; ++x) {
        dot(x, rect.Top);
        dot(x, rect.Bottom - 1);
    }
    // The corners were handled with the rows above.
    for (int y = rect.Top + 1; y < rect.Bottom - 1; ++y) {
        dot(rect.Left, y);
        dot(rect.Right - 1, y);
    }
}

} // namespace vork
