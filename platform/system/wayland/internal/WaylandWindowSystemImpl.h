#pragma once

#include "platform/system/ConnectionWait.h"
#include "platform/system/wayland/WaylandWindowSystem.h"
#include "platform/system/wayland/internal/WaylandDisplay.h"
#include "platform/system/wayland/internal/WaylandSeat.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace vork {

// The window system of a Wayland desktop, on libwayland-client: windows (WaylandNativeWindow.h) with
// the compositor's frames or libdecor's (WaylandRole.h), pointer, its shapes from the cursor theme,
// and keyboard (WaylandSeat.h), and an idle wait that sleeps in the compositor's connection
// until it has something or the deadline comes, to the nanosecond (epoll_pwait2, or ppoll), as on
// X11: timers tick as exactly. Reading follows the protocol's rule for one reader: prepare_read,
// sleep, read_events or cancel_read, dispatch_pending (the buffers' releases on a queue of their
// own, so that a window can wait for one alone).
//
// Dense outputs: every window is drawn at the largest integer scale the outputs give (wl_output.scale),
// each pixel an N x N block, as on X11; VORK_SCALE is X11's, the compositor knows its outputs.
//
// Does not: sounds (Beep is silent), popups placed beside their owner
// (boxes are toplevels whose parent is the owner), clipboard, drag and drop, text input.
class TWaylandWindowSystem : public TWindowSystem {
public:
    TWaylandWindowSystem();
    ~TWaylandWindowSystem() override;
    TWaylandWindowSystem(TWaylandWindowSystem const&) = delete;
    TWaylandWindowSystem& operator=(TWaylandWindowSystem const&) = delete;

    std::unique_ptr<TNativeWindow> CreateNativeWindow(TWindowParams const& params) override;
    [[nodiscard]] std::uint64_t NowMilliseconds() const override;
    std::optional<TWindowEvent> WaitEvent(std::optional<std::uint64_t> deadline) override;
    void Beep(unsigned type) override { (void)type; }
    void SetCursor(TCursor cursor) override { FSeat->SetCursor(cursor); }

    [[nodiscard]] TWaylandDisplay& Display() { return *FDisplay; }

private:
    [[nodiscard]] std::uint64_t NowNanoseconds() const;
    // Key repeats and windows not called back for, due by now; the earliest next such moment.
    std::optional<std::uint64_t> DoTimedWork();
    // Reads what the connection has within `nanoseconds` and dispatches it; false when nothing came.
    bool ReadWithin(std::uint64_t nanoseconds);
    void Dispatch();

    std::unique_ptr<TWaylandDisplay> FDisplay;
    std::unique_ptr<TWaylandSeat> FSeat;
    TConnectionWait FWait;
    int FNextId { 1 };
    std::uint64_t FStartMilliseconds { 0 };
};

} // namespace vork
