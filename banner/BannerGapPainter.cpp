#include "banner/Banner.h"
#include "banner/BannerCopies.h"

#include "platform/draw/Bitmap.h"

// Gapped mode: one fill and at most one copy, composed off screen and drawn in one go.
void TBanner::PaintWithGap()
{
    if (!FBitmap || !Visible()) {
        PaintPlain();
        return;
    }
    // Lives for this paint only and is freed on every way out, a failing step included.
    TBitmap frame;
    frame.SetWidth(Width());
    frame.SetHeight(Height());
    FillWithColor(frame.Canvas(), Width(), Height());

    auto const geometry = BannerDetail::StripGeometry(FScrollDirection, FPosition, { Width(), Height() }, ImageSize());
    if (auto const copy = BannerDetail::GapCopy(geometry))
        frame.Canvas().CopyRect(copy->Frame, FBitmap->Canvas(), copy->Image);

    Canvas().Draw(0, 0, frame);
}
