#include "banner/Banner.h"
#include "banner/BannerMotion.h"

#include "platform/draw/Bitmap.h"

// Moving the banner: the tick, the change of direction, and the choice of painter.

TSize TBanner::ImageSize() const
{
    // An absent image counts as 0 x 0, so that its lengths are 0 wherever they are needed.
    if (!FBitmap)
        return {};
    return { FBitmap->Width(), FBitmap->Height() };
}

int TBanner::ImageLengthAlongAxis() const
{
    TSize const image = ImageSize();
    return IsHorizontal(FScrollDirection) ? image.Width : image.Height;
}

int TBanner::ControlLengthAlongAxis() const
{
    return IsHorizontal(FScrollDirection) ? Width() : Height();
}

void TBanner::TimerTick(TObject*)
{
    if (FNoGap) {
        FPosition = BannerDetail::SeamlessStep(FPosition, FScrollPixels, ImageLengthAlongAxis());
    } else {
        auto const step = BannerDetail::GapStep(FPosition, FScrollPixels, ImageLengthAlongAxis(), ControlLengthAlongAxis());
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
    FPosition = BannerDetail::ConvertedPosition(FScrollDirection, direction, FPosition, { Width(), Height() }, ImageSize());
    FScrollDirection = direction;
}

void TBanner::Paint()
{
    if (FNoGap)
        PaintNoGap();
    else
        PaintWithGap();
}
