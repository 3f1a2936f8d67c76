#include "banner/Banner.h"
#include "banner/BannerCopies.h"
#include "banner/BannerFrame.h"

// Seamless mode: copies end to end along the whole axis, composed off screen and drawn in one go.
void TBanner::PaintNoGap()
{
    PaintInFrame([this](TCanvas& frame) {
        auto geometry = BannerDetail::StripGeometry(FScrollDirection, FPosition, { Width(), Height() }, ImageSize());
        geometry.Position = BannerDetail::SeamlessPaintPosition(FPosition, geometry.ImageLength);
        TCanvas& image = FBitmap->Canvas();
        BannerDetail::ForEachSeamlessCopy(geometry, [&](BannerDetail::TStripCopy const& copy) {
            frame.CopyRect(copy.Frame, image, copy.Image);
        });
    });
}
