#include "platform/controls/internal/DragSession.h"

#include "platform/controls/Control.h"
#include "platform/controls/CustomForm.h"

#include <cstdlib>

namespace vork {

TDragSession& TDragSession::Current()
{
    static TDragSession session;
    return session;
}

void TDragSession::Begin(TControl& source, bool immediate, int threshold)
{
    if (FSource)
        return;
    FSource = &source;
    FThreshold = threshold < 0 ? TControl::DragThreshold : threshold;
    // The drag starts where the pointer is now, over the source's own form when no form has said yet.
    if (!FForm)
        FForm = GetParentCustomForm(&source);
    FStart = FPointer;
    if (immediate)
        BeginNow();
}

void TDragSession::End(TControl const& source, bool drop)
{
    if (FSource != &source)
        return;
    if (FBegun)
        Finish(drop);
    else
        Reset();
}

bool TDragSession::PointerDown(TCustomForm& form, TPoint point)
{
    FForm = &form;
    FPointer = point;
    // Another button pressed while the drag runs belongs to the drag.
    return FBegun;
}

bool TDragSession::PointerMove(TCustomForm& form, TPoint point)
{
    FForm = &form;
    FPointer = point;
    if (!FSource)
        return false;
    if (!FBegun) {
        if (std::abs(point.X - FStart.X) < FThreshold && std::abs(point.Y - FStart.Y) < FThreshold)
            return false;
        BeginNow();
        return true;
    }
    Over(form, point);
    return true;
}

bool TDragSession::PointerUp(TCustomForm& form, TPoint point)
{
    FForm = &form;
    FPointer = point;
    if (!FSource)
        return false;
    if (!FBegun) {
        // Released before the threshold: no drag happened, the press is an ordinary click.
        Reset();
        return false;
    }
    Over(form, point);
    Finish(true);
    return true;
}

bool TDragSession::Escape()
{
    if (!FSource)
        return false;
    bool const begun = FBegun;
    End(*FSource, false);
    return begun;
}

void TDragSession::ControlGone(TControl const& control)
{
    if (FEnding == &control)
        FEnding = nullptr;
    if (FForm == &control)
        FForm = nullptr;
    if (FSource == &control) {
        // The source's own events cannot be called any more; the target only hears that the drag left.
        FSource = nullptr;
        Leave();
        Reset();
        return;
    }
    if (FTarget && control.Contains(FTarget)) {
        FTarget = nullptr;
        FAccepted = false;
        ShowCursor();
    }
}

void TDragSession::BeginNow()
{
    FBegun = true;
    FSource->FClicked = false;
    if (TCustomForm* sourceForm = GetParentCustomForm(FSource))
        sourceForm->MouseCaptureTaken();
    FSource->DoStartDrag();
    // The handler may have ended the drag or destroyed the source.
    if (FBegun && FForm)
        Over(*FForm, FPointer);
}

void TDragSession::Over(TCustomForm& reporting, TPoint point)
{
    TCustomForm& form = reporting.FormUnder(point);
    TControl* target = form.ClientRect().Contains(point) ? form.ControlAtPos(point) : nullptr;
    if (target != FTarget)
        Leave();
    if (target) {
        TPoint const origin = target->ClientOrigin();
        FTargetPoint = { point.X - origin.X, point.Y - origin.Y };
        TDragState const state = target == FTarget ? dsDragMove : dsDragEnter;
        FTarget = target;
        bool accept = false;
        target->DragOver(FSource, FTargetPoint.X, FTargetPoint.Y, state, accept);
        // The handler may have ended the drag or the target may be gone.
        if (FTarget == target)
            FAccepted = accept;
    }
    ShowCursor();
}

void TDragSession::Leave()
{
    TControl* left = FTarget;
    FTarget = nullptr;
    FAccepted = false;
    if (left) {
        bool ignored = false;
        left->DragOver(FSource, FTargetPoint.X, FTargetPoint.Y, dsDragLeave, ignored);
    }
}

void TDragSession::Finish(bool drop)
{
    TControl* source = FSource;
    TControl* target = drop && FAccepted ? FTarget : nullptr;
    TPoint const at = target ? FTargetPoint : TPoint {};
    Leave();
    Reset();
    // The drop's handler may destroy the source (ControlGone then clears FEnding).
    FEnding = source;
    if (target)
        target->DragDrop(source, at.X, at.Y);
    if (FEnding)
        FEnding->DoEndDrag(target, at.X, at.Y);
    FEnding = nullptr;
}

void TDragSession::Reset()
{
    bool const wasBegun = FBegun;
    FSource = nullptr;
    FBegun = false;
    FTarget = nullptr;
    FAccepted = false;
    if (wasBegun)
        ShowCursor();
}

void TDragSession::ShowCursor()
{
    if (!FForm)
        return;
    if (!FBegun)
        FForm->ShowDragCursor(std::nullopt);
    else
        FForm->ShowDragCursor(FAccepted ? FSource->DragCursor() : crNoDrop);
}

} // namespace vork
