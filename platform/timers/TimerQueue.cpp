#include "platform/timers/TimerQueue.h"

#include "platform/core/HotPath.h"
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
    for (auto* slots : { &FSchedule, &FPending }) {
        for (TSlot const& slot : *slots) {
            slot.Timer->FQueue = nullptr;
            slot.Timer->FTimerId = 0;
            slot.Timer->FSlot = TTimer::NotArmed;
        }
    }
}

int TTimerQueue::Arm(TTimer& timer, unsigned interval, std::optional<std::uint64_t> now)
{
    Disarm(timer);
    TSlot slot { 0, FNextId++, interval, &timer };
    if (now) {
        slot.Due = *now + interval;
        Schedule(slot);
    } else {
        timer.FSlot = TTimer::PendingSlot;
        FPending.push_back(slot);
    }
    return slot.Id;
}

void TTimerQueue::Disarm(TTimer& timer)
{
    if (timer.FSlot == TTimer::PendingSlot) {
        // Only a timer waiting in this queue: another queue's stays as it is there.
        if (std::erase_if(FPending, [&](TSlot const& slot) { return slot.Timer == &timer; }) > 0)
            timer.FSlot = TTimer::NotArmed;
    } else if (timer.FSlot < FSchedule.size() && FSchedule[timer.FSlot].Timer == &timer) {
        Unschedule(timer.FSlot);
    }
}

bool TTimerQueue::IsArmed(TTimer const& timer) const
{
    if (timer.FSlot == TTimer::PendingSlot)
        return std::any_of(FPending.begin(), FPending.end(), [&](TSlot const& slot) { return slot.Timer == &timer; });
    return timer.FSlot < FSchedule.size() && FSchedule[timer.FSlot].Timer == &timer;
}

VORK_HOT_PATH void TTimerQueue::StartPending(std::uint64_t now)
{
    if (FPending.empty())
        return;
    for (TSlot slot : FPending) {
        slot.Due = now + slot.Interval;
        Schedule(slot);
    }
    FPending.clear();
}

VORK_HOT_PATH std::optional<std::uint64_t> TTimerQueue::NextDue() const
{
    if (FSchedule.empty())
        return std::nullopt;
    return FSchedule.front().Due;
}

bool TTimerQueue::HasDue(std::uint64_t now) const
{
    auto due = NextDue();
    return due && *due <= now;
}

VORK_HOT_PATH TTimer* TTimerQueue::TakeDue(std::uint64_t now)
{
    if (FSchedule.empty() || FSchedule.front().Due > now)
        return nullptr;
    TSlot& first = FSchedule.front();
    std::uint64_t next = first.Due + first.Interval;
    // Late by a whole interval or more: one tick now, and the schedule starts again from now.
    if (next <= now)
        next = now + first.Interval;
    first.Due = next;
    TTimer* const timer = first.Timer;
    // Only later than it was: the slot can only move down.
    SiftDown(0);
    return timer;
}

void TTimerQueue::Schedule(TSlot slot)
{
    // SiftUp places the slot, and tells its timer where, wherever it comes to rest.
    FSchedule.push_back(slot);
    SiftUp(FSchedule.size() - 1);
}

VORK_HOT_PATH void TTimerQueue::Place(std::size_t index, TSlot const& slot)
{
    FSchedule[index] = slot;
    slot.Timer->FSlot = index;
}

void TTimerQueue::SiftUp(std::size_t index)
{
    TSlot const moving = FSchedule[index];
    while (index > 0) {
        std::size_t const parent = (index - 1) / 2;
        if (!Earlier(moving, FSchedule[parent]))
            break;
        Place(index, FSchedule[parent]);
        index = parent;
    }
    Place(index, moving);
}

VORK_HOT_PATH void TTimerQueue::SiftDown(std::size_t index)
{
    TSlot const moving = FSchedule[index];
    std::size_t const count = FSchedule.size();
    for (;;) {
        std::size_t child = 2 * index + 1;
        if (child >= count)
            break;
        if (child + 1 < count && Earlier(FSchedule[child + 1], FSchedule[child]))
            ++child;
        if (!Earlier(FSchedule[child], moving))
            break;
        Place(index, FSchedule[child]);
        index = child;
    }
    Place(index, moving);
}

void TTimerQueue::Unschedule(std::size_t index)
{
    FSchedule[index].Timer->FSlot = TTimer::NotArmed;
    TSlot const last = FSchedule.back();
    FSchedule.pop_back();
    if (index == FSchedule.size())
        return;
    // The last slot fills the hole and moves whichever way its due time sends it.
    Place(index, last);
    SiftUp(index);
    SiftDown(last.Timer->FSlot);
}

} // namespace vork
