#pragma once

#include "platform/core/Export.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace VORK_API vork {

class TTimer;

// The schedule of the running timers, in milliseconds of the window system's clock. The message
// loop asks for the earliest due time, waits until then, and takes the due timers one by one.
//
// Each due time is the previous one plus the interval; a timer taken so late that its next due
// time would already have passed is rescheduled from the moment it was taken instead, so a stall
// gives one tick and no burst.
class TTimerQueue {
public:
    TTimerQueue() = default;
    ~TTimerQueue(); // the timers still armed forget this queue
    TTimerQueue(TTimerQueue const&) = delete;
    TTimerQueue& operator=(TTimerQueue const&) = delete;

    // The clock that a timer starting itself (TTimer) reads: the owner's (the application's window
    // system), nothing while that has not started. Without one set, timers start pending.
    void SetClock(std::function<std::optional<std::uint64_t>()> clock) { FClock = std::move(clock); }
    [[nodiscard]] std::optional<std::uint64_t> ClockIfStarted() const { return FClock ? FClock() : std::nullopt; }

    // (Re)starts `timer` with `interval` (> 0) from `now`; without a clock yet (`now` empty) the timer
    // starts when the loop first calls StartPending. Returns the timer's id (> 0).
    int Arm(TTimer& timer, unsigned interval, std::optional<std::uint64_t> now);
    // Stops `timer`; nothing happens if it is not armed.
    void Disarm(TTimer& timer);
    [[nodiscard]] bool IsArmed(TTimer const& timer) const;

    // Gives the timers armed without a clock their first due time, `now` + interval.
    void StartPending(std::uint64_t now);
    // The earliest due time, or nothing when no timer is armed with a due time.
    [[nodiscard]] std::optional<std::uint64_t> NextDue() const;
    [[nodiscard]] bool HasDue(std::uint64_t now) const;
    // The earliest timer due at `now`, rescheduled past `now`; nullptr when none is due. A timer
    // taken at `now` is never due again at the same `now`, so taking until nullptr ends.
    [[nodiscard]] TTimer* TakeDue(std::uint64_t now);

private:
    // A place in the schedule: by due time, ties to the timer armed first (the lower id). The
    // schedule is a binary heap in one array and each timer knows its place in it (TTimer::FSlot):
    // a turn of a few timers reads one or two cache lines, where tree and hash nodes lay apart on the
    // heap and each cost a miss after the loop's sleep; ten thousand timers still cost a logarithm a
    // tick, and stopping any one of them too.
    struct TSlot {
        std::uint64_t Due { 0 };
        int Id { 0 };
        unsigned Interval { 0 };
        TTimer* Timer { nullptr };
    };
    [[nodiscard]] static bool Earlier(TSlot const& slot, TSlot const& other)
    {
        return slot.Due != other.Due ? slot.Due < other.Due : slot.Id < other.Id;
    }
    void Schedule(TSlot slot);
    void Place(std::size_t index, TSlot const& slot);
    void SiftUp(std::size_t index);
    void SiftDown(std::size_t index);
    void Unschedule(std::size_t index);

    std::vector<TSlot> FSchedule;
    // The timers armed without a clock, in arm order, until StartPending gives them due times.
    std::vector<TSlot> FPending;
    int FNextId { 1 };
    std::function<std::optional<std::uint64_t>()> FClock;
};

// How a timer finds its queue without knowing who runs it: the owner of the loop (the application,
// on the forms floor) installs a source once, and each timer asks it whenever it (re)starts. With no
// source installed, or none returned, a timer stays idle until it is restarted.
using TTimerQueueSource = TTimerQueue* (*)();
void SetTimerQueueSource(TTimerQueueSource source);
[[nodiscard]] TTimerQueue* CurrentTimerQueue();

} // namespace vork
