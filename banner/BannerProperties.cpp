#include "banner/Banner.h"
#include "banner/BannerClasses.h"

#include "platform/core/PropertyList.h"
#include "platform/core/Strings.h"
#include "platform/draw/Bitmap.h"
#include "platform/draw/ColorProperty.h"
#include "platform/layout/ClassRegistry.h"

namespace vork {

// What a stored layout keeps of a banner, and in which order it is restored. Bitmap and Lines are
// filled in place (no write steps run); ScrollDirection, ScrollInterval, ScrollText and LinesAlign
// go through their writes, also while loading.
void TBanner::DefineProperties(TPropertyList& list) const
{
    TGraphicControl::DefineProperties(list);
    // The base's size, in its place, with the banner's default: stored only when not 100.
    list.Value<TBanner>("Width", &TBanner::Width, &TBanner::SetWidth, SizeRange, TDefault { 100 });
    list.Value<TBanner>("Height", &TBanner::Height, &TBanner::SetHeight, SizeRange, TDefault { 100 });

    list.Value<TBanner>("AutoEnable", &TBanner::AutoEnable, &TBanner::SetAutoEnable, TDefault { true });
    // Only the source in use is kept: a picture only when there is neither a text nor a line. An
    // absent image (a generated one dropped by disabling) has nothing to keep.
    list.Object<TBanner>(
        "Bitmap",
        [](TBanner& banner) -> TBitmap& {
            if (!banner.FBitmap)
                banner.FBitmap = std::make_unique<TBitmap>();
            return *banner.FBitmap;
        },
        [](TBanner const& banner) {
            return banner.FBitmap && banner.FScrollText.empty() && banner.FLines->Count() == 0;
        });
    list.Value<TBanner>("Enabled", &TBanner::Enabled, &TBanner::SetEnabled, TNeverStored {});
    list.Object<TBanner>(
        "Lines", [](TBanner& banner) -> TStrings& { return *banner.FLines; },
        [](TBanner const& banner) { return banner.FLines->Count() > 0; });
    list.Value<TBanner>("LinesAlign", &TBanner::LinesAlign, &TBanner::SetLinesAlign, TDefault { taCenter });
    list.Value<TBanner>("NoGap", &TBanner::NoGap, &TBanner::SetNoGap, TDefault { false });
    list.Value<TBanner>("OnlyOnce", &TBanner::OnlyOnce, &TBanner::SetOnlyOnce, TDefault { false });
    list.Value<TBanner>(
        "ScrollDirection", &TBanner::ScrollDirection, &TBanner::SetScrollDirection, TDefault { sdRightToLeft });
    list.Value<TBanner>("ScrollInterval", &TBanner::ScrollInterval, &TBanner::SetScrollInterval, TRange::Of<Word>(),
        TDefault { Word(200) });
    list.Value<TBanner>(
        "ScrollPixels", &TBanner::ScrollPixels, &TBanner::SetScrollPixels, TRange::Of<Word>(), TDefault { Word(4) });
    list.Value<TBanner>("ScrollText", &TBanner::ScrollText, &TBanner::SetScrollText, TDefault { std::string() });
    list.Event<TBanner>("OnScroll", &TBanner::OnScroll);
    list.Event<TBanner>("OnEnable", &TBanner::OnEnable);
    list.Event<TBanner>("OnDisable", &TBanner::OnDisable);

    PublishAlign(list);
    // Its own colour is stored only when it is not the default clWindow.
    AddColorProperty<TBanner>(list, "Color", &TBanner::Color, &TBanner::SetColor,
        TStoredWhen<TBanner> { [](TBanner const& self) { return !self.ParentColor() && self.Color() != clWindow; } });
    PublishDragMode(list);
    PublishFont(list);
    PublishParentColor(list);
    PublishParentShowHint(list);
    PublishParentFont(list);
    PublishPopupMenu(list);
    PublishShowHint(list);
    PublishVisible(list);
    PublishClickEvents(list);
    PublishDragEvents(list);
    PublishMouseEvents(list);
}

void RegisterBannerClasses() { RegisterClass<TBanner>("TBanner"); }

} // namespace vork
