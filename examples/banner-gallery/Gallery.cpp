/*
 * Builds the window from the layout file with handlers offered by name, then finds the controls by
 * name and keeps plain pointers to them. A settings button reads the present value from a control,
 * sets the next one and calls ShowSettings, which reads the captions back from the controls, so
 * the gallery holds no copy of a setting. The star menu acts on the same starfield and takes its
 * marks from it.
 */
#include "Gallery.h"

#include "StripPicture.h"

#include "banner/Banner.h"
#include "platform/controls/Button.h"
#include "platform/controls/PopupMenu.h"
#include "platform/core/Exception.h"
#include "platform/draw/Bitmap.h"
#include "platform/forms/Application.h"
#include "platform/forms/LayoutForm.h"
#include "platform/layout/LayoutReader.h"
#include "platform/layout/LayoutWriter.h"
#include "starfield/LightSpeed.h"

#include <algorithm>
#include <array>
#include <string>

namespace gallery {

using namespace vork;

namespace {

template<typename T>
T* Find(TForm const& form, std::string const& name)
{
    // A null from FindComponent and a component of another type both leave the cast as null, so
    // callers can use the result without a check.
    auto* control = dynamic_cast<T*>(form.FindComponent(name));
    if (!control)
        throw Exception("the gallery's layout has no " + name);
    return control;
}

// The value after `current` in `cycle` (the first when `current` is not in it).
template<typename V, std::size_t N>
V NextIn(std::array<V, N> const& cycle, V current)
{
    auto const found = std::find(cycle.begin(), cycle.end(), current);
    // The last entry is tested apart because found + 1 is then end() and must not be read: in
    // PixelSteps 2 gives 4, 8 gives 1, and the unlisted 3 also gives 1.
    return found == cycle.end() || found + 1 == cycle.end() ? cycle.front() : *(found + 1);
}

constexpr std::array<Word, 4> PixelSteps { 1, 2, 4, 8 };
constexpr std::array<Word, 4> IntervalSteps { 25, 50, 100, 200 };
constexpr std::array<Byte, 4> StarCounts { 100, 255, 25, 0 };
constexpr std::array<Byte, 4> Brightnesses { 96, 160, 255, 0 };

std::string OnOff(bool on) { return on ? " on" : " off"; }

// A text banner takes the text of another one dropped on it; a picture, lines or itself it refuses
// (the pointer shows crNoDrop there).
bool AcceptsTextOf(TObject* target, TObject* source)
{
    auto const* to = dynamic_cast<TBanner const*>(target);
    auto const* from = dynamic_cast<TBanner const*>(source);
    return to && from && to != from && !to->ScrollText().empty() && !from->ScrollText().empty();
}

} // namespace

TGallery::TGallery(std::filesystem::path const& layoutFile)
    : FForm(CreateFormFromFile(*Application, layoutFile, Handlers()))
{
    FindControls();
    // The picture is made as high as the banner from the layout, so this has to wait until
    // FindControls has set FPicture.
    auto picture = DrawStripPicture(FPicture->Height());
    FPicture->SetBitmap(picture.get());
    FStars->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
        FStars->SetCenterX(x);
        FStars->SetCenterY(y);
    };
    ShowSettings();
}

// Runs while FForm is still being initialised, so nothing here may read a control: the lambdas
// hold this and read the pointers when called. The gallery must outlive the events that reach
// them.
TLayoutHandlers TGallery::Handlers()
{
    TLayoutHandlers handlers {
        { "BtnAgainClick", [this](TObject*) { StartOnceAgain(); } },
        { "BtnPixelsClick", [this](TObject*) { NextScrollPixels(); } },
        { "BtnIntervalClick", [this](TObject*) { NextScrollInterval(); } },
        { "BtnStarsClick", [this](TObject*) { NextStarsCount(); } },
        { "BtnSpeedClick", [this](TObject*) { NextSpeed(); } },
        { "BtnBrightnessClick", [this](TObject*) { NextBrightness(); } },
        { "BtnColoredClick", [this](TObject*) { ToggleColored(); } },
        { "BtnMultiplayClick", [this](TObject*) { ToggleMultiplay(); } },
        { "MenuSpeedClick", [this](TObject* item) { ChooseSpeed(item); } },
        { "MenuCentreClick", [this](TObject*) { CentreStars(); } },
    };
    handlers.Add(
        "TextBannerDragOver", TDragOverEvent([](TObject* sender, TObject* source, int, int, TDragState, bool& accept) {
            accept = AcceptsTextOf(sender, source);
        }));
    // The drop asks the same question again, so both objects are known to be banners before the
    // reference casts, which would throw on another type.
    handlers.Add("TextBannerDragDrop", TDragDropEvent([](TObject* sender, TObject* source, int, int) {
        if (AcceptsTextOf(sender, source))
            dynamic_cast<TBanner&>(*sender).SetScrollText(dynamic_cast<TBanner&>(*source).ScrollText());
    }));
    return handlers;
}

// Throws at the first name the layout lacks, so a constructed gallery has every one of these
// pointers set.
void TGallery::FindControls()
{
    FOnce = Find<TBanner>(*FForm, "BannerOnce");
    FPicture = Find<TBanner>(*FForm, "BannerPicture");
    FStars = Find<TLightSpeed>(*FForm, "LightSpeed1");
    FStarMenu = Find<TPopupMenu>(*FForm, "StarMenu");
    FStarMenu->OnPopup = TNotifyEvent([this](TObject*) { MarkStarMenu(); });
    FBtnPixels = Find<TButton>(*FForm, "BtnPixels");
    FBtnInterval = Find<TButton>(*FForm, "BtnInterval");
    FBtnStars = Find<TButton>(*FForm, "BtnStars");
    FBtnSpeed = Find<TButton>(*FForm, "BtnSpeed");
    FBtnBrightness = Find<TButton>(*FForm, "BtnBrightness");
    FBtnColored = Find<TButton>(*FForm, "BtnColored");
    FBtnMultiplay = Find<TButton>(*FForm, "BtnMultiplay");
}

// The buttons name the values in force: the banners' from the single-pass one, which all share.
void TGallery::ShowSettings()
{
    FBtnPixels->SetCaption("ScrollPixels " + std::to_string(FOnce->ScrollPixels()));
    FBtnInterval->SetCaption("ScrollInterval " + std::to_string(FOnce->ScrollInterval()));
    FBtnStars->SetCaption("StarsCount " + std::to_string(FStars->StarsCount()));
    FBtnSpeed->SetCaption(std::string("Speed ") + EnumNames(FStars->Speed())[static_cast<int>(FStars->Speed())]);
    FBtnBrightness->SetCaption("Brightness " + std::to_string(FStars->Brightness()));
    FBtnColored->SetCaption("loColored" + OnOff(FStars->Options().Contains(loColored)));
    FBtnMultiplay->SetCaption("loMultiplay" + OnOff(FStars->Options().Contains(loMultiplay)));
}

// A banner that ended its single pass keeps its offset past the end, so enabling it again would stop
// it at its first tick: a new pass takes a new banner. The new one is made from the old one's own
// stored layout, so it has every setting the old one had (and starts from the first frame).
void TGallery::StartOnceAgain()
{
    // Settings and parent have to be read while the old banner still exists. FOnce is null until
    // the new one is in place, and release() takes that one out of its smart pointer, which would
    // otherwise destroy it on return.
    std::string const settings = WriteLayout(*FOnce);
    TWinControl* parent = FOnce->Parent();
    delete FOnce;
    FOnce = nullptr;
    auto fresh = ReadLayout(settings, FForm);
    FOnce = dynamic_cast<TBanner*>(fresh.release());
    FOnce->SetParent(parent);
}

void TGallery::NextScrollPixels()
{
    // The step starts from FOnce alone and goes to each banner among the form's components, so
    // differing banners end up equal: with 2 on FOnce, they get 4.
    Word const pixels = NextIn(PixelSteps, FOnce->ScrollPixels());
    for (TComponent* component : FForm->Components())
        if (auto* banner = dynamic_cast<TBanner*>(component))
            banner->SetScrollPixels(pixels);
    ShowSettings();
}

void TGallery::NextScrollInterval()
{
    Word const interval = NextIn(IntervalSteps, FOnce->ScrollInterval());
    for (TComponent* component : FForm->Components())
        if (auto* banner = dynamic_cast<TBanner*>(component))
            banner->SetScrollInterval(interval);
    ShowSettings();
}

void TGallery::NextStarsCount()
{
    FStars->SetStarsCount(NextIn(StarCounts, FStars->StarsCount()));
    ShowSettings();
}

void TGallery::NextSpeed()
{
    // The remainder steps through the ordinals and wraps from lsLight to 0, which covers the
    // speeds only while lsLight is the last one.
    int const next = (static_cast<int>(FStars->Speed()) + 1) % (static_cast<int>(lsLight) + 1);
    FStars->SetSpeed(static_cast<TLightSpeedSpeed>(next));
    ShowSettings();
}

void TGallery::NextBrightness()
{
    FStars->SetBrightness(NextIn(Brightnesses, FStars->Brightness()));
    ShowSettings();
}

void TGallery::ToggleColored()
{
    // The options are changed in a copy and handed back whole, so the starfield gets the change
    // through SetOptions and its other options stay as they were.
    TLightSpeedOptions options = FStars->Options();
    options.Contains(loColored) ? options.Exclude(loColored) : options.Include(loColored);
    FStars->SetOptions(options);
    ShowSettings();
}

// The speed items carry their speed's ordinal in Tag.
void TGallery::ChooseSpeed(TObject* item)
{
    auto const* chosen = dynamic_cast<TMenuItem*>(item);
    if (!chosen)
        return;
    // Tag can be any int, so it is clamped before the cast: -1 becomes 0, and a value above
    // lsLight becomes lsLight.
    FStars->SetSpeed(static_cast<TLightSpeedSpeed>(std::clamp(chosen->Tag(), 0, static_cast<int>(lsLight))));
    ShowSettings();
}

void TGallery::CentreStars()
{
    // No caption shows the centre, so ShowSettings is not needed here.
    FStars->SetCenterX(FStars->Width() / 2);
    FStars->SetCenterY(FStars->Height() / 2);
}

void TGallery::MarkStarMenu()
{
    // Worked out from the starfield each time, since the buttons change speed and options too.
    // These items are looked up on opening, so a missing name throws here and not in the
    // constructor.
    for (TMenuItem* item : Find<TMenuItem>(*FForm, "MenuSpeed")->Items())
        item->SetChecked(item->Tag() == static_cast<int>(FStars->Speed()));
    Find<TMenuItem>(*FForm, "MenuColored")->SetChecked(FStars->Options().Contains(loColored));
    Find<TMenuItem>(*FForm, "MenuMultiplay")->SetChecked(FStars->Options().Contains(loMultiplay));
}

void TGallery::ToggleMultiplay()
{
    TLightSpeedOptions options = FStars->Options();
    options.Contains(loMultiplay) ? options.Exclude(loMultiplay) : options.Include(loMultiplay);
    FStars->SetOptions(options);
    ShowSettings();
}

} // namespace gallery
