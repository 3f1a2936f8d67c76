#include "banner/Banner.h"
#include "banner/internal/BannerCopies.h"
#include "banner/internal/BannerMotion.h"

#include "platform/core/HotPath.h"
#include "platform/draw/Bitmap.h"
#include "platform/draw/DisjointRectSet.h"

namespace vork {

// Moving the banner: the tick, the change of direction, the choice of painter and the two painters.

VORK_HOT_PATH TSize TBanner::ImageSize() const
{
    // An absent image counts as 0 x 0, so that its lengths are 0 wherever they are needed.
    if (!FBitmap)
        return {};
    return { FBitmap->Width(), FBitmap->Height() };
}

VORK_HOT_PATH int TBanner::ImageLengthAlongAxis() const
{
    TSize const image = ImageSize();
    return IsHorizontal(FScrollDirection) ? image.Width : image.Height;
}

VORK_HOT_PATH int TBanner::ControlLengthAlongAxis() const
{
    return IsHorizontal(FScrollDirection) ? Width() : Height();
}

VORK_HOT_PATH void TBanner::TimerTick(TObject*)
{
    if (FNoGap) {
        FPosition = BannerDetail::SeamlessStep(FPosition, FScrollPixels, ImageLengthAlongAxis());
    } else {
        auto const step = BannerDetail::GapStep(
            FPosition, FScrollPixels, ImageLengthAlongAxis(), ControlLengthAlongAxis());
        if (!step.PassEnded) {
            FPosition = step.Position;
        } else if (FOnlyOnce) {
            // The offset stays beyond the pass, so a banner enabled again over the same image stays
            // plain and stops at its first tick.
            FPosition = step.Position;
            SetEnabled(false);
        } else {
            FPosition = 0;
        }
    }
    Repaint();
    OnScroll(this);
}

void TBanner::SetScrollDirection(TScrollDirection direction)
{
    if (direction == FScrollDirection)
        return;
    FPosition = BannerDetail::ConvertedPosition(
        FScrollDirection, direction, FPosition, { Width(), Height() }, ImageSize());
    FScrollDirection = direction;
}

void TBanner::Paint()
{
    if (FNoGap)
        PaintNoGap();
    else
        PaintWithGap();
}

template<typename Compose>
void TBanner::PaintInFrame(TRect const& covered, Compose const& compose)
{
    if (!FBitmap || !Visible()) {
        FillWithColor(Canvas(), Width(), Height());
        return;
    }
    // Only the part of the banner that can show is composed: the canvas's clip, which is the part
    // inside its window, so a banner far larger than its window costs no more than the window.
    TCanvas& canvas = Canvas();
    TPoint const origin = canvas.Origin();
    TRect const shown = canvas.ClipRect().Translated(-origin.X, -origin.Y).Intersected(Rect(0, 0, Width(), Height()));
    if (shown.IsEmpty())
        return;
    // Lives for this paint only and is freed on every way out, a failing step included; its memory is
    // the thread's scratch memory, so a paint allocates nothing. That memory holds whatever its last
    // user left, so every pixel is written once: filled where no copy lands, then copied. Its canvas
    // speaks the banner's coordinates, so the composing steps need not know which part it holds.
    TBitmap frame(shown.Width(), shown.Height(), TBitmap::TScratch {});
    frame.Canvas().SetOrigin({ -shown.Left, -shown.Top });
    auto uncovered = TDisjointRectSet::Of(shown);
    uncovered.Subtract(covered);
    FillWithColor(frame.Canvas(), uncovered);
    compose(frame.Canvas());
    canvas.Draw(shown.Left, shown.Top, frame);
}

// Gapped mode: at most one copy and the fill around it, composed off screen and drawn in one go.
void TBanner::PaintWithGap()
{
    auto const geometry = BannerDetail::StripGeometry(FScrollDirection, FPosition, { Width(), Height() }, ImageSize());
    auto const copy = BannerDetail::GapCopy(geometry);
    PaintInFrame(copy ? copy->Frame : TRect {}, [&](TCanvas& frame) {
        if (copy)
            frame.CopyRect(copy->Frame, FBitmap->Canvas(), copy->Image);
    });
}

// Seamless mode: copies end to end along the whole axis, composed off screen and drawn in one go.
void TBanner::PaintNoGap()
{
    auto geometry = BannerDetail::StripGeometry(FScrollDirection, FPosition, { Width(), Height() }, ImageSize());
    geometry.Position = BannerDetail::SeamlessPaintPosition(FPosition, geometry.ImageLength);
    PaintInFrame(BannerDetail::SeamlessBand(geometry), [&](TCanvas& frame) {
        TCanvas& image = FBitmap->Canvas();
        BannerDetail::ForEachSeamlessCopy(
            geometry, [&](BannerDetail::TStripCopy const& copy) { frame.CopyRect(copy.Frame, image, copy.Image); });
    });
}

} // namespace vork
