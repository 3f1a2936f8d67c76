// TLightSpeed: construction, timer control, painting and the animation step.
#include "starfield/LightSpeed.h"

#include "platform/core/Exception.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Random.h"
#include "platform/draw/Canvas.h"
#include "platform/timers/Timer.h"
#include "starfield/StarFlight.h"

#include <cstring>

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
    // The timer removes itself from our component list, so the base does not free it again.
    delete FTimer;
    FTimer = nullptr;
}

void TLightSpeed::SetInterval(int interval)
{
    if (interval == FInterval)
        return;
    FInterval = interval;
    if (FActive)
        HandIntervalToTimer();
}

void TLightSpeed::SetActive(bool active)
{
    if (active == FActive)
        return;
    FActive = active;
    HandIntervalToTimer();
}

void TLightSpeed::HandIntervalToTimer()
{
    // The timer is started and stopped only through its interval, 0 meaning no ticks.
    unsigned const interval = FActive && FInterval > 0 ? static_cast<unsigned>(FInterval) : 0u;
    FTimer->SetInterval(interval);
}

void TLightSpeed::TimerTick(TObject*)
{
    Animate(Canvas());
}

void TLightSpeed::Animate(TCanvas& canvas)
{
    UpdateSpawnGeometry();
    if (!Visible() && !ComponentState().Contains(csDesigning))
        return;
    for (int slot = 1; slot <= SlotCount; ++slot)
        StepSlot(canvas, slot);
}

void TLightSpeed::UpdateSpawnGeometry()
{
    int const span = SpawnSpan(Width(), Height());
    FSpanX = span;
    FSpanY = span;
    FScale = GrowthScale(span);
}

void TLightSpeed::StepSlot(TCanvas& canvas, int slot)
{
    TStarRec& star = FStars[static_cast<std::size_t>(slot - 1)];
    if (star.IsFree()) {
        if (slot > FStarsCount)
            return;
        // Under 40 x 40 no point of the spawn square is far enough from the centre: rather than
        // searching forever, the slot stays free, takes no draws, and is tried again next step.
        if (!SpawnSquareHasRoom(FSpanX) || !SpawnSquareHasRoom(FSpanY))
            return;
        CreateStar(star, FSpanX, FSpanY, FScale, FSpeed, FBrightness, FOptions.Contains(loColored));
    } else {
        // The star still holds the origin and offsets of its previous drawing: the same pixels.
        DrawStreak(canvas, star, Color());
    }
    MoveStar(star, FCenterX, FCenterY);
    if (FOptions.Contains(loMultiplay))
        BrightenStar(star, FOptions.Contains(loColored));
    DrawStreak(canvas, star, static_cast<TColor>(star.StarColor));
    if (IsPastMargin(star, ClientWidth(), ClientHeight()))
        star.StarColor = TStarRec::FreeColor;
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

void TLightSpeed::DefineProperties(TPropertyList& list) const
{
    // The base lists its size right after Left and Top; this class declares it later, so the base's
    // entries are taken over one by one with Width and Height held back for their own place.
    TPropertyList base;
    TGraphicControl::DefineProperties(base);
    for (TPublishedProperty const& property : base.Items()) {
        if (property.Name != "Width" && property.Name != "Height")
            list.Add(property);
    }
    list.Value<TLightSpeed>("StarsCount", &TLightSpeed::StarsCount, &TLightSpeed::SetStarsCount, TDefault { Byte(100) });
    list.Value<TLightSpeed>("Brightness", &TLightSpeed::Brightness, &TLightSpeed::SetBrightness, TDefault { Byte(96) });
    list.Value<TLightSpeed>("Speed", &TLightSpeed::Speed, &TLightSpeed::SetSpeed, TDefault { lsNormal });
    list.Value<TLightSpeed>("Options", &TLightSpeed::Options, &TLightSpeed::SetOptions);
    list.Value<TLightSpeed>("Interval", &TLightSpeed::Interval, &TLightSpeed::SetInterval, TDefault { 50 });
    list.Value<TLightSpeed>("Active", &TLightSpeed::Active, &TLightSpeed::SetActive, TDefault { false });
    PublishParentShowHint(list);
    PublishShowHint(list);
    // Written only when it does not follow the parent, and then only when it is not the default black.
    list.Value<TLightSpeed>("Color", &TLightSpeed::Color, &TLightSpeed::SetColor,
        TStoredWhen<TLightSpeed> { [](TLightSpeed const& self) { return !self.ParentColor() && self.Color() != clBlack; } });
    PublishParentColor(list);
    list.Value<TLightSpeed>("Width", &TLightSpeed::Width, &TLightSpeed::SetWidth, TDefault { 200 });
    list.Value<TLightSpeed>("Height", &TLightSpeed::Height, &TLightSpeed::SetHeight, TDefault { 160 });
    PublishAlign(list);
    PublishVisible(list);
    list.Value<TLightSpeed>("CenterX", &TLightSpeed::CenterX, &TLightSpeed::SetCenterX);
    list.Value<TLightSpeed>("CenterY", &TLightSpeed::CenterY, &TLightSpeed::SetCenterY);
}
