#pragma once

#include "platform/controls/WinControl.h"
#include "platform/core/Badge.h"
#include "platform/core/Cursor.h"

#include "platform/core/Export.h"
#include <optional>

namespace VORK_API vork {

// The top-level window as the controls see it: the window that holds them, keeps their focus and
// takes a button's modal result. TForm (platform/forms) is the one kind there is; controls reach
// the form that holds them only through this, so the control floor stays below the forms and the
// application.
class TCustomForm : public TWinControl {
public:
    using TWinControl::TWinControl;

    // The focused control, or nullptr. Setting it (a control of this form that can take the focus)
    // moves the focus there.
    [[nodiscard]] virtual TWinControl* ActiveControl() const = 0;
    virtual void SetActiveControl(TWinControl* control) = 0;
    // The answer of a modal form (0: none yet); a button with a ModalResult sets it when clicked.
    virtual void SetModalResult(int result) = 0;
    // Called by a window of this form when a control leaves it: drops the focus and the mouse
    // capture that the control (or a control inside it) held.
    virtual void ControlRemoved(TBadge<TWinControl>, TControl* control) = 0;
    // Called by a control of this form whose Cursor changed: the pointer resting on it takes the
    // new shape at once. Default: nothing.
    virtual void CursorChanged(TBadge<TControl>, TControl* control) { (void)control; }

protected:
    // The drag of a control (TControl::BeginDrag) hears the pointer and Escape of every form through
    // these, which the form calls for its window's input before its controls see it (positions in
    // the form's client coordinates); each returns true when the drag took the event.
    bool DragPointerDown(TPoint point);
    bool DragPointerMove(TPoint point);
    bool DragPointerUp(TPoint point);
    bool DragEscape();
    // The pointer's shape while a drag runs (nothing: the drag is over). Default: nothing.
    virtual void ShowDragCursor(std::optional<TCursor> cursor) { (void)cursor; }
    // The form whose client area holds `point` (in this form's client coordinates, changed to the
    // returned form's): this one when the point is inside it, else the program's window under it
    // (the pointer held down stays with the window it was pressed in, as the window system reports
    // it). Default: this form.
    [[nodiscard]] virtual TCustomForm& FormUnder(TPoint& point) { return (void)point, *this; }
    // A drag that began took the pointer from the control that held the mouse capture. Default: nothing.
    virtual void MouseCaptureTaken() { }

private:
    friend class TDragSession;
};

// The top-level window that holds `control` (the control itself when it is one), or nullptr.
[[nodiscard]] TCustomForm* GetParentCustomForm(TControl const* control);

} // namespace vork
