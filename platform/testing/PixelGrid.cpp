/*
 * Answers a test's questions about the pixels of a surface. Several checks are small visitors
 * handed to EveryPixel, which clips the rectangle, walks it row by row and stops at the first
 * false; the yes/no checks use that stop, while counting and bounding return true throughout to
 * see the whole area. PictureShift walks its two surfaces itself, and PixelPicture reads through
 * ColorAt.
 */
#include "platform/testing/PixelGrid.h"

#include <algorithm>

namespace vork {

namespace {
// Calls `visit(x, y, colour)` for every pixel of `rect` clipped to the surface, row by row, until it
// returns false; tells whether it never did.
template<typename Visit>
bool EveryPixel(TSurface const& surface, TRect const& rect, Visit const& visit)
{
    // Clipping keeps the reads on the surface: of 8,8 to 12,12 on a 10 x 10 surface, four pixels
    // are visited. With nothing left the visitor is not called and the result is true, so an empty
    // area passes RectIsColor.
    TRect const area = rect.Intersected(surface.Bounds());
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            if (!visit(x, y, RGBFromPixel(surface.PixelAt(x, y))))
                return false;
        }
    }
    return true;
}
}

void FillBitmap(TBitmap& bitmap, int width, int height, TColor fill)
{
    bitmap.SetSize(width, height);
    TPixel pixel = PixelFromColor(fill);
    for (int y = 0; y < height; ++y)
        std::fill(bitmap.Surface().Scanline(y), bitmap.Surface().Scanline(y) + width, pixel);
}

TColor ColorAt(TSurface const& surface, int x, int y)
{
    if (!surface.Bounds().Contains({ x, y }))
        return 0xFFFFFFFF;
    return RGBFromPixel(surface.PixelAt(x, y));
}

bool RectIsColor(TSurface const& surface, TRect const& rect, TColor color)
{
    return EveryPixel(surface, rect, [&](int, int, TColor pixel) { return pixel == color; });
}

bool RectIsColor(TBitmap const& bitmap, TRect const& rect, TColor color)
{
    return RectIsColor(bitmap.Surface(), rect, color);
}

bool RectIsUniform(TSurface const& surface, TRect const& rect)
{
    return RectIsColor(surface, rect, ColorAt(surface, rect.Left, rect.Top));
}

std::optional<int> PictureShift(
    TSurface const& before, TSurface const& after, TRect const& rect, bool vertical, int limit)
{
    // Shifts are tried upwards, so the smallest match wins: stripes repeating every 4 pixels that
    // moved by 6 are reported as 2. A picture that stood still is never reported as 0.
    for (int d = 1; d <= limit; ++d) {
        bool same = true;
        int compared = 0;
        for (int y = rect.Top; same && y < rect.Bottom; ++y) {
            for (int x = rect.Left; x < rect.Right; ++x) {
                int const sx = vertical ? x : x + d;
                int const sy = vertical ? y + d : y;
                // Pixels whose source lies past the rectangle have no counterpart: with rows 0 to
                // 9 and a vertical d of 3, rows 7 to 9 are left out.
                if (sx >= rect.Right || sy >= rect.Bottom)
                    continue;
                ++compared;
                if (after.PixelAt(x, y) != before.PixelAt(sx, sy)) {
                    same = false;
                    break;
                }
            }
        }
        // Without the count, a shift as large as the rectangle would compare nothing and pass as a
        // match.
        if (same && compared > 0)
            return d;
    }
    return std::nullopt;
}

bool OutsideIsColor(TSurface const& surface, TRect const& rect, TColor color)
{
    return EveryPixel(surface, surface.Bounds(), [&](int x, int y, TColor pixel) {
        return rect.Contains({ x, y }) || pixel == color;
    });
}

bool OutsideIsColor(TBitmap const& bitmap, TRect const& rect, TColor color)
{
    return OutsideIsColor(bitmap.Surface(), rect, color);
}

TRect ChangedBounds(TSurface const& surface, TColor background)
{
    TRect bounds;
    EveryPixel(surface, surface.Bounds(), [&](int x, int y, TColor pixel) {
        // Right and bottom are exclusive, hence the + 1: a lone pixel at 3,2 gives 3,2 to 4,3.
        if (pixel != background)
            bounds.Unite({ x, y, x + 1, y + 1 });
        return true;
    });
    return bounds;
}

TRect ChangedBounds(TBitmap const& bitmap, TColor background) { return ChangedBounds(bitmap.Surface(), background); }

int CountColor(TSurface const& surface, TRect const& rect, TColor color)
{
    int count = 0;
    EveryPixel(surface, rect, [&](int, int, TColor pixel) {
        count += pixel == color ? 1 : 0;
        return true;
    });
    return count;
}

int CountColor(TSurface const& surface, TColor color) { return CountColor(surface, surface.Bounds(), color); }

int CountColor(TBitmap const& bitmap, TColor color) { return CountColor(bitmap.Surface(), color); }

std::string PixelPicture(TSurface const& surface, std::map<TColor, char> const& legend)
{
    // The leading line break keeps the first row clear of the message text before it, so the
    // columns line up.
    std::string picture = "\n";
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            auto found = legend.find(ColorAt(surface, x, y));
            picture += found == legend.end() ? '?' : found->second;
        }
        picture += '\n';
    }
    return picture;
}

std::string PixelPicture(TBitmap const& bitmap, std::map<TColor, char> const& legend)
{
    return PixelPicture(bitmap.Surface(), legend);
}

} // namespace vork
