/*
 * Decides when a hint window opens, where it goes and when it closes. When the pointer reaches
 * another control, the FPause wait starts; once it elapses, Show fills and places the one window
 * kept in FWindow and starts FHidePause, which closes it again. Both timers and the window are
 * reset together through Hide, so no stale wait outlives a change of control.
 */
#include "platform/forms/internal/HintController.h"

#include "platform/controls/Control.h"
#include "platform/forms/Application.h"
#include "platform/forms/HintWindow.h"
#include "platform/system/WindowSystem.h"

#include <algorithm>
#include <string>

namespace vork {

namespace {
// The classic pointer is 32 pixels high with its tip at the top; its arrow fills about 20 of them.
constexpr int PointerHeight = 20;
}

THintController::THintController(TApplication& application)
    : FApplication(application)
{
    FPause.SetEnabled(false);
    FPause.OnTimer = TNotifyEvent([this](TObject*) { PauseElapsed(); });
    FHidePause.SetEnabled(false);
    FHidePause.OnTimer = TNotifyEvent([this](TObject*) { Hide(); });
}

THintController::~THintController() = default;

THintWindow* THintController::ShownWindow() const
{
    return FWindow && FWindow->WindowShown() ? FWindow.get() : nullptr;
}

bool THintController::HintShows(TControl const* control) const
{
    return control && FApplication.ShowHint() && control->ShowHint() && control->Showing()
        && !GetShortHint(control->Hint()).empty();
}

void THintController::PointerMoved(TControl* control, TPoint screenPoint)
{
    FPointer = screenPoint;
    // Moves within one control only update FPointer: the wait is not restarted, and a hint that
    // timed out stays closed until the control changes.
    if (control == FControl)
        return;
    FControl = control;
    // Must be read before Hide, after which ShownWindow returns nullptr.
    bool const wasShown = ShownWindow() != nullptr;
    Hide();
    if (!HintShows(control))
        return;
    // Straight from one hint to the next: no second wait.
    if (wasShown) {
        Show();
        return;
    }
    FPause.SetInterval(FApplication.HintPause());
    FPause.SetEnabled(true);
}

void THintController::Cancel() { Hide(); }

void THintController::ControlGone(TControl* control)
{
    // FControl may be a child of the control that goes, so containment is tested rather than
    // equality.
    if (control && control->Contains(FControl)) {
        Hide();
        FControl = nullptr;
    }
}

void THintController::PauseElapsed()
{
    FPause.SetEnabled(false);
    // Checked again because the hint or ShowHint may have changed during the wait.
    if (HintShows(FControl))
        Show();
}

void THintController::Show()
{
    if (!FWindow)
        FWindow = std::make_unique<THintWindow>(nullptr);
    FWindow->SetColor(FApplication.HintColor());
    std::string const text(GetShortHint(FControl->Hint()));
    TRect const size = FWindow->CalcHintRect(text);
    TRect const place = HintPlace(FPointer, { size.Width(), size.Height() }, FApplication.WindowSystem().WorkArea());
    FWindow->ActivateHint(place, text);
    FHidePause.SetInterval(FApplication.HintHidePause());
    FHidePause.SetEnabled(true);
}

void THintController::Hide()
{
    FPause.SetEnabled(false);
    FHidePause.SetEnabled(false);
    if (ShownWindow())
        FWindow->Hide();
}

TRect THintController::HintPlace(TPoint pointer, TSize size, TRect const& workArea)
{
    int left = pointer.X;
    int top = pointer.Y + PointerHeight;
    if (left + size.Width > workArea.Right)
        left = workArea.Right - size.Width;
    // With a work area ending at 1080, a pointer at 1070 and a height of 19, top is 1090 and
    // becomes 1051.
    if (top + size.Height > workArea.Bottom)
        top = pointer.Y - size.Height; // above the tip instead of over the pointer
    // Clamped last, so a hint larger than the work area keeps its top-left corner visible.
    left = std::max(left, workArea.Left);
    top = std::max(top, workArea.Top);
    return Bounds(left, top, size.Width, size.Height);
}

} // namespace vork
