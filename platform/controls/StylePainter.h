#pragma once

#include "platform/core/Export.h"
#include "platform/draw/Color.h"
#include "platform/draw/Rect.h"

namespace VORK_API vork {

class TCanvas;

// The look of the standard controls in the classic desktop style, in one place. Every routine draws
// in canvas coordinates through FillRect (one-pixel rows and columns), so its pixels are exact.
class TStylePainter {
public:
    // The bevel control's box: `topLeft` on the left column (all of it) and the top row but its last
    // pixel, `bottomRight` on the right column (all of it) and the bottom row but its first pixel;
    // one pixel wide. Lowered: shadow top-left, highlight bottom-right; raised the reverse.
    static void BevelBox(TCanvas& canvas, TRect const& rect, TColor topLeft, TColor bottomRight);
    // A single line of a bevel (the line shapes): `first` on the near side, `second` beside it.
    static void BevelLine(TCanvas& canvas, TRect const& rect, bool horizontal, TColor first, TColor second);

    // The 3-D frame of panels, `width` pixels deep: `topLeft` on the left column and the top row,
    // `bottomRight` on the right column and the bottom row (both corners at the bottom-left and
    // top-right belong to `bottomRight`). Narrows `rect` by the frame's width.
    static void Frame3D(TCanvas& canvas, TRect& rect, TColor topLeft, TColor bottomRight, int width);

    struct TButtonState {
        bool Pressed { false };
        bool Focused { false };
        bool Default { false };
    };
    // A push button's frame and face; returns the face area that the caption goes in (a pressed
    // button's caption is drawn one pixel right and down). A default or focused button has an extra
    // black frame; a pressed one a single shadow line inside it.
    static TRect PushButton(TCanvas& canvas, TRect const& rect, TButtonState state);
    // The dotted focus rectangle: every other pixel of its outline in `color`.
    static void FocusRect(TCanvas& canvas, TRect const& rect, TColor color);
};

} // namespace vork
