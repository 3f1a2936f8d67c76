/*
 * Runs a top-level window: it makes the native window on first need, paints the controls into that
 * window's frame buffer and turns window-system events into handler calls, focus moves, drags,
 * popup menus and closing. TApplication drives it, passing events to HandleWindowEvent and calling
 * UpdateWindow on every turn of the loop. FActiveControl (keyboard) and FCapture (mouse) steer
 * input and must be cleared whenever their control leaves. The form's bounds include a frame whose
 * size follows from the border style, while the native window and the buffer have the client size.
 * The buffer belongs to FWindow, so the form lets go of it before the window is destroyed.
 */
#include "platform/forms/Form.h"

#include "platform/controls/Button.h"
#include "platform/controls/PopupMenu.h"
#include "platform/core/HotPath.h"
#include "platform/core/Input.h"
#include "platform/core/PropertyList.h"
#include "platform/core/TemporaryChange.h"
#include "platform/draw/ColorNames.h"
#include "platform/forms/Application.h"
#include "platform/forms/internal/TraceHook.h"
#include "platform/forms/internal/TypedCharacter.h"
#include "platform/system/WindowSystem.h"

#include <array>

namespace vork {

// The argument only selects the overload by its type; its value is not used.
std::span<char const* const> EnumNames(TPosition)
{
    // Static, because the returned span points into this array after the call has ended.
    static constexpr std::array<char const*, 2> names { "poDesigned", "poScreenCenter" };
    return names;
}

// Gives nullptr when the control is on no form, and also when its outermost form is a TCustomForm
// that is not a TForm.
TForm* GetParentForm(TControl const* control) { return dynamic_cast<TForm*>(GetParentCustomForm(control)); }

namespace {
// Goes down through window controls only; a child that is not a TWinControl gets no Invalidate of
// its own.
void InvalidateTree(TWinControl& window)
{
    window.Invalidate();
    for (TControl* child : window.Controls()) {
        if (auto* childWindow = dynamic_cast<TWinControl*>(child))
            InvalidateTree(*childWindow);
    }
}

// Takes key codes, not typed characters: the code of a letter key is its capital, so 'A' (65)
// passes and 'a' (97) does not.
bool IsAcceleratorKey(int key) { return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'); }

// The controls that may take the focus, depth first in tab order.
void CollectTabStops(TWinControl& window, std::vector<TWinControl*>& stops)
{
    for (TWinControl* child : window.TabList()) {
        if (child->CanFocus())
            stops.push_back(child);
        // Descends even when the child itself cannot take the focus, so the focusable controls
        // inside a plain container are still reached.
        CollectTabStops(*child, stops);
    }
}

// The first visible, enabled control inside `window` (depth first, in child order, skipping what
// lies inside a hidden or disabled window) for which `matches` holds; nullptr when there is none.
template<typename Predicate>
TControl* FindUsableControlIn(TWinControl& window, Predicate const& matches)
{
    for (TControl* child : window.Controls()) {
        if (!child->Visible() || !child->Enabled())
            continue;
        // A control is tried before its contents, so a container that matches wins over a match
        // inside it.
        if (matches(*child))
            return child;
        if (auto* childWindow = dynamic_cast<TWinControl*>(child)) {
            if (TControl* found = FindUsableControlIn(*childWindow, matches))
                return found;
        }
    }
    return nullptr;
}

TButton* FindCancelButtonIn(TWinControl& window)
{
    // The downcast holds because the predicate accepts nothing but a TButton; a nullptr result
    // stays nullptr.
    return static_cast<TButton*>(FindUsableControlIn(window, [](TControl& control) {
        auto* button = dynamic_cast<TButton*>(&control);
        return button && button->Cancel();
    }));
}

TControl* FindAcceleratorIn(TWinControl& window, int key)
{
    return FindUsableControlIn(window, [key](TControl& control) { return control.IsAccelerator(key); });
}
}

TForm::TForm(TComponent* owner)
    : TCustomForm(owner)
    , FApplication(Application)
{
    // A form takes neither colour nor font from a parent; its own colour is set below.
    FParentColorDefault = false;
    FParentFontDefault = false;
    SetParentFont(false);
    SetVisible(false);
    SetColor(clBtnFace);
    // The frame is added so that the client area, not the whole window, starts at 320 by 240.
    // FrameExtent reads the border style, so that must have its initial value by now.
    SetBounds(0, 0, 320 + FrameExtent().Width, 240 + FrameExtent().Height);
    if (FApplication)
        FApplication->AddForm({}, this);
}

TForm::~TForm()
{
    // The controls die in the window's destructor; they must not reach a form that is half gone.
    DestroyComponents();
    FActiveControl = nullptr;
    FCapture = nullptr;
    // The buffer is memory of the native window, so it is dropped before the window is destroyed
    // on the next line.
    DropFrameBuffer();
    FWindow.reset();
    if (FApplication)
        FApplication->RemoveForm({}, this);
}

// Called by the application's destructor for forms it does not own. The native window goes now,
// while the window system that made it still exists, and the cleared FApplication keeps the form's
// own destructor from calling RemoveForm on an application that is gone.
void TForm::DetachFromApplication(TBadge<TApplication>)
{
    SetFrameBuffer(nullptr);
    FWindow.reset();
    FApplication = nullptr;
}

void TForm::SetCaption(std::string caption)
{
    // Kept even without a window: CreateNativeWindow passes it on when the window is made.
    FCaption = std::move(caption);
    if (FWindow)
        FWindow->SetCaption(FCaption);
}

// The frame's total size, both sides together: with bsSizeable a client area of 320 by 240 gives
// bounds of 328 by 267.
TSize TForm::FrameExtent() const
{
    switch (FBorderStyle) {
    case bsNone:
        return { 0, 0 };
    case bsSizeable:
    case bsSizeToolWin:
        return { 8, 27 }; // 4-pixel sizing border and a 19-pixel caption
    case bsToolWindow:
        return { 6, 19 };
    case bsSingle:
    case bsDialog:
        return { 6, 25 };
    }
    return { 0, 0 };
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    // The client size is read before the style changes because it is derived from the style's
    // frame. Going from bsSizeable to bsDialog with a 320 by 240 client area takes the bounds from
    // 328 by 267 to 326 by 265.
    int width = ClientWidth();
    int height = ClientHeight();
    FBorderStyle = style;
    SetClientSize(width, height);
}

// Never negative: bounds smaller than the frame count as an empty client area.
int TForm::ClientWidth() const { return std::max(Width() - FrameExtent().Width, 0); }

int TForm::ClientHeight() const { return std::max(Height() - FrameExtent().Height, 0); }

void TForm::SetClientWidth(int width) { SetClientSize(width, ClientHeight()); }

void TForm::SetClientHeight(int height) { SetClientSize(ClientWidth(), height); }

void TForm::SetClientSize(int width, int height)
{
    // Taken before SetBounds, to tell below whether the client area really changed.
    TSize const before { ClientWidth(), ClientHeight() };
    SetBounds(Left(), Top(), std::max(width, 0) + FrameExtent().Width, std::max(height, 0) + FrameExtent().Height);
    if (!FWindow)
        return;
    // While a Resized event is being handled the window already has this size; sending it back
    // would ask for a resize in answer to a resize.
    if (!FResizingFromWindow)
        FWindow->SetClientSize(ClientWidth(), ClientHeight());
    // The buffer may be new memory of the new size, holding nothing yet: all of it is painted again.
    AttachFrameBuffer();
    if (before.Width != ClientWidth() || before.Height != ClientHeight())
        InvalidateAll();
}

// A detached form falls back on the process-wide application, so one of the two must exist when
// this is called.
TApplication& TForm::OwningApplication() const { return FApplication ? *FApplication : *Application; }

void TForm::CreateNativeWindow()
{
    TApplication* application = &OwningApplication();
    TWindowParams params;
    params.Caption = FCaption;
    params.Left = Left();
    params.Top = Top();
    params.ClientWidth = ClientWidth();
    params.ClientHeight = ClientHeight();
    params.Sizeable = FBorderStyle == bsSizeable || FBorderStyle == bsSizeToolWin;
    params.Dialog = FBorderStyle == bsDialog;
    params.Centered = FPosition == poScreenCenter;
    params.Popup = FPopupKind;
    // WindowId is 0 until the main form has a window; then no owner is named.
    if (TForm* main = application->MainForm(); main && main != this && main->WindowId())
        params.OwnerWindowId = main->WindowId();
    // WindowSystem raises Exception when no window system is installed and there is no factory;
    // FWindow then stays empty.
    FWindow = application->WindowSystem().CreateNativeWindow(params);
    AttachFrameBuffer();
}

void TForm::Show()
{
    // Comes before any change of state, so a form whose window cannot be made is not marked
    // visible. After Hide the old window is still there and is used again.
    if (!FWindow)
        CreateNativeWindow();
    SetConcealed(false);
    SetVisible(true);
    InvalidateAll();
    FWindow->Show();
    // With no active control, SelectNext(true) picks the first tab stop; a focus chosen earlier is
    // kept.
    if (!FActiveControl)
        SelectNext(true);
}

void TForm::Hide()
{
    SetVisible(false);
    if (FWindow)
        FWindow->Hide();
    // A hidden form must not go on directing mouse events to the control that was pressed.
    FCapture = nullptr;
}

void TForm::Close()
{
    bool canClose = true;
    // The handler vetoes the close by setting canClose to false; OnClose is then not called.
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    if (!canClose)
        return;
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == TCloseAction::caNone)
        return;
    // A modal form only records its result here, which ends RunModal's loop. A result that is
    // already set is kept, so a button's answer is not replaced by the close.
    if (FModal) {
        if (FModalResult == 0)
            FModalResult = FCloseModalResult;
        return; // the modal loop hides the form
    }
    // For a form that is not modal, closing hides it and does not destroy it; closing the main
    // form also ends the message loop.
    Hide();
    if (FApplication && FApplication->MainForm() == this)
        FApplication->Terminate();
}

int TForm::ShowModal()
{
    TApplication* application = &OwningApplication();
    // Cleared first: RunModal loops only while the result is 0, so one left from an earlier
    // showing would end it at once.
    FModalResult = 0;
    FModal = true;
    application->BeginModal({}, *this);
    // The destructor undoes the modal state on a normal return and also when Show, ModalShown or
    // the loop throws; otherwise the other forms would stay blocked.
    struct TModalScope {
        TForm& Form;
        TApplication& Owner;
        ~TModalScope()
        {
            Owner.EndModal({}, Form);
            Form.FModal = false;
            Form.Hide();
        }
    } scope { *this, *application };
    Show();
    ModalShown();
    application->RunModal({}, *this);
    // Still 0 when the application terminated before an answer was given.
    return FModalResult;
}

void TForm::SetActiveControl(TWinControl* control)
{
    if (control == FActiveControl)
        return;
    // A control of another form, or one that cannot take the focus, is refused without a word and
    // the focus stays where it was; nullptr is accepted and clears it.
    if (control && (GetParentForm(control) != this || !control->CanFocus()))
        return;
    TWinControl* previous = FActiveControl;
    // Changed before either control is told, so both see the new focus if they ask for it.
    FActiveControl = control;
    if (previous)
        previous->FocusChanged();
    if (control)
        control->FocusChanged();
}

void TForm::SelectNext(bool forward)
{
    std::vector<TWinControl*> stops;
    CollectTabStops(*this, stops);
    if (stops.empty())
        return;
    auto current = std::find(stops.begin(), stops.end(), FActiveControl);
    std::size_t index = 0;
    if (current != stops.end()) {
        auto position = static_cast<std::size_t>(current - stops.begin());
        // Wraps at both ends. With three stops, forward from 2 gives 3 % 3 = 0 and backward from 0
        // gives (0 + 3 - 1) % 3 = 2; adding the size keeps the unsigned value from going below
        // zero.
        index = forward ? (position + 1) % stops.size() : (position + stops.size() - 1) % stops.size();
    } else if (!forward) {
        // Nothing is focused yet: going backward starts at the last stop, going forward at index
        // 0.
        index = stops.size() - 1;
    }
    SetActiveControl(stops[index]);
}

// Before there is a window, the designed position stands in for the client area's origin.
TPoint TForm::ScreenOrigin() const { return FWindow ? FWindow->ClientOrigin() : TPoint { Left(), Top() }; }

void TForm::SetPointerGrab(bool grab)
{
    if (FWindow)
        FWindow->SetPointerGrab(grab);
}

void TForm::MoveTo(TPoint screenPoint)
{
    SetBounds(screenPoint.X, screenPoint.Y, Width(), Height());
    if (FWindow)
        FWindow->SetPosition(screenPoint.X, screenPoint.Y);
}

// 0 means no window; TApplication::FindForm matches no form to it.
int TForm::WindowId() const { return FWindow ? FWindow->Id() : 0; }

void TForm::InvalidateAll() { InvalidateTree(*this); }

void TForm::CursorChanged(TBadge<TControl>, TControl* control)
{
    // Only the shape under the pointer can have changed what is shown.
    TApplication* application = FApplication ? FApplication : Application;
    // Contains, not equality: the pointer may rest on a control inside the one whose cursor
    // changed.
    if (application && control->Contains(application->ControlUnderPointer()))
        application->UpdateCursor();
}

void TForm::ControlRemoved(TBadge<TWinControl>, TControl* control)
{
    // The application holds its own pointer to the control under the mouse, and the hint
    // controller is told as well.
    if (TApplication* application = FApplication ? FApplication : Application)
        application->ControlGone({}, control);
    if (FCapture == control)
        FCapture = nullptr;
    if (FActiveControl == control)
        FActiveControl = nullptr;
    // A window leaving with the focused control or the capture inside it takes them along.
    if (auto* window = dynamic_cast<TWinControl*>(control)) {
        if (window->Contains(FActiveControl))
            FActiveControl = nullptr;
        if (window->Contains(FCapture))
            FCapture = nullptr;
    }
}

void TForm::HandleWindowEvent(TBadge<TApplication>, TWindowEvent const& event)
{
    switch (event.Kind) {
    case TWindowEventKind::MouseDown:
    case TWindowEventKind::MouseUp:
    case TWindowEventKind::MouseMove:
        HandleMouse(event);
        break;
    case TWindowEventKind::MouseLeave:
        // While a control holds the capture the pointer still counts as being on it, even outside
        // the window.
        if (!FCapture)
            OwningApplication().PointerOver({}, nullptr, {});
        break;
    case TWindowEventKind::KeyDown:
        HandleKeyDown(event.Key, event.Shift);
        break;
    case TWindowEventKind::KeyUp:
        HandleKeyUp(event.Key, event.Shift);
        break;
    case TWindowEventKind::CloseRequest:
        Close();
        break;
    case TWindowEventKind::Resized: {
        // Tells SetClientSize that the size comes from the window; the flag returns to its old
        // value at the end of this block.
        TTemporaryChange resizing(FResizingFromWindow, true);
        SetClientSize(event.Width, event.Height);
        break;
    }
    case TWindowEventKind::Exposed:
        // Painting must be allowed again before the repaint, since UpdateWindow skips a concealed
        // form.
        SetConcealed(false);
        InvalidateAll();
        break;
    case TWindowEventKind::Concealed:
        // Timers keep ticking; nothing is painted until the window is exposed again and repainted whole.
        SetConcealed(true);
        break;
    // TApplication::DispatchEvent handles Quit itself and sends it to no form.
    case TWindowEventKind::Quit:
        break;
    }
}

void TForm::HandleMouse(TWindowEvent const& event)
{
    TPoint point { event.X, event.Y };
    // A control holding the capture gets the event wherever the pointer is, so a drag that leaves
    // it still reaches it, possibly with coordinates that are negative or beyond its size.
    TControl* target = FCapture ? FCapture : ControlAtPos(point);
    TPoint origin = target->ClientOrigin();
    // Handlers get coordinates relative to the control: a press at (110, 45) on a control whose
    // origin is (100, 40) arrives as (10, 5).
    int x = point.X - origin.X;
    int y = point.Y - origin.Y;
    TShiftState shift = event.Shift;
    TPoint const onScreen = ScreenOrigin();
    // Done before the drag code, so the cursor and the hints follow the pointer even for events a
    // drag takes.
    OwningApplication().PointerOver({}, target, { onScreen.X + point.X, onScreen.Y + point.Y });
    // A drag sees the event first; what it takes does not reach the control's own mouse handlers.
    switch (event.Kind) {
    case TWindowEventKind::MouseDown:
        if (DragPointerDown(point))
            return;
        break;
    case TWindowEventKind::MouseUp:
        if (DragPointerUp(point)) {
            // The code that normally ends the capture on a release is skipped by this return.
            FCapture = nullptr;
            return;
        }
        break;
    default:
        if (DragPointerMove(point))
            return;
        break;
    }
    switch (event.Kind) {
    case TWindowEventKind::MouseDown: {
        bool const doublePress = event.Clicks >= 2 && target->ControlStyle().Contains(csDoubleClicks);
        if (doublePress)
            shift.Include(ssDouble);
        // Only the left button double-clicks: a right or middle double press reaches MouseDown alone.
        if (doublePress && event.Button == mbLeft) {
            target->DblClick();
            // The handler may have closed the form or removed the control.
            if (GetParentForm(target) != this)
                return;
        }
        // Set before MouseDown runs, so a handler that hides the form or removes the control
        // clears the capture; setting it afterwards would bring it back.
        if (target->ControlStyle().Contains(csCaptureMouse))
            FCapture = target;
        target->MouseDown(event.Button, shift, x, y);
        break;
    }
    case TWindowEventKind::MouseUp:
        // Released before the handler runs, so MouseUp may open another window or start a new
        // capture.
        FCapture = nullptr;
        target->MouseUp(event.Button, shift, x, y);
        // The menu comes after MouseUp, and only if that handler left the control on this form.
        if (event.Button == mbRight && GetParentForm(target) == this)
            OpenPopupMenuOf(target, { onScreen.X + point.X, onScreen.Y + point.Y }, true);
        break;
    default:
        target->MouseMove(shift, x, y);
        break;
    }
}

bool TForm::HandleDialogKey(int code, TShiftState shift)
{
    bool const plain = !shift.Contains(ssAlt) && !shift.Contains(ssCtrl);
    if (code == VK_TAB && plain) {
        SelectNext(!shift.Contains(ssShift));
        return true;
    }
    if (code == VK_ESCAPE && plain) {
        // Without a usable cancel button Escape is not consumed here and goes on to the focused
        // control as an ordinary key.
        if (TButton* cancel = FindCancelButtonIn(*this)) {
            cancel->Click();
            return true;
        }
    }
    return false;
}

// Offers the key to one taker after another: a drag, the dialog keys, the form's preview, the
// focused control, the popup menu key, the typed character and last the accelerators. The first
// that consumes it ends the chain.
void TForm::HandleKeyDown(int code, TShiftState shift)
{
    if (code == VK_ESCAPE && DragEscape())
        return;
    if (HandleDialogKey(code, shift))
        return;
    // A handler may move the focus or remove the control: the receiver is looked up at each step.
    auto receiver = [this]() -> TWinControl* { return FActiveControl ? FActiveControl : this; };
    // Handlers take the key by reference and consume it by setting it to 0. Another value set by
    // the preview reaches the focused control's KeyDown, but the later steps use the original
    // code.
    Word key = static_cast<Word>(code);
    // Skipped when the form itself is the receiver, which would otherwise get the same key twice.
    if (FKeyPreview && receiver() != this) {
        TWinControl::KeyDown(key, shift);
        if (key == 0)
            return;
    }
    receiver()->KeyDown(key, shift);
    if (key == 0)
        return;
    bool const plain = !shift.Contains(ssAlt) && !shift.Contains(ssCtrl);
    // F10 must come with Shift and nothing else in the state: the comparison is with the whole
    // set.
    bool const menuKey = (code == VK_APPS && plain) || (code == VK_F10 && shift == TShiftState { ssShift });
    if (menuKey) {
        TControl* control = receiver();
        TPoint const origin = control->ClientOrigin();
        TPoint const onScreen = ScreenOrigin();
        // Opens at the control's top left corner, as there is no pointer position to use. When no
        // menu is found the key goes on to the steps below.
        if (OpenPopupMenuOf(control, { onScreen.X + origin.X, onScreen.Y + origin.Y }, false))
            return;
    }
    if (std::optional<char> typed = TypedCharacter(code, shift)) {
        char character = *typed;
        if (FKeyPreview && receiver() != this)
            TWinControl::DoKeyPress(character);
        // The preview may have set the character to 0, which keeps it from the focused control; a
        // 0 from either handler also stops the accelerator search below.
        if (character != 0)
            receiver()->DoKeyPress(character);
        if (character == 0)
            return;
    }
    // Alt+letter, and the letter alone as in a dialog (the platform has no text controls that
    // would want the letter for themselves).
    if (IsAcceleratorKey(code) && !shift.Contains(ssCtrl)) {
        if (TControl* control = FindAccelerator(code))
            control->AcceleratorPressed();
    }
}

void TForm::HandleKeyUp(int code, TShiftState shift)
{
    Word key = static_cast<Word>(code);
    if (FKeyPreview && FActiveControl) {
        TWinControl::KeyUp(key, shift);
        if (key == 0)
            return;
    }
    (FActiveControl ? FActiveControl : this)->KeyUp(key, shift);
}

void TForm::ShowDragCursor(std::optional<TCursor> cursor) { OwningApplication().SetDragCursor(cursor); }

// Finds the form whose client area holds a point given in this form's client coordinates, and
// rewrites the point in the found form's coordinates. When no other form matches, this form is
// returned and the point is unchanged.
TCustomForm& TForm::FormUnder(TPoint& point)
{
    if (ClientRect().Contains(point) || !FWindow)
        return *this;
    TPoint const origin = FWindow->ClientOrigin();
    TPoint const onScreen { origin.X + point.X, origin.Y + point.Y };
    // The later windows first: they were opened over the earlier ones.
    std::vector<TForm*> const& forms = OwningApplication().Forms();
    for (auto form = forms.rbegin(); form != forms.rend(); ++form) {
        if (*form == this || !(*form)->WindowShown() || (*form)->Concealed())
            continue;
        TPoint const other = (*form)->FWindow->ClientOrigin();
        // With this window at (100, 100), the point (500, 20) is (600, 120) on the screen; in a
        // window at (550, 100) that is (50, 20).
        TPoint const inside { onScreen.X - other.X, onScreen.Y - other.Y };
        if ((*form)->ClientRect().Contains(inside)) {
            point = inside;
            return **form;
        }
    }
    return *this;
}

// Climbs from the control through its parents to the nearest one with a popup menu, and returns
// whether a menu was opened.
bool TForm::OpenPopupMenuOf(TControl* control, TPoint screenPoint, bool byMouse)
{
    for (TControl* owner = control; owner; owner = owner->Parent()) {
        TPopupMenu* menu = owner->PopupMenu();
        if (!menu)
            continue;
        // The nearest menu decides: with AutoPopup off a right click opens nothing, and the
        // parents' menus are not tried. The keyboard ignores AutoPopup.
        if (byMouse && !menu->AutoPopup())
            return false;
        // Set before Popup, so the menu already knows which control it was opened for; that is the
        // menu's owner, which may be a parent of the control clicked.
        menu->SetPopupComponent(owner);
        menu->Popup(screenPoint.X, screenPoint.Y);
        return true;
    }
    return false;
}

TControl* TForm::FindAccelerator(int key) { return FindAcceleratorIn(*this, key); }

VORK_HOT_PATH void TForm::UpdateWindow()
{
    // Nothing is lost by skipping a form here: Show and the Exposed event both invalidate the
    // whole form.
    if (!WindowShown() || Concealed())
        return;
    Update();
    // Only the parts that changed are presented, each on its own: the union of far-apart parts (a
    // banner at the top, one at the bottom) would send the window's whole middle every turn.
    TDisjointRectSet changed = TakeChangedRegion();
    // The frame buffer covers the client area only, so changes outside it cannot be presented.
    changed.Intersect(ClientRect());
    if (changed.IsEmpty())
        return;
    FWindow->PresentRects(changed.Rects());
    TraceFramePresented(FWindow.get());
}

TSurface const& TForm::Frame() const { return Surface(); }

// Must be repeated after each resize of the window, which may have replaced the buffer's memory;
// without a window it detaches the surface.
void TForm::AttachFrameBuffer() { SetFrameBuffer(FWindow ? &FWindow->FrameBuffer() : nullptr); }

void TForm::GetChildren(std::function<void(TComponent*)> const& visit) const
{
    TCustomForm::GetChildren(visit);
    // Popup menus are components the form owns, not controls placed on it, so they are added here;
    // other owned components are not.
    for (TComponent* component : Components()) {
        if (dynamic_cast<TPopupMenu*>(component))
            visit(component);
    }
}

void TForm::DefineProperties(TPropertyList& list) const
{
    list.Value<TControl>("Left", &TControl::Left, &TControl::SetLeft, CoordinateRange);
    list.Value<TControl>("Top", &TControl::Top, &TControl::SetTop, CoordinateRange);
    // The client size is published instead of Width and Height, so a stored layout does not depend
    // on the size of the frame.
    list.Value<TForm>("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth, SizeRange);
    list.Value<TForm>("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight, SizeRange);
    list.Object<TForm>("HorzScrollBar", [](TForm& form) -> TControlScrollBar& { return form.HorzScrollBar(); });
    list.Object<TForm>("VertScrollBar", [](TForm& form) -> TControlScrollBar& { return form.VertScrollBar(); });
    list.Value<TForm>("BorderIcons", &TForm::BorderIcons, &TForm::SetBorderIcons,
        TDefault { TBorderIcons { biSystemMenu, biMinimize, biMaximize } });
    // May be applied after the client size: SetBorderStyle keeps the client area and changes the
    // outer bounds.
    list.Value<TForm>("BorderStyle", &TForm::BorderStyle, &TForm::SetBorderStyle, TDefault { bsSizeable });
    list.Value<TForm>("Caption", &TForm::Caption, &TForm::SetCaption);
    PublishColor(list);
    PublishFont(list);
    list.Value<TForm>("KeyPreview", &TForm::KeyPreview, &TForm::SetKeyPreview, TDefault { false });
    list.Value<TForm>("Position", &TForm::Position, &TForm::SetPosition, TDefault { poDesigned });
    PublishShowHint(list);
    list.Value<TForm>("PixelsPerInch", &TForm::PixelsPerInch, &TForm::SetPixelsPerInch, TRange { 1, SizeRange.Max });
    list.Value<TForm>("TextHeight", &TForm::TextHeight, &TForm::SetTextHeight, SizeRange);
    // The default matches the constructor's SetVisible(false); the two must change together.
    list.Value<TControl>("Visible", &TControl::Visible, &TControl::SetVisible, TDefault { false });
    PublishTag(list);
    // The events in the classic form's order: by name.
    list.Event<TControl>("OnClick", &TControl::OnClick);
    list.Event<TControl>("OnDblClick", &TControl::OnDblClick);
    list.Event<TControl>("OnDragDrop", &TControl::OnDragDrop);
    list.Event<TControl>("OnDragOver", &TControl::OnDragOver);
    PublishKeyEvents(list);
    PublishMouseEvents(list);
}

} // namespace vork
