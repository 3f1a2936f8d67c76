#include "platform/timers/TimerQueue.h"

#include "platform/timers/Timer.h"

#include <algorithm>

namespace vork {

namespace {
// Constant-initialised, so a source installed during static initialisation is never overwritten.
TTimerQueueSource QueueSource = nullptr;
}

void SetTimerQueueSource(TTimerQueueSource source) { QueueSource = source; }

TTimerQueue* CurrentTimerQueue() { return QueueSource ? QueueSource() : nullptr; }

TTimerQueue::~TTimerQueue()
{
    for (auto const& entry : FEntries) {
        entry.Timer->FQueue = nullptr;
        entry.Timer->FTimerId = 0;
    }
}

int TTimerQueue::Arm(TTimer& timer, unsigned interval, std::optional<std::uint64_t> now)
{
    Disarm(timer);
    TEntry entry;
    entry.Timer = &timer;
    entry.Id = FNextId++;
    entry.Interval = interval;
    if (now)
        entry.Due = *now + interval;
    FEntries.push_back(entry);
    return entry.Id;
}

void TTimerQueue::Disarm(TTimer& timer)
{
    std::erase_if(FEntries, [&](TEntry const& entry) { return entry.Timer == &timer; });
}

bool TTimerQueue::IsArmed(TTimer const& timer) const
{
    return std::any_of(FEntries.begin(), FEntries.end(), [&](TEntry const& entry) { return entry.Timer == &timer; });
}

void TTimerQueue::StartPending(std::uint64_t now)
{
    for (auto& entry : FEntries) {
        if (!entry.Due)
            entry.Due = now + entry.Interval;
    }
}

std::optional<std::uint64_t> TTimerQueue::NextDue() const
{
    std::optional<std::uint64_t> earliest;
    for (auto const& entry : FEntries) {
        if (entry.Due && (!earliest || *entry.Due < *earliest))
            earliest = entry.Due;
    }
    return earliest;
}

bool TTimerQueue::HasDue(std::uint64_t now) const
{
    auto due = NextDue();
    return due && *due <= now;
}

TTimer* TTimerQueue::TakeDue(std::uint64_t now)
{
    TEntry* earliest = nullptr;
    for (auto& entry : FEntries) {
        // Ties go to the timer armed first, which is earlier in the list.
        if (entry.Due && *entry.Due <= now && (!earliest || *entry.Due < *earliest->Due))
            earliest = &entry;
    }
    if (!earliest)
        return nullptr;
    std::uint64_t next = *earliest->Due + earliest->Interval;
    // Late by a whole interval or more: one tick now, and the schedule starts again from now.
    if (next <= now)
        next = now + earliest->Interval;
    earliest->Due = next;
    return earliest->Timer;
}

} // namespace vork
