/*
 * Draws a decorative edge in two colours, shadow and highlight, and publishes its shape and style
 * to layouts. The setters store a value and ask for a repaint; Paint then picks the colour order
 * from the style and the rectangle from the shape. Nothing is cached between paints.
 */
#include "platform/controls/Bevel.h"

#include "platform/controls/StylePainter.h"
#include "platform/core/ChangeValue.h"
#include "platform/core/PropertyList.h"

#include <array>

namespace vork {

std::span<char const* const> EnumNames(TBevelShape)
{
    // The names stand in the order of the enumerators; a new shape needs its name at the same
    // position.
    static constexpr std::array<char const*, 7> names { "bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine",
        "bsRightLine", "bsSpacer" };
    return names;
}

std::span<char const* const> EnumNames(TBevelStyle)
{
    static constexpr std::array<char const*, 2> names { "bsLowered", "bsRaised" };
    return names;
}

TBevel::TBevel(TComponent* owner)
    : TGraphicControl(owner)
{
    SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape shape)
{
    if (!ChangeValue(FShape, shape))
        return;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle style)
{
    if (!ChangeValue(FStyle, style))
        return;
    Invalidate();
}

void TBevel::Paint()
{
    TCanvas& canvas = Canvas();
    // Raised is lowered with the two colours swapped, so the shapes below need no case for the
    // style.
    TColor first = FStyle == bsLowered ? clBtnShadow : clBtnHighlight;
    TColor second = FStyle == bsLowered ? clBtnHighlight : clBtnShadow;
    TRect all = ClientRect();
    switch (FShape) {
    case bsBox:
        TStylePainter::BevelBox(canvas, all, first, second);
        break;
    case bsFrame: {
        // Two boxes offset by one pixel: the inner one in the reverse colours makes the groove or ridge.
        TStylePainter::BevelBox(canvas, { all.Left + 1, all.Top + 1, all.Right, all.Bottom }, second, second);
        // The outlines cross, in a 50 x 50 bevel at (1, 48) and (48, 1), and the box drawn last
        // wins there. Swapping the two calls would change those pixels.
        TStylePainter::BevelBox(canvas, { all.Left, all.Top, all.Right - 1, all.Bottom - 1 }, first, first);
        break;
    }
    case bsTopLine:
        TStylePainter::BevelLine(canvas, all, true, first, second);
        break;
    case bsBottomLine:
        // The edge is two lines thick, so the strip starts two pixels before the bottom: at 48 for
        // a height of 50.
        TStylePainter::BevelLine(canvas, { all.Left, all.Bottom - 2, all.Right, all.Bottom }, true, first, second);
        break;
    case bsLeftLine:
        TStylePainter::BevelLine(canvas, all, false, first, second);
        break;
    case bsRightLine:
        TStylePainter::BevelLine(canvas, { all.Right - 2, all.Top, all.Right, all.Bottom }, false, first, second);
        break;
    case bsSpacer:
        break;
    }
}

void TBevel::DefineProperties(TPropertyList& list) const
{
    // Calls TControl's list directly; the calls after it fix the order in which the remaining
    // properties are published.
    TControl::DefineProperties(list);
    PublishAlign(list);
    PublishParentShowHint(list);
    list.Value<TBevel>("Shape", &TBevel::Shape, &TBevel::SetShape, TDefault { bsBox });
    PublishPopupMenu(list);
    PublishShowHint(list);
    list.Value<TBevel>("Style", &TBevel::Style, &TBevel::SetStyle, TDefault { bsLowered });
    PublishVisible(list);
}

} // namespace vork
