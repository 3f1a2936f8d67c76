/*
 * Keeps a timer's place in the application's queue in step with its settings: each setter stores
 * its value and calls UpdateSchedule, which disarms the timer and arms it afresh if it may run.
 */
#include "platform/app/Timer.h"

#include "platform/app/Application.h"
#include "platform/app/TimerQueue.h"
#include "platform/core/PropertyList.h"

TTimer::TTimer(TComponent* owner)
    : TComponent(owner)
{
    UpdateSchedule();
}

TTimer::~TTimer()
{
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

void TTimer::Tick()
{
    OnTimer(this);
}

void TTimer::UpdateSchedule()
{
    if (FQueue) {
        FQueue->Disarm(*this);
        FTimerId = 0;
    }
    // An interval of 0 is never armed. FQueue stays set after a disarm, so Disarm can be called
    // again for a timer that is not armed.
    if (!FEnabled || FInterval == 0 || !Application)
        return;
    FQueue = &Application->Timers();
    FTimerId = FQueue->Arm(*this, FInterval, Application->ClockIfStarted());
}

void TTimer::DefineProperties(TPropertyList& list) const
{
    list.Value<TTimer>("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, TDefault { true });
    list.Value<TTimer>("Interval", &TTimer::Interval, &TTimer::SetInterval, TDefault { 1000u });
    list.Event<TTimer>("OnTimer", &TTimer::OnTimer);
}
