// The parts of TXServer that speak to the X server itself rather than through its tools: xdotool
// and xwininfo cannot say which pointer shape is shown, and a picture of the whole screen through
// `import` costs a process start and a PPM round trip (a third of a second on a loaded machine, long
// enough for a banner to move out of a motion check's reach).
#include "tests/support/XServer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace vork {

namespace {

struct TDisplayCloser {
    void operator()(::Display* display) const { XCloseDisplay(display); }
};
using TDisplayConnection = std::unique_ptr<::Display, TDisplayCloser>;

TDisplayConnection OpenDisplay(std::string const& name)
{
    TDisplayConnection display(XOpenDisplay(name.c_str()));
    if (!display)
        throw std::runtime_error("cannot open " + name);
    return display;
}

// One 8-bit channel of an X pixel, whatever the visual's mask puts it.
TPixel Channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
        return 0;
    auto const shift = std::countr_zero(mask);
    auto const width = std::popcount(mask);
    TPixel const value = static_cast<TPixel>((pixel & mask) >> shift);
    return width >= 8 ? value >> (width - 8) : (value * 255) / ((1u << width) - 1);
}

} // namespace

std::string TXServer::CursorName() const
{
    auto const display = OpenDisplay(FDisplay);
    std::string name;
    if (XFixesCursorImage* image = XFixesGetCursorImage(display.get())) {
        if (image->name)
            name = image->name;
        XFree(image);
    }
    return name;
}

TSurface TXServer::Screenshot() const
{
    auto const display = OpenDisplay(FDisplay);
    int const screen = DefaultScreen(display.get());
    int const width = DisplayWidth(display.get(), screen);
    int const height = DisplayHeight(display.get(), screen);
    XImage* image
        = XGetImage(display.get(), RootWindow(display.get(), screen), 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image)
        throw std::runtime_error("the X server gave no picture of the screen");
    TSurface surface(width, height);
    bool const plainRgb = image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 && image->green_mask == 0xFF00
        && image->blue_mask == 0xFF && image->byte_order == LSBFirst;
    for (int y = 0; y < height; ++y) {
        TPixel* row = surface.Scanline(y);
        if (plainRgb) {
            // The usual 24-bit visual: each row is already our pixels but for the unused top byte.
            auto const* source = reinterpret_cast<std::uint32_t const*>(image->data + y * image->bytes_per_line);
            for (int x = 0; x < width; ++x)
                row[x] = source[x] & 0xFFFFFFu;
            continue;
        }
        for (int x = 0; x < width; ++x) {
            unsigned long const pixel = XGetPixel(image, x, y);
            row[x] = (Channel(pixel, image->red_mask) << 16) | (Channel(pixel, image->green_mask) << 8)
                | Channel(pixel, image->blue_mask);
        }
    }
    XDestroyImage(image);
    return surface;
}

} // namespace vork
