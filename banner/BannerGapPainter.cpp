#include "banner/Banner.h"
#include "banner/BannerCopies.h"
#include "banner/BannerFrame.h"

// Gapped mode: one fill and at most one copy, composed off screen and drawn in one go.
void TBanner::PaintWithGap()
{
    PaintInFrame([this](TCanvas& frame) {
        auto const geometry = BannerDetail::StripGeometry(FScrollDirection, FPosition, { Width(), Height() }, ImageSize());
        if (auto const copy = BannerDetail::GapCopy(geometry))
            frame.CopyRect(copy->Frame, FBitmap->Canvas(), copy->Image);
    });
}
