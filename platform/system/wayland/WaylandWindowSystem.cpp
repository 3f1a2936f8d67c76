#include "platform/system/wayland/internal/WaylandWindowSystemImpl.h"

#include "platform/system/wayland/internal/WaylandNativeWindow.h"

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>

namespace vork {

namespace {

std::uint64_t MonotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000U + static_cast<std::uint64_t>(now.tv_nsec);
}

} // namespace

TWaylandWindowSystem::TWaylandWindowSystem()
    : FDisplay(std::make_unique<TWaylandDisplay>())
    , FSeat(std::make_unique<TWaylandSeat>(*FDisplay))
    , FWait(wl_display_get_fd(FDisplay->Display()))
    , FStartMilliseconds(WaylandClockMilliseconds())
{
    // The seat's capabilities, the keyboard's keymap and the outputs' scales arrive in answer to
    // their binding.
    if (wl_display_roundtrip(FDisplay->Display()) < 0)
        FDisplay->ReportLoss();
}

TWaylandWindowSystem::~TWaylandWindowSystem()
{
    FSeat.reset();
    FDisplay.reset();
}

std::unique_ptr<TNativeWindow> TWaylandWindowSystem::CreateNativeWindow(TWindowParams const& params)
{
    return std::make_unique<TWaylandNativeWindow>(*FDisplay, params, FNextId++, FDisplay->OutputScale());
}

std::uint64_t TWaylandWindowSystem::NowMilliseconds() const { return WaylandClockMilliseconds() - FStartMilliseconds; }

std::uint64_t TWaylandWindowSystem::NowNanoseconds() const
{
    return MonotonicNanoseconds() - FStartMilliseconds * 1'000'000U;
}

void TWaylandWindowSystem::Dispatch() { FDisplay->Dispatch(); }

bool TWaylandWindowSystem::ReadWithin(std::uint64_t nanoseconds)
{
    wl_display* display = FDisplay->Display();
    // Events already read (by a roundtrip, or a read for another queue) are dispatched first: the
    // protocol lets a client sleep only when its queue is empty.
    while (wl_display_prepare_read(display) != 0)
        Dispatch();
    FDisplay->Flush();
    bool const readable = FWait.Sleep(nanoseconds);
    if (!readable) {
        wl_display_cancel_read(display);
        return false;
    }
    if (wl_display_read_events(display) < 0)
        FDisplay->ReportLoss();
    Dispatch();
    return true;
}

std::optional<std::uint64_t> TWaylandWindowSystem::DoTimedWork()
{
    std::uint64_t const now = WaylandClockMilliseconds();
    std::optional<std::uint64_t> next = FSeat->RepeatKeys(now);
    for (auto const& [surface, window] : FDisplay->Windows())
        if (auto const due = window->CheckCallback(now))
            next = std::min(next.value_or(UINT64_MAX), *due);
    if (!next)
        return std::nullopt;
    return *next - FStartMilliseconds;
}

std::optional<TWindowEvent> TWaylandWindowSystem::WaitEvent(std::optional<std::uint64_t> deadline)
{
    auto& pending = FDisplay->Pending();
    bool looked = false;
    for (;;) {
        if (pending.empty())
            Dispatch();
        std::optional<std::uint64_t> const work = DoTimedWork();
        if (!pending.empty()) {
            TWindowEvent event = pending.front();
            pending.pop_front();
            return event;
        }
        if (deadline && NowMilliseconds() >= *deadline) {
            // The program may have been busy while input arrived: the connection is asked once
            // before saying there is nothing.
            if (!looked) {
                looked = true;
                if (ReadWithin(0))
                    continue;
            }
            return std::nullopt;
        }
        // Millisecond n of the clock begins at n million nanoseconds: waking then is waking on time.
        std::optional<std::uint64_t> until = deadline;
        if (work)
            until = std::min(until.value_or(UINT64_MAX), *work);
        std::uint64_t const now = NowNanoseconds();
        std::uint64_t const wake = until ? std::min<std::uint64_t>(*until, UINT64_MAX / 1'000'000U) * 1'000'000U
                                         : UINT64_MAX;
        ReadWithin(wake > now ? wake - now : 0);
        looked = true;
    }
}

std::unique_ptr<TWindowSystem> CreateWaylandWindowSystem() { return std::make_unique<TWaylandWindowSystem>(); }

bool WaylandCompositorAnswers()
{
    char const* name = std::getenv("WAYLAND_DISPLAY");
    if (!name || !*name)
        return false;
    wl_display* display = wl_display_connect(name);
    if (!display)
        return false;
    bool const answers = wl_display_roundtrip(display) >= 0;
    wl_display_disconnect(display);
    return answers;
}

} // namespace vork
