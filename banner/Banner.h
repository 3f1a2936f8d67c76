#pragma once

#include "banner/ScrollDirection.h"
#include "platform/controls/GraphicControl.h"
#include "platform/core/Export.h"
#include "platform/core/NotifyEvent.h"
#include "platform/core/Types.h"

#include <memory>
#include <string>

namespace VORK_API vork {

class TBitmap;
class TDisjointRectSet;
class TStrings;
class TStringList;
class TTimer;

// A window-less control that scrolls one strip image through its rectangle, driven by a timer it owns.
//
// The strip image comes from exactly one source at a time: an assigned picture (Bitmap, kept as a
// copy), one line of text (ScrollText) or a list of lines (Lines, stacked and aligned by LinesAlign).
// The image is *generated* while ScrollText is not empty or Lines holds a line, *assigned* otherwise;
// it is *empty* when absent or 0 pixels wide or high. Disabling drops a generated image (the next
// enabling builds it again with the Font and Color of that moment) and keeps an assigned one.
//
// Two modes: gapped (NoGap False), one copy crossing the control with a gap between passes; seamless
// (NoGap True), copies end to end as an endless band.
//
// Every write that has to enable over nothing to show raises Exception("Assign a bitmap or text to
// banner before enabling"), with the banner left disabled. While the banner is being loaded from a
// stored layout, enabling and disabling do nothing; the after-load step (Loaded) builds and starts.
class TBanner : public TGraphicControl {
public:
    // A disabled banner of 100 x 100 with an empty (0 x 0) image, an empty line list and a stopped
    // timer of 200 ms; opaque, since it paints its whole rectangle.
    explicit TBanner(TComponent* owner);
    // Frees the timer, then the line list, then the image.
    ~TBanner() override;

    // Whether the writes that build or assign an image enable the banner at their end. Just stored.
    [[nodiscard]] bool AutoEnable() const { return FAutoEnable; }
    void SetAutoEnable(bool autoEnable) { FAutoEnable = autoEnable; }

    // The banner's own strip image, nullptr while absent; changing it in place runs none of the steps
    // below. Setting copies `picture` (nullptr gives an empty image), empties ScrollText and Lines,
    // and enables when AutoEnable is set and the copy is not 0 pixels wide. It does not disable
    // first. When the copy is empty and the banner is enabled, the banner is disabled and the error
    // is raised, since nothing can be shown.
    [[nodiscard]] TBitmap* Bitmap() const { return FBitmap.get(); }
    void SetBitmap(TBitmap const* picture);

    // Whether the banner is scrolling (separate from the control's input state, TControl::Enabled).
    // Writing True makes an image first when it is empty (from Lines, else from ScrollText), raising
    // the error when there is nothing to make one from or the made image is still empty; writing
    // False drops a generated image. Either then sets the timer and fires OnEnable or OnDisable,
    // also when the value does not change. Does nothing while loading. A handler of OnEnable or
    // OnDisable may write the banner again: each such write runs all of its own steps.
    [[nodiscard]] bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);

    // The banner's own line list; adding to it in place does not rebuild the image. Setting copies
    // `lines` and rebuilds the image from them (BuildLinesImage), also when `lines` is empty.
    [[nodiscard]] TStrings& Lines();
    [[nodiscard]] TStrings const& Lines() const;
    void SetLines(TStrings const& lines);

    // How lines narrower than the widest are placed. Setting another value rebuilds the image when
    // Lines holds a line; setting the current value does nothing.
    [[nodiscard]] TAlignment LinesAlign() const { return FLinesAlign; }
    void SetLinesAlign(TAlignment align);

    // Seamless mode; just stored, shows from the next paint.
    [[nodiscard]] bool NoGap() const { return FNoGap; }
    void SetNoGap(bool noGap) { FNoGap = noGap; }

    // Gapped mode: disable at the end of the first pass instead of starting another. Just stored.
    [[nodiscard]] bool OnlyOnce() const { return FOnlyOnce; }
    void SetOnlyOnce(bool onlyOnce) { FOnlyOnce = onlyOnce; }

    // Setting another direction converts the scroll offset so that the picture stays where it is
    // (a reversal) or the image stands fully entered at the new entering edge (a change of axis);
    // with no image the image's length counts as 0. Nothing is repainted. Acts also while loading.
    [[nodiscard]] TScrollDirection ScrollDirection() const { return FScrollDirection; }
    void SetScrollDirection(TScrollDirection direction);

    // Milliseconds between ticks, as the timer took it; 0 gives no ticks (Enabled stays as it is).
    [[nodiscard]] Word ScrollInterval() const { return FScrollInterval; }
    void SetScrollInterval(Word milliseconds);

    // Pixels per tick. Just stored.
    [[nodiscard]] Word ScrollPixels() const { return FScrollPixels; }
    void SetScrollPixels(Word pixels) { FScrollPixels = pixels; }

    // Setting always rebuilds: disables, empties Lines, builds an image exactly as large as `text`
    // measures in Font, filled with Color with the text at (0, 0), and enables when AutoEnable is
    // set (an empty text then raises the error).
    [[nodiscard]] std::string const& ScrollText() const { return FScrollText; }
    void SetScrollText(std::string text);

    // Builds the image from Lines: one row of the height of "Xj" per line, as wide as the widest
    // line, each line placed by LinesAlign; empties ScrollText. Disables first and enables at the
    // end when the banner was enabled or AutoEnable is set.
    void BuildLinesImage();

    // The timer's handler: advances the offset by ScrollPixels, ends or restarts a pass (gapped) or
    // keeps the offset within the image length (seamless), repaints at once, then fires OnScroll.
    // `sender` is not used; a test may call it to stand in for a tick.
    void TimerTick(TObject* sender);

    // The scroll offset in pixels (read-only; only ticks and direction changes move it).
    [[nodiscard]] Word Position() const { return FPosition; }

    // After the whole layout is read: rebuilds from a restored text or lines with the restored Font
    // and Color, and enables when AutoEnable is set and there is an image of some height.
    void Loaded() override;

    // Fires OnDblClick; with Shift and Ctrl both held, also beeps and shows the component's notice box.
    void DblClick() override;

    // The control's properties, then AutoEnable, Bitmap, Enabled, Lines, LinesAlign, NoGap, OnlyOnce,
    // ScrollDirection, ScrollInterval, ScrollPixels, ScrollText, OnScroll, OnEnable, OnDisable, then
    // Align, Color, Font, ParentColor, ParentShowHint, ParentFont, ShowHint, Visible, OnClick, OnDblClick.
    void DefineProperties(TPropertyList&) const override;

    TNotifyEvent OnScroll;  // after every tick, following its repaint
    TNotifyEvent OnEnable;  // at the end of every enabling
    TNotifyEvent OnDisable; // at the end of every disabling

protected:
    // Gapped or seamless, by NoGap.
    void Paint() override;
    // Each composes the whole control in an off-screen frame and draws it in one go; with no image or
    // while not Visible, they fill the control with Color instead.
    virtual void PaintWithGap();
    virtual void PaintNoGap();

private:
    friend class TBannerTestAccess; // test fixtures place the offset (banner/internal/)
    [[nodiscard]] bool ImageEmpty() const;
    [[nodiscard]] bool ImageGenerated() const;
    [[nodiscard]] TSize ImageSize() const;
    [[nodiscard]] int ImageLengthAlongAxis() const;
    [[nodiscard]] int ControlLengthAlongAxis() const;
    void MakeImageForEnabling();
    TCanvas& StartNewImage();
    void FillWithColor(TCanvas& canvas, int width, int height) const;
    void FillWithColor(TCanvas& canvas, TDisjointRectSet const& parts) const;
    // One paint of either mode: the frame is made at the control's size, filled with Color outside
    // `covered` (the part the copies write, wholly), handed to `compose` for its copies, drawn in one
    // go and freed on every way out, a failing step included. With no image or while not Visible the
    // control is filled with Color instead and `compose` does not run. Defined beside the painters,
    // its only callers.
    template<typename Compose>
    void PaintInFrame(TRect const& covered, Compose const& compose);
    [[noreturn]] static void RaiseNothingToShow();

    bool FAutoEnable { true };
    std::unique_ptr<TBitmap> FBitmap;
    bool FEnabled { false };
    std::unique_ptr<TStringList> FLines;
    TAlignment FLinesAlign { taCenter };
    bool FNoGap { false };
    bool FOnlyOnce { false };
    TScrollDirection FScrollDirection { sdRightToLeft };
    Word FScrollInterval { 0 };
    Word FScrollPixels { 0 };
    Word FPosition { 0 };
    std::string FScrollText;
    TTimer* FTimer { nullptr }; // owned through the component list
    // Set while an enabling rebuilds its image, so that the enabling at the end of that rebuild does
    // not rebuild once more; cleared while event handlers run, whose writes are operations of their own.
    bool FRebuildingToEnable { false };
};

} // namespace vork
