/*
 * Ties a component's Enabled and Interval to a place in the current timer queue: each write goes
 * through UpdateSchedule, which drops the old schedule and arms a new one if the timer is to run.
 */
#include "platform/timers/Timer.h"

#include "platform/core/HotPath.h"
#include "platform/core/PropertyList.h"
#include "platform/timers/TimerQueue.h"

namespace vork {

TTimer::TTimer(TComponent* owner)
    : TComponent(owner)
{
    UpdateSchedule();
}

TTimer::~TTimer()
{
    // Without this the queue could still tick a destroyed timer.
    if (FQueue)
        FQueue->Disarm(*this);
}

void TTimer::SetInterval(unsigned milliseconds)
{
    FInterval = milliseconds;
    UpdateSchedule();
}

void TTimer::SetEnabled(bool enabled)
{
    FEnabled = enabled;
    UpdateSchedule();
}

VORK_HOT_PATH void TTimer::Tick() { OnTimer(this); }

void TTimer::UpdateSchedule()
{
    if (FQueue) {
        FQueue->Disarm(*this);
        FTimerId = 0;
    }
    if (!FEnabled || FInterval == 0)
        return;
    // Asked for anew at each restart; with no current queue the timer stays unarmed until Interval
    // or Enabled is written again.
    FQueue = CurrentTimerQueue();
    if (FQueue)
        FTimerId = FQueue->Arm(*this, FInterval, FQueue->ClockIfStarted());
}

void TTimer::DefineProperties(TPropertyList& list) const
{
    list.Value<TTimer>("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, TDefault { true });
    list.Value<TTimer>("Interval", &TTimer::Interval, &TTimer::SetInterval, TRange::Of<unsigned>(), TDefault { 1000u });
    list.Event<TTimer>("OnTimer", &TTimer::OnTimer);
}

} // namespace vork
