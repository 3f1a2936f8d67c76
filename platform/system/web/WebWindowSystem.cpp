#include "platform/system/web/WebWindowSystem.h"

#include "platform/system/web/internal/WebCalls.h"
#include "platform/system/web/internal/WebCursors.h"
#include "platform/system/web/internal/WebKeyMap.h"
#include "platform/system/web/internal/WebNativeWindow.h"
#include "platform/system/web/internal/WebWindowSystemImpl.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace vork {

namespace {

// The fields of a queued page event, in the order the page script writes them.
enum TEventField { efKind, efWindow, efX, efY, efButton, efClicks, efModifiers, efCount };

constexpr std::uint64_t HiddenWakeMilliseconds = 10000;

constexpr std::uint64_t RoundedUpToHiddenWake(std::uint64_t milliseconds)
{
    return (milliseconds + HiddenWakeMilliseconds - 1) / HiddenWakeMilliseconds * HiddenWakeMilliseconds;
}

TMouseButton ButtonOf(int button) { return button == 1 ? mbRight : button == 2 ? mbMiddle : mbLeft; }

// Nothing for a number the page should never send.
std::optional<TWindowEventKind> WindowEventKindOf(std::int32_t kind)
{
    switch (static_cast<TWebEventKind>(kind)) {
    case TWebEventKind::MouseDown:
        return TWindowEventKind::MouseDown;
    case TWebEventKind::MouseUp:
        return TWindowEventKind::MouseUp;
    case TWebEventKind::MouseMove:
        return TWindowEventKind::MouseMove;
    case TWebEventKind::MouseLeave:
        return TWindowEventKind::MouseLeave;
    case TWebEventKind::KeyDown:
        return TWindowEventKind::KeyDown;
    case TWebEventKind::KeyUp:
        return TWindowEventKind::KeyUp;
    case TWebEventKind::CloseRequest:
        return TWindowEventKind::CloseRequest;
    case TWebEventKind::Resized:
        return TWindowEventKind::Resized;
    case TWebEventKind::Exposed:
        return TWindowEventKind::Exposed;
    case TWebEventKind::Concealed:
        return TWindowEventKind::Concealed;
    case TWebEventKind::Quit:
        return TWindowEventKind::Quit;
    }
    return std::nullopt;
}

} // namespace

TWebWindowSystem::TWebWindowSystem()
    : FVirtual(vork_web_virtual_clock() != 0)
    , FStart(emscripten_get_now())
{
}

std::unique_ptr<TNativeWindow> TWebWindowSystem::CreateNativeWindow(TWindowParams const& params)
{
    return std::make_unique<TWebNativeWindow>(FNextWindowId++, params);
}

std::uint64_t TWebWindowSystem::NowMilliseconds() const
{
    if (FVirtual)
        return FVirtualNow;
    return static_cast<std::uint64_t>(std::floor(emscripten_get_now() - FStart));
}

std::optional<TWindowEvent> TWebWindowSystem::TakeEvent() const
{
    std::array<std::int32_t, efCount> fields {};
    std::array<char, 32> code {};
    std::optional<TWindowEventKind> kind;
    while (!kind) {
        if (vork_web_take_event(fields.data(), code.data(), static_cast<int>(code.size())) == 0)
            return std::nullopt;
        kind = WindowEventKindOf(fields[efKind]);
    }
    TWindowEvent event;
    event.Kind = *kind;
    event.WindowId = fields[efWindow];
    event.X = fields[efX];
    event.Y = fields[efY];
    event.Button = ButtonOf(fields[efButton]);
    event.Clicks = fields[efClicks];
    event.Shift = ShiftStateFromModifiers(static_cast<unsigned>(fields[efModifiers]));
    if (event.Kind == TWindowEventKind::KeyDown || event.Kind == TWindowEventKind::KeyUp)
        event.Key = VirtualKeyFromCode(code.data());
    return event;
}

bool TWebWindowSystem::SleepRealClock(std::optional<std::uint64_t> deadline) const
{
    if (!deadline) {
        vork_web_wait(-1);
        return true;
    }
    // Millisecond n of the clock begins at n ms after the start: waking then is waking on time. A
    // hidden page shows nothing that a timer could change: its timers are woken together every ten
    // seconds (each late timer ticks once, no burst), as browsers wake the timers of tabs hidden a
    // while; each wake-up costs the browser about a millisecond, which at the timers' own rate
    // would make a hidden intro cost several times an empty page. Input and showing the page again
    // wake it at once.
    std::uint64_t const due = vork_web_hidden() != 0 ? RoundedUpToHiddenWake(*deadline) : *deadline;
    double const left = FStart + static_cast<double>(due) - emscripten_get_now();
    if (left <= 0)
        return false;
    vork_web_wait(std::ceil(left));
    return true;
}

bool TWebWindowSystem::SleepVirtualClock(std::optional<std::uint64_t> deadline)
{
    auto const target = static_cast<std::uint64_t>(vork_web_virtual_target());
    if (deadline && *deadline <= target) {
        FVirtualNow = std::max(FVirtualNow, *deadline);
        return false;
    }
    FVirtualNow = std::max(FVirtualNow, target);
    // Everything due by the page's time has run and been presented: the page may look now.
    vork_web_settled(static_cast<double>(FVirtualNow));
    vork_web_wait(-1);
    return true;
}

std::optional<TWindowEvent> TWebWindowSystem::WaitEvent(std::optional<std::uint64_t> deadline)
{
    for (;;) {
        if (std::optional<TWindowEvent> event = TakeEvent()) {
            if (event->Key != 0 || (event->Kind != TWindowEventKind::KeyDown && event->Kind != TWindowEventKind::KeyUp))
                return event;
            continue; // a key the platform has no name for
        }
        if (deadline && NowMilliseconds() >= *deadline)
            return std::nullopt;
        bool const slept = FVirtual ? SleepVirtualClock(deadline) : SleepRealClock(deadline);
        if (!slept)
            return std::nullopt;
    }
}

void TWebWindowSystem::Beep(unsigned) { vork_web_beep(); }

TRect TWebWindowSystem::WorkArea() const
{
    std::array<std::int32_t, 4> area {};
    vork_web_work_area(area.data());
    return { area[0], area[1], area[2], area[3] };
}

void TWebWindowSystem::SetCursor(TCursor cursor) { vork_web_set_cursor(CssCursorName(cursor)); }

std::unique_ptr<TWindowSystem> CreateWebWindowSystem() { return std::make_unique<TWebWindowSystem>(); }

std::string PageOption(char const* name)
{
    std::array<char, 256> value {};
    int const length = vork_web_page_option(name, value.data(), static_cast<int>(value.size()));
    return { value.data(), static_cast<std::size_t>(std::max(length, 0)) };
}

void ReportProgramEnded(int status) { vork_web_program_ended(status); }

} // namespace vork
