/*
 * Draws a framed, captioned container and keeps its aligned children inside the frame. The setters
 * clamp their value, stop if nothing changed, and otherwise repaint; those that alter the frame
 * also go through FrameChanged to lay the children out again. FrameDepth adds up the same layers
 * that PaintWindow draws, so a change to one must be made in the other or children will overlap
 * the frame.
 */
#include "platform/controls/Panel.h"

#include "platform/controls/AccelText.h"
#include "platform/controls/StylePainter.h"
#include "platform/core/ChangeValue.h"
#include "platform/core/PropertyList.h"

#include <array>

namespace vork {

// The names stand in the order of the TPanelBevel values, so a new value needs its name at the
// same place.
std::span<char const* const> EnumNames(TPanelBevel)
{
    static constexpr std::array<char const*, 3> names { "bvNone", "bvLowered", "bvRaised" };
    return names;
}

TPanel::TPanel(TComponent* owner)
    : TWinControl(owner)
{
    // clBtnFace until it has a parent, whose colour it then follows (a panel on a form is the form's colour).
    SetColor(clBtnFace);
    SetParentColor(true);
    SetControlStyle(ControlStyle().Include(csAcceptsControls).Include(csOpaque));
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetCaption(std::string caption)
{
    if (!ChangeValue(FCaption, std::move(caption)))
        return;
    Invalidate();
}

void TPanel::SetAlignment(TAlignment alignment)
{
    if (!ChangeValue(FAlignment, alignment))
        return;
    Invalidate();
}

void TPanel::SetBevelOuter(TPanelBevel bevel)
{
    if (!ChangeValue(FBevelOuter, bevel))
        return;
    FrameChanged();
}

void TPanel::SetBevelInner(TPanelBevel bevel)
{
    if (!ChangeValue(FBevelInner, bevel))
        return;
    FrameChanged();
}

void TPanel::SetBevelWidth(int width)
{
    // Clamped before the comparison, so setting 0 on a panel whose width is already 1 counts as no
    // change.
    width = std::max(width, 1);
    if (!ChangeValue(FBevelWidth, width))
        return;
    FrameChanged();
}

void TPanel::SetBorderWidth(int width)
{
    width = std::max(width, 0);
    if (!ChangeValue(FBorderWidth, width))
        return;
    FrameChanged();
}

void TPanel::SetBorderStyle(TBorderStyle style)
{
    // Any style but bsSingle is stored as bsNone, so the drawing and FrameDepth have two cases to
    // handle.
    if (style != bsSingle)
        style = bsNone;
    if (!ChangeValue(FBorderStyle, style))
        return;
    FrameChanged();
}

// The frame's depth decides AlignArea, so a repaint alone would leave aligned children at their
// old places.
void TPanel::FrameChanged()
{
    Invalidate();
    AlignControls();
}

// Bevels count only when drawn. With bsSingle, both bevels on, BevelWidth 2 and BorderWidth 3 the
// depth is 3 + 1 + 2 + 2 = 8; a new panel has 1.
int TPanel::FrameDepth() const
{
    int depth = FBorderWidth;
    if (FBorderStyle == bsSingle)
        depth += 1;
    if (FBevelOuter != bvNone)
        depth += FBevelWidth;
    if (FBevelInner != bvNone)
        depth += FBevelWidth;
    return depth;
}

// A new panel of 185 x 41 gives (1, 1, 184, 40), if its client area is the whole panel. A frame
// deeper than the panel leaves an area of zero size at its inner top-left corner, not one with
// negative width or height.
TRect TPanel::AlignArea() const
{
    int depth = FrameDepth();
    TRect area = ClientRect();
    return { area.Left + depth, area.Top + depth, std::max(area.Right - depth, area.Left + depth),
        std::max(area.Bottom - depth, area.Top + depth) };
}

void TPanel::PaintWindow(TCanvas& canvas)
{
    // Frame3D narrows this rectangle at every call, so each layer starts where the last one ended
    // and what remains is the face. The order of the calls is therefore the order of the layers
    // from the outside in.
    TRect rect = ClientRect();
    auto bevel = [&](TPanelBevel kind) {
        if (kind == bvNone)
            return;
        TColor topLeft = kind == bvRaised ? clBtnHighlight : clBtnShadow;
        TColor bottomRight = kind == bvRaised ? clBtnShadow : clBtnHighlight;
        TStylePainter::Frame3D(canvas, rect, topLeft, bottomRight, FBevelWidth);
    };
    if (FBorderStyle == bsSingle)
        TStylePainter::Frame3D(canvas, rect, clWindowFrame, clWindowFrame, 1);
    bevel(FBevelOuter);
    // The border is a frame with one colour on all sides; a BorderWidth of 0 draws nothing and
    // leaves the rectangle as it is.
    TStylePainter::Frame3D(canvas, rect, Color(), Color(), FBorderWidth);
    bevel(FBevelInner);
    canvas.Brush().SetColor(Color());
    canvas.FillRect(rect);
    if (FCaption.empty())
        return;
    canvas.SetFont(Font());
    // A clear brush lets the caption's background show the face just filled.
    canvas.Brush().SetStyle(bsClear);
    TAccelText text = TAccelText::Parse(FCaption);
    // Measured from the parsed caption, after SetFont, so that the size belongs to the font it is
    // drawn in.
    int width = AccelTextWidth(canvas, text);
    int height = canvas.TextHeight(text.Text);
    int x = rect.Left;
    // On a face 183 wide a caption of 83 starts (183 - 83) / 2 = 50 pixels from the left. A
    // caption wider than the face gets a negative offset and runs over both sides.
    if (FAlignment == taCenter)
        x = rect.Left + (rect.Width() - width) / 2;
    else if (FAlignment == taRightJustify)
        x = rect.Right - width;
    DrawAccelText(canvas, x, rect.Top + (rect.Height() - height) / 2, text);
}

void TPanel::DefineProperties(TPropertyList& list) const
{
    TWinControl::DefineProperties(list);
    PublishAlign(list);
    // The defaults below repeat the initial values of the fields in the header and have to change
    // with them.
    list.Value<TPanel>("Alignment", &TPanel::Alignment, &TPanel::SetAlignment, TDefault { taCenter });
    list.Value<TPanel>("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner, TDefault { bvNone });
    list.Value<TPanel>("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter, TDefault { bvRaised });
    // No frame is wider than a control can be; the setters raise 0 to the least width they allow.
    list.Value<TPanel>("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth, SizeRange, TDefault { 1 });
    list.Value<TPanel>("BorderWidth", &TPanel::BorderWidth, &TPanel::SetBorderWidth, SizeRange, TDefault { 0 });
    list.Value<TPanel>("BorderStyle", &TPanel::BorderStyle, &TPanel::SetBorderStyle, TDefault { bsNone });
    list.Value<TPanel>("Caption", &TPanel::Caption, &TPanel::SetCaption, TDefault { std::string {} });
    PublishColor(list);
    PublishDragCursor(list);
    PublishDragMode(list);
    PublishEnabled(list);
    PublishFont(list);
    PublishParentColor(list);
    PublishParentFont(list);
    PublishParentShowHint(list);
    PublishPopupMenu(list);
    PublishShowHint(list);
    PublishTabOrder(list);
    PublishTabStop(list);
    PublishVisible(list);
    PublishClickEvents(list);
    PublishDragEvents(list);
    PublishMouseEvents(list);
    PublishStartDrag(list);
}

} // namespace vork
