/*
 * Paints four bands side by side on a new bitmap, draws the chevron over them and hands the bitmap
 * to the caller, who owns it.
 */
#include "StripPicture.h"

#include "platform/draw/Bitmap.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/Color.h"

namespace gallery {

using namespace vork;

std::unique_ptr<TBitmap> DrawStripPicture(int height)
{
    constexpr int BandWidth = 24;
    constexpr TColor Bands[] = { clRed, clYellow, clLime, clBlue };
    auto picture = std::make_unique<TBitmap>();
    picture->SetSize(BandWidth * 4, height);
    TCanvas& canvas = picture->Canvas();
    for (int band = 0; band < 4; ++band) {
        canvas.Brush().SetColor(Bands[band]);
        canvas.FillRect({ band * BandWidth, 0, (band + 1) * BandWidth, height });
    }
    // A chevron pointing the way the band travels (leftward).
    canvas.Pen().SetColor(clWhite);
    canvas.Pen().SetWidth(3);
    // The tip lies at half height and the arms end near the edges: a height of 49 gives (60, 4),
    // (36, 24) and (60, 44).
    int const middle = height / 2;
    canvas.MoveTo(60, 4);
    canvas.LineTo(36, middle);
    canvas.LineTo(60, height - 5);
    return picture;
}

} // namespace gallery
