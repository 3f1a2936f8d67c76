#pragma once

#include "platform/core/Component.h"
#include "platform/core/NotifyEvent.h"

// Calls OnTimer every Interval milliseconds while Enabled, from the message loop of the application,
// one tick at a time. Interval 0 gives no ticks. A timer that fell behind (a long handler, a modal box)
// delivers one tick, not a burst; otherwise ticks keep to the schedule set when the timer was started.
// An exception that escapes OnTimer is shown by the application's error handling; ticks go on.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override; // no tick follows

    [[nodiscard]] unsigned Interval() const { return FInterval; }
    void SetInterval(unsigned milliseconds);
    [[nodiscard]] bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);

    TNotifyEvent OnTimer;

    // Called by the message loop when the timer is due.
    void Tick();

    void DefineProperties(TPropertyList&) const override;

private:
    void UpdateSchedule();

    unsigned FInterval { 1000 };
    bool FEnabled { true };
    int FTimerId { 0 };
};
