// What a stored layout keeps of a starfield: the enumerations' stored names, the published
// properties in their order, and the class's registration.
#include "starfield/LightSpeed.h"
#include "starfield/LightSpeedClasses.h"

#include "platform/core/PropertyList.h"
#include "platform/draw/ColorProperty.h"
#include "platform/layout/ClassRegistry.h"

namespace vork {

std::span<char const* const> EnumNames(TLightSpeedOption)
{
    static constexpr char const* names[] = { "loColored", "loMultiplay" };
    return names;
}

std::span<char const* const> EnumNames(TLightSpeedSpeed)
{
    static constexpr char const* names[] = { "lsSlower", "lsSlow", "lsNormal", "lsFast", "lsFaster", "lsLight" };
    return names;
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
    list.Value<TLightSpeed>("StarsCount", &TLightSpeed::StarsCount, &TLightSpeed::SetStarsCount, TRange::Of<Byte>(),
        TDefault { Byte(100) });
    list.Value<TLightSpeed>(
        "Brightness", &TLightSpeed::Brightness, &TLightSpeed::SetBrightness, TRange::Of<Byte>(), TDefault { Byte(96) });
    list.Value<TLightSpeed>("Speed", &TLightSpeed::Speed, &TLightSpeed::SetSpeed, TDefault { lsNormal });
    list.Value<TLightSpeed>("Options", &TLightSpeed::Options, &TLightSpeed::SetOptions);
    // Milliseconds, never negative: the timer's own interval is unsigned.
    list.Value<TLightSpeed>("Interval", &TLightSpeed::Interval, &TLightSpeed::SetInterval,
        TRange { 0, TRange::Of<int>().Max }, TDefault { 50 });
    list.Value<TLightSpeed>("Active", &TLightSpeed::Active, &TLightSpeed::SetActive, TDefault { false });
    PublishParentShowHint(list);
    PublishPopupMenu(list);
    PublishShowHint(list);
    // Written only when it does not follow the parent, and then only when it is not the default black.
    AddColorProperty<TLightSpeed>(list, "Color", &TLightSpeed::Color, &TLightSpeed::SetColor,
        TStoredWhen<TLightSpeed> {
            [](TLightSpeed const& self) { return !self.ParentColor() && self.Color() != clBlack; } });
    PublishParentColor(list);
    list.Value<TLightSpeed>("Width", &TLightSpeed::Width, &TLightSpeed::SetWidth, SizeRange, TDefault { 200 });
    list.Value<TLightSpeed>("Height", &TLightSpeed::Height, &TLightSpeed::SetHeight, SizeRange, TDefault { 160 });
    PublishAlign(list);
    PublishVisible(list);
    // The centre is a point in the control's coordinates, inside or outside it.
    list.Value<TLightSpeed>("CenterX", &TLightSpeed::CenterX, &TLightSpeed::SetCenterX, CoordinateRange);
    list.Value<TLightSpeed>("CenterY", &TLightSpeed::CenterY, &TLightSpeed::SetCenterY, CoordinateRange);
    // What every control has, after the starfield's own.
    PublishDragMode(list);
    PublishClickEvents(list);
    PublishDragEvents(list);
    PublishMouseEvents(list);
}

void RegisterLightSpeedClasses() { RegisterClass<TLightSpeed>("TLightSpeed"); }

} // namespace vork
