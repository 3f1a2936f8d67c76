#pragma once

#include "platform/controls/BorderStyle.h"
#include "platform/controls/ControlScrollBar.h"
#include "platform/controls/CustomForm.h"
#include "platform/core/Badge.h"
#include "platform/core/Export.h"
#include "platform/system/WindowSystem.h"

#include <functional>
#include <memory>
#include <string>

namespace VORK_API vork {

class TApplication;
class TNativeWindow;
struct TWindowEvent;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };
using enum TCloseAction;
using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& canClose)>;

enum class TPosition { poDesigned, poScreenCenter };
using enum TPosition;
std::span<char const* const> EnumNames(TPosition);

// A top-level window. Left and Top place it on the screen; Width and Height are its outer size
// (client area plus frame), ClientWidth and ClientHeight the area its surface covers. It registers
// itself with the application that exists when it is created, gets a native window when first shown,
// and from then on its controls paint straight into the native window's frame buffer, of which it
// presents the changed parts. While the window system says no one can see the window (minimised,
// hidden, covered) nothing is painted or presented; when it is exposed again all of it is repainted.
// Closing the main form terminates the application. New forms are hidden, clBtnFace, with their
// own font (ParentFont False), a sizeable frame and the system menu, minimise and maximise boxes.
class TForm : public TCustomForm {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    [[nodiscard]] std::string const& Caption() const { return FCaption; }
    void SetCaption(std::string caption);

    [[nodiscard]] TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle style); // keeps the client size
    [[nodiscard]] TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons icons) { FBorderIcons = icons; }
    [[nodiscard]] TPosition Position() const { return FPosition; }
    void SetPosition(TPosition position) { FPosition = position; }

    [[nodiscard]] int ClientWidth() const override;
    [[nodiscard]] int ClientHeight() const override;
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    void SetClientSize(int width, int height);

    [[nodiscard]] TControlScrollBar& HorzScrollBar() { return FHorzScrollBar; }
    [[nodiscard]] TControlScrollBar& VertScrollBar() { return FVertScrollBar; }
    [[nodiscard]] int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int pixelsPerInch) { FPixelsPerInch = pixelsPerInch; }
    [[nodiscard]] int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int textHeight) { FTextHeight = textHeight; }

    // Shows the window (creating its native window on first use) and paints it at the next turn of the loop.
    void Show();
    void Hide();
    // Asks OnCloseQuery, then OnClose (action caHide by default; caNone keeps the window open); hides
    // the window; closing the main form terminates the application, closing a modal form ends its
    // modal loop. Also the close box, Alt+F4 and the window manager's close request.
    void Close();
    // Shows the form modally: the loop runs until ModalResult is set (a button sets it, Close sets
    // the close result); returns it.
    int ShowModal();
    [[nodiscard]] int ModalResult() const { return FModalResult; }
    void SetModalResult(int result) override { FModalResult = result; }
    [[nodiscard]] bool IsModal() const { return FModal; }

    // The focused control, or nullptr. Setting it (a control of this form that can take the focus)
    // moves the focus there.
    [[nodiscard]] TWinControl* ActiveControl() const override { return FActiveControl; }
    void SetActiveControl(TWinControl* control) override;
    // Moves the focus to the next (or previous) control that can take it, in tab order.
    void SelectNext(bool forward);

    // Keys. A key pressed goes, in this order: to a drag in progress (Escape cancels it); to the
    // form's dialog keys (Tab moves the focus, Escape clicks the Cancel button); with KeyPreview, to
    // the form's OnKeyDown; to the focused control (the form itself when none has the focus); then,
    // when the key types a character, the same two for OnKeyPress; last to the accelerators
    // (Alt+letter, or the letter alone). A handler that sets the key (or the character) to 0 stops it
    // there. A key released goes to the form's OnKeyUp with KeyPreview, then to the focused control.
    [[nodiscard]] bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool keyPreview) { FKeyPreview = keyPreview; }

    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    // Where the client area's top-left corner is on the screen ((Left, Top) before the window exists).
    [[nodiscard]] TPoint ScreenOrigin() const;
    // While grabbed, every press, release and move of the pointer comes to this form's window,
    // wherever the pointer is (an open menu's); nothing before the window exists.
    void SetPointerGrab(bool grab);
    [[nodiscard]] int WindowId() const; // 0 without a native window
    // The window system's window, once the form has been shown; nullptr before.
    [[nodiscard]] TNativeWindow* NativeWindow() const { return FWindow.get(); }
    [[nodiscard]] bool WindowShown() const { return FWindow && Visible(); }

    // Called by the application for an event of this form's window.
    void HandleWindowEvent(TBadge<TApplication>, TWindowEvent const& event);
    // Paints what is invalid and presents what changed (nothing while the form is hidden or concealed).
    void UpdateWindow();
    // The client area's pixels: the native window's frame buffer once there is one.
    [[nodiscard]] TSurface const& Frame() const;
    // Whether the window system said that no one can see the window (until it is exposed again).
    [[nodiscard]] bool Concealed() const { return TWinControl::Concealed(); }
    // Marks the form and every child window for a complete repaint.
    void InvalidateAll();

    void ControlRemoved(TBadge<TWinControl>, TControl* control) override;
    void CursorChanged(TBadge<TControl>, TControl* control) override;
    // Called by an application that goes away before this form.
    void DetachFromApplication(TBadge<TApplication>);

    // Left, Top, ClientWidth, ClientHeight, HorzScrollBar, VertScrollBar, BorderIcons, BorderStyle,
    // Caption, Color, Font, KeyPreview, Position, ShowHint, PixelsPerInch, TextHeight, Visible (a form's Visible
    // is its own), Tag, and the events OnClick, OnDblClick, OnDragDrop, OnDragOver, OnKeyDown,
    // OnKeyPress, OnKeyUp, OnMouseDown, OnMouseMove, OnMouseUp.
    void DefineProperties(TPropertyList&) const override;
    // Its controls, then the components it owns that stand on no parent (popup menus).
    void GetChildren(std::function<void(TComponent*)> const& visit) const override;

protected:
    void ShowDragCursor(std::optional<TCursor> cursor) override;
    void MouseCaptureTaken() override { FCapture = nullptr; }
    [[nodiscard]] TCustomForm& FormUnder(TPoint& point) override;

    // Called by ShowModal once the form is shown, before its modal loop runs.
    virtual void ModalShown() { }

    // The modal result that Close gives a modal form (IDCANCEL unless a derived form says otherwise).
    int FCloseModalResult { 2 };
    // Moves a popup's window to `screenPoint` (its client area's corner), Left and Top with it.
    void MoveTo(TPoint screenPoint);
    // A hint or menu window's kind, set by its constructor: its native window is then a popup.
    TPopupKind FPopupKind { TPopupKind::pkNone };

private:
    void HandleMouse(TWindowEvent const& event);
    void HandleKeyDown(int code, TShiftState shift);
    void HandleKeyUp(int code, TShiftState shift);
    // Tab and Escape as a dialog has them; true when taken.
    bool HandleDialogKey(int code, TShiftState shift);
    // Opens the popup menu of `control` or of its nearest parent with one (a right-button release
    // only when the menu pops up by itself); false when there is none to open.
    bool OpenPopupMenuOf(TControl* control, TPoint screenPoint, bool byMouse);
    [[nodiscard]] TControl* FindAccelerator(int key);
    [[nodiscard]] TSize FrameExtent() const;
    void CreateNativeWindow();
    void AttachFrameBuffer();
    // The application the form was created by, else the process-wide one.
    [[nodiscard]] TApplication& OwningApplication() const;

    std::string FCaption;
    TFormBorderStyle FBorderStyle { bsSizeable };
    TBorderIcons FBorderIcons { biSystemMenu, biMinimize, biMaximize };
    TPosition FPosition { poDesigned };
    TControlScrollBar FHorzScrollBar;
    TControlScrollBar FVertScrollBar;
    int FPixelsPerInch { 96 };
    int FTextHeight { 13 };
    TApplication* FApplication { nullptr };
    std::unique_ptr<TNativeWindow> FWindow;
    TWinControl* FActiveControl { nullptr };
    TControl* FCapture { nullptr };
    int FModalResult { 0 };
    bool FModal { false };
    bool FKeyPreview { false };
    bool FResizingFromWindow { false };
};

// The form (top-level window) that holds `control` (the control itself when it is a form), or nullptr.
[[nodiscard]] TForm* GetParentForm(TControl const* control);

} // namespace vork
