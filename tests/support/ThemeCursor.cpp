/*
 * Loads a cursor shape through Xcursor, splits it into a colour surface and an alpha surface, and
 * measures how much of it a screenshot shows. Only fully opaque pixels are compared, since the
 * others would be blended with whatever lies behind.
 */
#include "tests/support/ThemeCursor.h"

#include <X11/Xcursor/Xcursor.h>

namespace vork {

std::optional<TThemeCursor> LoadThemeCursor(std::string const& name, int size)
{
    XcursorImage* image = XcursorLibraryLoadImage(name.c_str(), std::getenv("XCURSOR_THEME"), size);
    if (!image)
        return std::nullopt;
    int const width = static_cast<int>(image->width);
    int const height = static_cast<int>(image->height);
    TThemeCursor cursor { TSurface(width, height), TSurface(width, height),
        { static_cast<int>(image->xhot), static_cast<int>(image->yhot) } };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Xcursor packs alpha in the top byte: 0xFF102030 gives picture 0x102030 and opacity
            // 0xFF.
            XcursorPixel const pixel = image->pixels[y * width + x];
            cursor.Picture.SetPixelAt(x, y, pixel & 0xFFFFFFU);
            cursor.Opacity.SetPixelAt(x, y, pixel >> 24U);
        }
    XcursorImageDestroy(image);
    return cursor;
}

double ShareOfCursorShown(TSurface const& output, TPoint pointer, TThemeCursor const& cursor)
{
    int opaque = 0;
    int shown = 0;
    for (int y = 0; y < cursor.Picture.Height(); ++y)
        for (int x = 0; x < cursor.Picture.Width(); ++x) {
            if (cursor.Opacity.PixelAt(x, y) != 0xFFU)
                continue;
            ++opaque;
            // With the pointer at 100 and a hotspot of 4, column 0 lands at 96.
            int const atX = pointer.X - cursor.Hotspot.X + x;
            int const atY = pointer.Y - cursor.Hotspot.Y + y;
            // Pixels beyond the output still count as opaque, so a cursor cut off at the edge
            // scores below 1.
            bool const inside = atX >= 0 && atY >= 0 && atX < output.Width() && atY < output.Height();
            shown += inside && output.PixelAt(atX, atY) == cursor.Picture.PixelAt(x, y) ? 1 : 0;
        }
    return opaque == 0 ? 0.0 : static_cast<double>(shown) / opaque;
}

} // namespace vork
