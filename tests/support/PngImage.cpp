/*
 * Moves pictures between PNG files and TSurface through libpng's simplified API. Both directions
 * use 32-bit BGRA, whose words match the surface's pixels on a little-endian machine. They differ
 * in the high byte: reading clears it, writing fills it in a copy.
 */
#include "tests/support/PngImage.h"

#include <png.h>

#include <cstring>

namespace vork {

std::optional<TSurface> ReadPngFile(std::string const& path)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return std::nullopt;
    // Set between the two read calls: the first fills in the file's own format, the second
    // converts to the one requested here.
    image.format = PNG_FORMAT_BGRA; // little-endian 0xAARRGGBB words
    TSurface picture(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, picture.Scanline(0), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    // Drops the alpha byte, so 0xFF123456 becomes 0x00123456.
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.SetPixelAt(x, y, picture.PixelAt(x, y) & 0xFFFFFF);
    return picture;
}

bool WritePngFile(std::string const& path, TSurface const& picture)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.Width());
    image.height = static_cast<png_uint_32>(picture.Height());
    image.format = PNG_FORMAT_BGRA;
    // The pixels' unused high byte would read as alpha: write an opaque copy.
    TSurface opaque = picture;
    for (int y = 0; y < opaque.Height(); ++y)
        for (int x = 0; x < opaque.Width(); ++x)
            opaque.SetPixelAt(x, y, opaque.PixelAt(x, y) | 0xFF000000);
    return png_image_write_to_file(&image, path.c_str(), 0, opaque.Pixels().data(), 0, nullptr) != 0;
}

} // namespace vork
