// TLightSpeed: construction, timer control, painting and the animation step.
#include "starfield/LightSpeed.h"

#include "platform/core/ChangeValue.h"
#include "platform/core/Exception.h"
#include "platform/core/HotPath.h"
#include "platform/core/Random.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/LineBatch.h"
#include "platform/timers/Timer.h"
#include "starfield/internal/StarFlight.h"

#include <algorithm>
#include <cstring>

namespace vork {

TLightSpeed::TLightSpeed(TComponent* owner)
    : TGraphicControl(owner)
{
    // Plain stores: the setters' effects on the timer must not run before the timer exists.
    FStarsCount = 100;
    FBrightness = 96;
    FSpeed = lsNormal;
    FOptions = { loColored, loMultiplay };
    FInterval = 50;
    FActive = false;
    SetWidth(200);
    SetHeight(160);
    SetAlign(alNone);
    SetColor(clBlack); // leaves ParentColor False
    FCenterX = Width() / 2;
    FCenterY = Height() / 2;
    Randomize();
    // All-one bytes make every StarColor -1, the free mark.
    std::memset(FStars.data(), 0xFF, sizeof FStars);
    FTimer = new TTimer(this);
    FTimer->SetInterval(0);
    FTimer->OnTimer = TNotifyEvent::Bind(this, &TLightSpeed::TimerTick);
}

TLightSpeed::~TLightSpeed()
{
    // The owned timer goes now, while the starfield is whole, rather than from the component base.
    DestroyComponents();
    FTimer = nullptr;
}

void TLightSpeed::SetInterval(int interval)
{
    if (!ChangeValue(FInterval, interval))
        return;
    if (FActive)
        HandIntervalToTimer();
}

void TLightSpeed::SetActive(bool active)
{
    if (!ChangeValue(FActive, active))
        return;
    HandIntervalToTimer();
}

void TLightSpeed::HandIntervalToTimer()
{
    // The timer is started and stopped only through its interval, 0 meaning no ticks.
    unsigned const interval = FActive && FInterval > 0 ? static_cast<unsigned>(FInterval) : 0u;
    FTimer->SetInterval(interval);
}

VORK_HOT_PATH void TLightSpeed::TimerTick(TObject*) { Animate(Canvas()); }

VORK_HOT_PATH void TLightSpeed::Animate(TCanvas& canvas)
{
    UpdateSpawnGeometry();
    if (!Visible() && !ComponentState().Contains(csDesigning))
        return;
    // A slot past StarsCount that is free stays free, so the step ends at the last slot that can hold
    // a star: the intro's 100 stars leave 155 slots that a step would otherwise read (about 90 cache
    // lines, each a miss after a sleep) only to find them free.
    int const end = std::max<int>(FStarsCount, FLiveEnd);
    LightSpeedDetail::TStepShared const shared { canvas.Surface() != nullptr, FOptions.Contains(loMultiplay),
        FOptions.Contains(loColored), FCenterX, FCenterY, Color(),
        { FCenterX, FCenterY, ClientWidth(), ClientHeight() } };
    LightSpeedDetail::TStarSpawn const spawn { FStarsCount,
        LightSpeedDetail::SpawnSquareHasRoom(FSpanX) && LightSpeedDetail::SpawnSquareHasRoom(FSpanY), FSpanX, FSpanY,
        FScale, FSpeed, FBrightness };
    // The step's streaks share the canvas's surface, origin and clip: read once, not for each streak.
    TLineBatch lines(canvas);
    FLiveEnd = LightSpeedDetail::StepStars(lines, FStars.data(), end, spawn, shared);
    lines.End();
}

VORK_HOT_PATH void TLightSpeed::UpdateSpawnGeometry()
{
    int const span = LightSpeedDetail::SpawnSpan(Width(), Height());
    FSpanX = span;
    FSpanY = span;
    FScale = LightSpeedDetail::GrowthScale(span);
}

TStarRec const& TLightSpeed::Star(int slot) const
{
    if (slot < 1 || slot > SlotCount)
        throw Exception("star slot " + std::to_string(slot) + " out of range 1 to 255");
    return FStars[static_cast<std::size_t>(slot - 1)];
}

void TLightSpeed::Paint()
{
    Canvas().Brush().SetColor(Color());
    Canvas().FillRect({ 0, 0, Width(), Height() });
}

} // namespace vork
