/*
 * Draws a 32 by 32 message box icon out of filled rectangles: a coloured disc, with a white letter
 * i or a white cross over it.
 */
#include "platform/forms/internal/MessageBoxIcon.h"

namespace vork {

namespace {
constexpr int IconSize = 32;
constexpr TColor InformationBlue = 0xFF0000; // clBlue
constexpr TColor StopRed = 0x0000FF;         // clRed

void FillDisc(TCanvas& canvas, TColor color)
{
    // Row by row: the pixels whose centres lie inside the circle of diameter IconSize - 2.
    constexpr int twiceRadius = IconSize - 2;
    canvas.Brush().SetColor(color);
    for (int y = 0; y < IconSize; ++y) {
        // Distances are doubled to stay whole, as the centre lies between two pixels. Row 1 has dy
        // = -29, leaving 900 - 841 = 59, so x = 12 (dx = -7) is the first pixel inside and the row
        // spans 12 to 20.
        int dy = 2 * y + 1 - IconSize;
        int left = -1;
        for (int x = 0; x < IconSize; ++x) {
            int dx = 2 * x + 1 - IconSize;
            if (dx * dx + dy * dy <= twiceRadius * twiceRadius) {
                left = x;
                break;
            }
        }
        // The right end mirrors the left; rows 0 and 31 miss the circle and are skipped.
        if (left >= 0)
            canvas.FillRect({ left, y, IconSize - left, y + 1 });
    }
}
}

TMessageBoxIcon::TMessageBoxIcon(TComponent* owner, TMessageBoxIconKind kind)
    : TGraphicControl(owner)
    , FKind(kind)
{
    SetBounds(0, 0, IconSize, IconSize);
}

void TMessageBoxIcon::Paint()
{
    TCanvas& canvas = Canvas();
    if (FKind == TMessageBoxIconKind::Information) {
        FillDisc(canvas, InformationBlue);
        canvas.Brush().SetColor(clWhite);
        canvas.FillRect({ 14, 7, 18, 11 });  // the dot
        canvas.FillRect({ 14, 13, 18, 25 }); // the stem
        canvas.FillRect({ 12, 13, 14, 15 }); // its serif
        canvas.FillRect({ 12, 23, 20, 25 }); // its foot
        return;
    }
    FillDisc(canvas, StopRed);
    canvas.Brush().SetColor(clWhite);
    // Two-pixel squares step down both diagonals, mirrored about the icon's middle.
    for (int i = 0; i < 14; ++i) {
        canvas.FillRect({ 9 + i, 9 + i, 11 + i, 11 + i });
        canvas.FillRect({ 21 - i, 9 + i, 23 - i, 11 + i });
    }
}

} // namespace vork
