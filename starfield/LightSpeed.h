// TLightSpeed: a window-less starfield whose stars fly out of a centre point at light speed.
#pragma once

#include "platform/controls/GraphicControl.h"
#include "platform/core/Export.h"
#include "platform/core/Types.h"
#include "starfield/LightSpeedOption.h"
#include "starfield/LightSpeedSpeed.h"
#include "starfield/StarRec.h"

#include <array>

namespace VORK_API vork {

class TTimer;

// Up to 255 stars, each a streak on the ray from the centre, growing and speeding up by its own factor
// until it leaves the control, when its slot is refilled near the centre at a later step. A timer it
// owns drives the steps while Active. A step draws straight on the Canvas: it erases each star's
// previous streak by drawing it again in Color and draws the new one; it never asks for a repaint.
// Paint only fills the control with Color. The control is not opaque.
class TLightSpeed : public TGraphicControl {
public:
    static constexpr int SlotCount = 255;

    // A new starfield: 200 x 160, black, centred at (100, 80), 100 stars, both options, inactive (its
    // timer's Interval 0), every slot free. Reseeds the process-wide random generator from the clock.
    explicit TLightSpeed(TComponent* owner);
    // Frees the timer first, so no tick follows.
    ~TLightSpeed() override;

    // Plain values: stored as given, read afresh by every step, no repaint.
    // New stars appear only in slots 1 to StarsCount.
    [[nodiscard]] Byte StarsCount() const { return FStarsCount; }
    void SetStarsCount(Byte count) { FStarsCount = count; }
    // The base of each colour channel of a new star.
    [[nodiscard]] Byte Brightness() const { return FBrightness; }
    void SetBrightness(Byte brightness) { FBrightness = brightness; }
    // Drives the growth factor of stars created afterwards.
    [[nodiscard]] TLightSpeedSpeed Speed() const { return FSpeed; }
    void SetSpeed(TLightSpeedSpeed speed) { FSpeed = speed; }
    [[nodiscard]] TLightSpeedOptions Options() const { return FOptions; }
    void SetOptions(TLightSpeedOptions options) { FOptions = options; }
    // The centre, in control coordinates.
    [[nodiscard]] int CenterX() const { return FCenterX; }
    void SetCenterX(int x) { FCenterX = x; }
    [[nodiscard]] int CenterY() const { return FCenterY; }
    void SetCenterY(int y) { FCenterY = y; }

    // Milliseconds between steps while active. A change is stored, and handed to the timer at once
    // when Active; while inactive it waits for Active. Unchanged values do nothing. A negative
    // interval is kept as given but gives the timer 0 (no ticks).
    [[nodiscard]] int Interval() const { return FInterval; }
    void SetInterval(int interval);
    // Starts (the timer gets Interval) or stops (the timer gets 0) the animation; also while the
    // control is being loaded. Unchanged values do nothing. The timer's Enabled is never touched.
    [[nodiscard]] bool Active() const { return FActive; }
    void SetActive(bool active);

    // The timer's OnTimer handler: one animation step on the control's Canvas (the sender is unused).
    void TimerTick(TObject* sender);
    // One animation step drawn on `canvas`, which stands for the control's Canvas (same coordinates).
    // Does nothing while the control is not Visible, unless it is being designed. Allocates nothing.
    void Animate(TCanvas& canvas);

    // Read-only view of slot `slot` (1 to 255) of the star table; throws Exception outside that range.
    [[nodiscard]] TStarRec const& Star(int slot) const;
    // The spawn square's sides and the growth scale, as the latest step computed them.
    [[nodiscard]] int SpanX() const { return FSpanX; }
    [[nodiscard]] int SpanY() const { return FSpanY; }
    [[nodiscard]] int Scale() const { return FScale; }
    // The timer that drives the steps (owned by the starfield).
    [[nodiscard]] TTimer const& Timer() const { return *FTimer; }

    // Left and Top (and whatever else the control base stores ahead of its size), then StarsCount,
    // Brightness, Speed, Options, Interval, Active, ParentShowHint, ShowHint, Color, ParentColor,
    // Width, Height, Align, Visible, CenterX, CenterY.
    void DefineProperties(TPropertyList& list) const override;

protected:
    // Fills (0, 0, Width, Height) with Color; draws no star.
    void Paint() override;

private:
    void UpdateSpawnGeometry();
    void HandIntervalToTimer();

    Byte FStarsCount { 0 };
    Byte FBrightness { 0 };
    TLightSpeedSpeed FSpeed { lsNormal };
    TLightSpeedOptions FOptions;
    int FInterval { 0 };
    int FCenterX { 0 };
    int FCenterY { 0 };
    bool FActive { false };
    TTimer* FTimer { nullptr }; // owned through the component list
    // Slot n lives at index n - 1.
    std::array<TStarRec, SlotCount> FStars;
    // No slot past this one holds a star (0: none does); with StarsCount, where a step ends.
    int FLiveEnd { 0 };
    int FSpanX { 0 };
    int FSpanY { 0 };
    int FScale { 0 };
};

} // namespace vork
