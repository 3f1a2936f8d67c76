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
    for (auto const& [timer, entry] : FEntries) {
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
    if (now) {
        entry.Due = *now + interval;
        FSchedule.insert({ *entry.Due, entry.Id, &timer });
    } else {
        FPending.push_back(&timer);
    }
    FEntries.emplace(&timer, entry);
    return entry.Id;
}

void TTimerQueue::Disarm(TTimer& timer)
{
    auto const found = FEntries.find(&timer);
    if (found == FEntries.end())
        return;
    TEntry const& entry = found->second;
    if (entry.Due)
        FSchedule.erase({ *entry.Due, entry.Id, &timer });
    else
        std::erase(FPending, &timer);
    FEntries.erase(found);
}

bool TTimerQueue::IsArmed(TTimer const& timer) const { return FEntries.contains(&timer); }

void TTimerQueue::StartPending(std::uint64_t now)
{
    for (TTimer* timer : FPending) {
        TEntry& entry = FEntries.at(timer);
        entry.Due = now + entry.Interval;
        FSchedule.insert({ *entry.Due, entry.Id, timer });
    }
    FPending.clear();
}

std::optional<std::uint64_t> TTimerQueue::NextDue() const
{
    if (FSchedule.empty())
        return std::nullopt;
    return FSchedule.begin()->Due;
}

bool TTimerQueue::HasDue(std::uint64_t now) const
{
    auto due = NextDue();
    return due && *due <= now;
}

TTimer* TTimerQueue::TakeDue(std::uint64_t now)
{
    if (FSchedule.empty() || FSchedule.begin()->Due > now)
        return nullptr;
    // The slot moves to its next due time in its own node: a running timer's tick allocates nothing.
    auto node = FSchedule.extract(FSchedule.begin());
    TSlot& slot = node.value();
    TEntry& entry = FEntries.at(slot.Timer);
    std::uint64_t next = slot.Due + entry.Interval;
    // Late by a whole interval or more: one tick now, and the schedule starts again from now.
    if (next <= now)
        next = now + entry.Interval;
    entry.Due = next;
    slot.Due = next;
    TTimer* const timer = slot.Timer;
    FSchedule.insert(std::move(node));
    return timer;
}

} // namespace vork
