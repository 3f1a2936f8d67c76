#pragma once

#include "platform/draw/Rect.h"
#include "platform/timers/Timer.h"

#include <memory>

namespace vork {

class TApplication;
class TControl;
class THintWindow;

// When the application's hint window opens, where, and when it closes (TApplication's hint
// settings say what the user sees). Two timers on the application's clock: the rest before a hint
// opens and the time it stays open.
class THintController {
public:
    explicit THintController(TApplication& application);
    ~THintController(); // closes and destroys the hint window
    THintController(THintController const&) = delete;
    THintController& operator=(THintController const&) = delete;

    // The pointer is on `control` (nullptr: on none), at `screenPoint`.
    void PointerMoved(TControl* control, TPoint screenPoint);
    // A press or a key: the hint closes and the control shows none until the pointer moves on.
    void Cancel();
    // `control` goes away (with whatever lies inside it).
    void ControlGone(TControl* control);
    [[nodiscard]] THintWindow* ShownWindow() const;

    // Where a hint window of `size` opens for the pointer at `pointer`: its top-left corner a pointer's
    // height below the tip, moved left and above the pointer where the work area ends.
    [[nodiscard]] static TRect HintPlace(TPoint pointer, TSize size, TRect const& workArea);

private:
    [[nodiscard]] bool HintShows(TControl const* control) const;
    void Show();
    void Hide();
    void PauseElapsed();

    TApplication& FApplication;
    TTimer FPause { nullptr };
    TTimer FHidePause { nullptr };
    std::unique_ptr<THintWindow> FWindow;
    TControl* FControl { nullptr };
    TPoint FPointer;
};

} // namespace vork
