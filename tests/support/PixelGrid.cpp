/*
 * Fills bitmaps with one colour and examines them pixel by pixel. The two yes/no checks stop at
 * the first pixel that disagrees, while the bounds, the count and the text picture scan the whole
 * bitmap row by row. Comparisons are made on the TColor that PixelColor gives, not on raw pixels.
 */
#include "tests/support/PixelGrid.h"

#include <algorithm>

void FillBitmap(TBitmap& bitmap, int width, int height, TColor fill)
{
    bitmap.SetSize(width, height);
    TPixel pixel = PixelFromColor(fill);
    for (int y = 0; y < height; ++y)
        std::fill(bitmap.Surface().Scanline(y), bitmap.Surface().Scanline(y) + width, pixel);
}

bool RectIsColor(TBitmap const& bitmap, TRect const& rect, TColor color)
{
    // Clipping keeps the loops inside the bitmap; an empty area runs no loop and so counts as a
    // match.
    TRect area = rect.Intersected(bitmap.Surface().Bounds());
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            if (bitmap.PixelColor(x, y) != color)
                return false;
        }
    }
    return true;
}

bool OutsideIsColor(TBitmap const& bitmap, TRect const& rect, TColor color)
{
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (!rect.Contains({ x, y }) && bitmap.PixelColor(x, y) != color)
                return false;
        }
    }
    return true;
}

TRect ChangedBounds(TBitmap const& bitmap, TColor background)
{
    TRect bounds;
    bool any = false;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.PixelColor(x, y) == background)
                continue;
            // The first differing pixel seeds the bounds, so the default rectangle never takes
            // part in the minimum. Right and Bottom are exclusive: pixels (2, 1) and (5, 3) give {
            // 2, 1, 6, 4 }.
            if (!any)
                bounds = { x, y, x + 1, y + 1 };
            bounds = { std::min(bounds.Left, x), std::min(bounds.Top, y), std::max(bounds.Right, x + 1),
                std::max(bounds.Bottom, y + 1) };
            any = true;
        }
    }
    return bounds;
}

int CountColor(TBitmap const& bitmap, TColor color)
{
    int count = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x)
            count += bitmap.PixelColor(x, y) == color ? 1 : 0;
    }
    return count;
}

std::string PixelPicture(TBitmap const& bitmap, std::map<TColor, char> const& legend)
{
    // The leading line break starts the first row at the left edge, aligned with the others.
    std::string picture = "\n";
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            auto found = legend.find(bitmap.PixelColor(x, y));
            picture += found == legend.end() ? '?' : found->second;
        }
        picture += '\n';
    }
    return picture;
}
