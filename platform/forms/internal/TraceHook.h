#pragma once

#include <cstdint>

namespace vork {

// A process-wide observation point for measuring the running program. The message loop calls
// TraceTimerTick before it delivers a timer's tick, and the window presentation calls
// TraceFramePresented after a frame has reached the window system. Both do nothing while no hook
// is installed, which is how the shipped program runs: it installs none and prints nothing.

enum class TTraceEvent {
    TimerTick,      // subject: the TTimer about to tick; detail: its Interval in milliseconds
    FramePresented, // subject: the native window presented; detail: 0
};

// Called on the window's thread, synchronously; it must not throw and should be short.
using TTraceHook = void (*)(TTraceEvent event, void const* subject, unsigned detail);

// Installs `hook` (nullptr removes it). Not synchronised: install before the message loop runs.
void SetTraceHook(TTraceHook hook);
[[nodiscard]] TTraceHook TraceHook();

namespace TraceDetail {
extern TTraceHook Hook;
}

inline void TraceTimerTick(void const* timer, unsigned interval)
{
    if (TraceDetail::Hook)
        TraceDetail::Hook(TTraceEvent::TimerTick, timer, interval);
}

inline void TraceFramePresented(void const* window)
{
    if (TraceDetail::Hook)
        TraceDetail::Hook(TTraceEvent::FramePresented, window, 0);
}

} // namespace vork
