#include "banner/Banner.h"

#include "platform/core/Exception.h"
#include "platform/core/Strings.h"
#include "platform/core/TemporaryChange.h"
#include "platform/draw/Bitmap.h"
#include "platform/timers/Timer.h"

#include <span>

namespace vork {

namespace {
constexpr char const* ScrollDirectionNames[] = { "sdRightToLeft", "sdLeftToRight", "sdTopToBottom", "sdBottomToTop" };
}

std::span<char const* const> EnumNames(TScrollDirection) { return ScrollDirectionNames; }

TBanner::TBanner(TComponent* owner)
    : TGraphicControl(owner)
{
    // Opaque: the banner fills its whole rectangle, so its immediate repaint need not have the
    // parent erase beneath it first.
    SetControlStyle(ControlStyle().Include(csOpaque));
    SetWidth(100);
    SetHeight(100);
    FAutoEnable = true;
    FBitmap = std::make_unique<TBitmap>();
    FLines = std::make_unique<TStringList>();
    FLinesAlign = taCenter;
    FTimer = new TTimer(this);
    FTimer->SetEnabled(false);
    FEnabled = false;
    FTimer->SetInterval(200);
    FScrollInterval = 200;
    FTimer->OnTimer = TNotifyEvent::Bind(this, &TBanner::TimerTick);
    FScrollPixels = 4;
}

TBanner::~TBanner()
{
    // The owned timer goes first, through the component list, so that no tick can reach a
    // half-destroyed banner.
    DestroyComponents();
    FTimer = nullptr;
    FLines.reset();
    FBitmap.reset();
}

TStrings& TBanner::Lines() { return *FLines; }
TStrings const& TBanner::Lines() const { return *FLines; }

bool TBanner::ImageEmpty() const { return !FBitmap || FBitmap->Width() == 0 || FBitmap->Height() == 0; }

bool TBanner::ImageGenerated() const { return !FScrollText.empty() || FLines->Count() > 0; }

void TBanner::RaiseNothingToShow() { throw Exception("Assign a bitmap or text to banner before enabling"); }

void TBanner::SetEnabled(bool enabled)
{
    // A banner being restored stays still; its after-load step decides whether it scrolls.
    if (IsLoading())
        return;
    if (enabled && ImageEmpty())
        MakeImageForEnabling();
    if (!enabled && ImageGenerated())
        FBitmap.reset();
    FTimer->SetEnabled(enabled);
    FEnabled = enabled;
    // A handler that writes the banner starts operations of its own, each with its own steps: the
    // rebuild in progress, if any, is not theirs.
    TTemporaryChange outsideTheRebuild(FRebuildingToEnable, false);
    if (enabled)
        OnEnable(this);
    else
        OnDisable(this);
}

void TBanner::MakeImageForEnabling()
{
    // Lines (or a text) can measure 0 pixels wide. The rebuild then enables again, as its own last
    // step, over a still empty image; that enabling must not rebuild once more, or the two would call
    // each other for ever.
    if (FRebuildingToEnable || !ImageGenerated())
        RaiseNothingToShow();
    TTemporaryChange rebuilding(FRebuildingToEnable, true);
    if (FLines->Count() > 0)
        BuildLinesImage();
    else
        SetScrollText(FScrollText);
    // Whether or not the rebuild enabled on its own, a banner never scrolls over an empty image.
    if (ImageEmpty()) {
        FTimer->SetEnabled(false);
        FEnabled = false;
        RaiseNothingToShow();
    }
}

void TBanner::SetScrollInterval(Word milliseconds)
{
    FTimer->SetInterval(milliseconds);
    FScrollInterval = static_cast<Word>(FTimer->Interval());
}

void TBanner::Loaded()
{
    // The base clears the loading state first, so the enablings below act and fire their events.
    TGraphicControl::Loaded();
    // A text or lines restored while loading were built with the Font and Color of that moment;
    // build again now that the restored ones are in place.
    if (!FScrollText.empty())
        SetScrollText(FScrollText);
    if (FLines->Count() > 0)
        BuildLinesImage();
    if (FAutoEnable && FBitmap && FBitmap->Height() > 0)
        SetEnabled(true);
}

} // namespace vork
