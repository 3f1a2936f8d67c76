#pragma once

#include "platform/core/Component.h"
#include "platform/core/Export.h"
#include "platform/core/NotifyEvent.h"

#include <cstddef>
#include <cstdint>

namespace VORK_API vork {

class TTimerQueue;

// Calls OnTimer every Interval milliseconds while Enabled, from the message loop that runs the current
// timer queue (CurrentTimerQueue(): the application's), one tick at a time. Interval 0 gives no ticks.
// A timer that fell behind (a long handler, a modal box) delivers one tick, not a burst; otherwise
// ticks keep to the schedule set when the timer was started (each due time is the previous one plus
// Interval, so lateness does not add up).
// Writing Interval or Enabled (even with the same value) restarts the schedule from now.
// An exception that escapes OnTimer is shown by the application's error handling; ticks go on.
// A new timer is enabled with Interval 1000: it starts ticking once the message loop runs.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override; // no tick follows

    [[nodiscard]] unsigned Interval() const { return FInterval; }
    void SetInterval(unsigned milliseconds);
    [[nodiscard]] bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);

    TNotifyEvent OnTimer;

    // Called by the message loop when the timer is due: fires OnTimer (exceptions pass to the caller).
    void Tick();

    // Enabled (default True), Interval (default 1000), OnTimer.
    void DefineProperties(TPropertyList&) const override;

private:
    friend class TTimerQueue;
    void UpdateSchedule();

    unsigned FInterval { 1000 };
    bool FEnabled { true };
    int FTimerId { 0 };
    TTimerQueue* FQueue { nullptr };
    // Kept by the queue: this timer's place in its schedule, or that it waits for a clock, or neither.
    std::size_t FSlot { NotArmed };
    static constexpr std::size_t NotArmed = SIZE_MAX;
    static constexpr std::size_t PendingSlot = SIZE_MAX - 1;
};

} // namespace vork
