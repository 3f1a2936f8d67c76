#pragma once

#include "platform/system/WindowSystem.h"

#include <cstdint>
#include <optional>

namespace vork {

// The window system of a web page (WebPage.js is its page side).
//
// Implements: windows as canvases placed where a desktop would place them (centred ones in the
// middle of the page's view), stacked in the order shown, a shown modal box blocking the mouse to
// the windows under it; mouse buttons with the browser's double-click timing, motion, keys (by
// physical key) with Shift, Ctrl and Alt; keys go to the window clicked or shown last (a popup or
// hint of another window leaves them with it); a hidden page conceals every window (its timers
// then wake together every ten seconds) and showing it again exposes them; the information tone
// through Web Audio; the device pixel ratio, rounded down, as the scale. The idle wait sleeps in
// the browser's event loop (Asyncify) until input arrives or the deadline's millisecond, so the
// message loop and its nested modal loops run as on a desktop. Hints and popup menus are canvases
// at their place on the page (the page's view is the screen and its work area); an open menu
// takes every press, move and release on the page. The pointer's shapes are CSS cursors. Does
// not: close boxes, moving or resizing windows by hand, the mouse wheel.
//
// The clock is performance.now() since the system started or, when the page asks for it, a
// virtual clock: it moves only up to the time the page gives (Module.vork.advanceTo), straight to
// each deadline on the way, and the page can learn when everything due by then has been presented.
class TWebWindowSystem : public TWindowSystem {
public:
    TWebWindowSystem();

    std::unique_ptr<TNativeWindow> CreateNativeWindow(TWindowParams const& params) override;
    [[nodiscard]] std::uint64_t NowMilliseconds() const override;
    std::optional<TWindowEvent> WaitEvent(std::optional<std::uint64_t> deadline) override;
    void Beep(unsigned type) override;
    [[nodiscard]] TRect WorkArea() const override;
    void SetCursor(TCursor cursor) override;

private:
    [[nodiscard]] std::optional<TWindowEvent> TakeEvent() const;
    // One sleep until input or `deadline`; false when the deadline had already come.
    bool SleepRealClock(std::optional<std::uint64_t> deadline) const;
    // Moves the virtual clock towards `deadline`, as far as the page allows; false when it got
    // there, true when it slept at the page's limit.
    bool SleepVirtualClock(std::optional<std::uint64_t> deadline);

    bool FVirtual { false };
    std::uint64_t FVirtualNow { 0 };
    double FStart { 0 };
    int FNextWindowId { 1 };
};

} // namespace vork
