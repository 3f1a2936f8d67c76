/*
 * Finds the form at the top of a control's parent chain, and passes each form's pointer and Escape
 * input to the one drag session they share.
 */
#include "platform/controls/CustomForm.h"

#include "platform/controls/internal/DragSession.h"

namespace vork {

TCustomForm* GetParentCustomForm(TControl const* control)
{
    while (control && control->Parent())
        control = control->Parent();
    // Null when `control` is null or its topmost parent is no form.
    return const_cast<TCustomForm*>(dynamic_cast<TCustomForm const*>(control));
}

bool TCustomForm::DragPointerDown(TPoint point) { return TDragSession::Current().PointerDown(*this, point); }

bool TCustomForm::DragPointerMove(TPoint point) { return TDragSession::Current().PointerMove(*this, point); }

bool TCustomForm::DragPointerUp(TPoint point) { return TDragSession::Current().PointerUp(*this, point); }

bool TCustomForm::DragEscape() { return TDragSession::Current().Escape(); }

} // namespace vork
