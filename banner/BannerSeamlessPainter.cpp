#include "banner/Banner.h"
#include "banner/BannerCopies.h"

#include "platform/draw/Bitmap.h"

// Seamless mode: copies end to end along the whole axis, composed off screen and drawn in one go.
void TBanner::PaintNoGap()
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

    auto geometry = BannerDetail::StripGeometry(FScrollDirection, FPosition, { Width(), Height() }, ImageSize());
    geometry.Position = BannerDetail::SeamlessPaintPosition(FPosition, geometry.ImageLength);
    TCanvas& image = FBitmap->Canvas();
    BannerDetail::ForEachSeamlessCopy(geometry, [&](BannerDetail::TStripCopy const& copy) {
        frame.Canvas().CopyRect(copy.Frame, image, copy.Image);
    });

    Canvas().Draw(0, 0, frame);
}
