/*
 * Implements a push button on top of the window control: input changes the held and pressed state,
 * and painting reads that state back. The left press sets FHeld, moves while held switch the
 * pressed look on and off, and the release clears both before the base class decides whether it
 * was a click. Mouse clicks, Space, Enter and the accelerator all end in Click, which hands
 * ModalResult to the form and then fires OnClick.
 */
#include "platform/controls/Button.h"

#include "platform/controls/AccelText.h"
#include "platform/controls/CustomForm.h"
#include "platform/controls/StylePainter.h"
#include "platform/core/ChangeValue.h"
#include "platform/core/Input.h"
#include "platform/core/PropertyList.h"

namespace vork {

TButton::TButton(TComponent* owner)
    : TWinControl(owner)
{
    FTabStopDefault = true;
    SetTabStop(true);
    // The default is changed along with the colour, because PublishParentColor stores ParentColor
    // when it differs from this value. SetColor has just cleared it for a new button.
    FParentColorDefault = false;
    SetColor(clBtnFace);
    // A second press soon after the first is a second click, as on the classic button.
    SetControlStyle(ControlStyle().Exclude(csDoubleClicks).Include(csOpaque));
    SetBounds(0, 0, 75, 25);
}

void TButton::SetCaption(std::string caption)
{
    if (!ChangeValue(FCaption, std::move(caption)))
        return;
    Invalidate();
}

void TButton::SetDefault(bool isDefault)
{
    if (!ChangeValue(FDefault, isDefault))
        return;
    Invalidate();
}

void TButton::SetPressed(bool pressed)
{
    if (!ChangeValue(FPressed, pressed))
        return;
    // Repaints at once instead of waiting for the next paint, so that the pressed look follows the
    // mouse.
    Repaint();
}

void TButton::Click()
{
    // The form gets its result before OnClick fires, so a handler sees it already set and can
    // still replace it.
    if (FModalResult != 0) {
        if (TCustomForm* form = GetParentCustomForm(this))
            form->SetModalResult(FModalResult);
    }
    TWinControl::Click();
}

// AcceleratorKey returns 0 for a caption without an accelerator, so without the first test key 0
// would match such a button.
bool TButton::IsAccelerator(int key) const { return key != 0 && AcceleratorKey(FCaption) == key; }

void TButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) {
        SetFocus();
        FHeld = true;
        SetPressed(true);
    }
    TWinControl::MouseDown(button, shift, x, y);
}

void TButton::MouseMove(TShiftState shift, int x, int y)
{
    // FHeld remembers the press while the pointer is outside: dragging out lifts the button and
    // coming back presses it again.
    if (FHeld)
        SetPressed(ClientRect().Contains({ x, y }));
    TWinControl::MouseMove(shift, x, y);
}

void TButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) {
        FHeld = false;
        // The base class may call Click from its MouseUp, so the button is already drawn as
        // released when OnClick runs.
        SetPressed(false);
    }
    TWinControl::MouseUp(button, shift, x, y);
}

void TButton::KeyDown(Word& key, TShiftState shift)
{
    // The base class gets the key first and by reference, so the test below sees any change made
    // to it there.
    TWinControl::KeyDown(key, shift);
    if (key == VK_SPACE || key == VK_RETURN)
        Click();
}

void TButton::PaintWindow(TCanvas& canvas)
{
    bool focused = Focused();
    TRect face = TStylePainter::PushButton(canvas, ClientRect(), { FPressed, focused, FDefault });
    canvas.SetFont(Font());
    canvas.Font().SetColor(Enabled() ? clBtnText : clGrayText);
    canvas.Brush().SetStyle(bsClear);
    TAccelText text = TAccelText::Parse(FCaption);
    int width = AccelTextWidth(canvas, text);
    int height = canvas.TextHeight(text.Text);
    int shift = FPressed ? 1 : 0;
    // Centres the text in the face and moves it one pixel right and down while pressed. In a face
    // 71 wide, text 30 wide starts 20 pixels in, or 21 when pressed.
    int x = face.Left + (face.Width() - width) / 2 + shift;
    int y = face.Top + (face.Height() - height) / 2 + shift;
    DrawAccelText(canvas, x, y, text);
    if (focused) {
        TRect inner = ClientRect();
        TStylePainter::FocusRect(canvas, { inner.Left + 4, inner.Top + 4, inner.Right - 4, inner.Bottom - 4 }, clBlack);
    }
}

void TButton::DefineProperties(TPropertyList& list) const
{
    TWinControl::DefineProperties(list);
    list.Value<TButton>("Cancel", &TButton::Cancel, &TButton::SetCancel, TDefault { false });
    list.Value<TButton>("Caption", &TButton::Caption, &TButton::SetCaption);
    list.Value<TButton>("Default", &TButton::Default, &TButton::SetDefault, TDefault { false });
    PublishDragCursor(list);
    PublishDragMode(list);
    PublishEnabled(list);
    PublishFont(list);
    // Accepts any int, since a form may define results of its own.
    list.Value<TButton>(
        "ModalResult", &TButton::ModalResult, &TButton::SetModalResult, TRange::Of<int>(), TDefault { 0 });
    PublishParentFont(list);
    PublishParentShowHint(list);
    PublishPopupMenu(list);
    PublishShowHint(list);
    PublishTabOrder(list);
    PublishTabStop(list);
    PublishVisible(list);
    list.Event<TControl>("OnClick", &TControl::OnClick);
    PublishDragEvents(list);
    PublishKeyEvents(list);
    PublishMouseEvents(list);
    PublishStartDrag(list);
}

} // namespace vork
