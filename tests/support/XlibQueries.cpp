// The parts of TXServer that speak to the X server itself rather than through its tools: xdotool
// and xwininfo cannot say which pointer shape is shown, and a picture through
// `import` costs a process start and a PPM round trip (a third of a second on a loaded machine, long
// enough for a banner to move out of a motion check's reach).
#include "tests/support/XServer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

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

TSurface SurfaceOf(XImage& image)
{
    TSurface surface(image.width, image.height);
    bool const plainRgb = image.bits_per_pixel == 32 && image.red_mask == 0xFF0000 && image.green_mask == 0xFF00
        && image.blue_mask == 0xFF && image.byte_order == LSBFirst;
    for (int y = 0; y < image.height; ++y) {
        TPixel* row = surface.Scanline(y);
        if (plainRgb) {
            // The usual 24-bit visual: each row is already our pixels but for the unused top byte.
            auto const* source = reinterpret_cast<std::uint32_t const*>(
                image.data + std::ptrdiff_t { y } * image.bytes_per_line);
            for (int x = 0; x < image.width; ++x)
                row[x] = source[x] & 0xFFFFFFu;
            continue;
        }
        for (int x = 0; x < image.width; ++x) {
            unsigned long const pixel = XGetPixel(&image, x, y);
            row[x] = (Channel(pixel, image.red_mask) << 16) | (Channel(pixel, image.green_mask) << 8)
                | Channel(pixel, image.blue_mask);
        }
    }
    return surface;
}

// Xlib reports a request's failure to one process-wide handler, whose default ends the program: while
// one of these lives, failures are counted instead.
class TCaughtXErrors {
public:
    explicit TCaughtXErrors(::Display* display)
        : FDisplay(display)
        , FPrevious(XSetErrorHandler(&Count))
    {
        XSync(FDisplay, False);
        Errors() = 0;
    }
    ~TCaughtXErrors()
    {
        XSync(FDisplay, False);
        XSetErrorHandler(FPrevious);
    }
    TCaughtXErrors(TCaughtXErrors const&) = delete;
    TCaughtXErrors& operator=(TCaughtXErrors const&) = delete;

    [[nodiscard]] bool Any() const
    {
        XSync(FDisplay, False);
        return Errors() != 0;
    }

private:
    static int& Errors()
    {
        static int errors = 0;
        return errors;
    }
    static int Count(::Display*, XErrorEvent*)
    {
        ++Errors();
        return 0;
    }

    ::Display* FDisplay;
    int (*FPrevious)(::Display*, XErrorEvent*);
};

// A window's own pixels, as a person sees them where it is not covered; nothing when the window
// is gone or not shown (the X server's error is caught here, where Xlib's own handler would end
// the test program).
std::optional<TSurface> Picture(::Display* display, Window window)
{
    TCaughtXErrors const caught(display);
    XWindowAttributes attributes {};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return std::nullopt;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
        static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image || caught.Any()) {
        if (image)
            XDestroyImage(image);
        return std::nullopt;
    }
    TSurface surface = SurfaceOf(*image);
    XDestroyImage(image);
    return surface;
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
    auto picture = Picture(display.get(), RootWindow(display.get(), screen));
    if (!picture)
        throw std::runtime_error("the X server gave no picture of the screen");
    return std::move(*picture);
}

TSurface TXServer::Screenshot(TXWindowId window) const
{
    auto const display = OpenDisplay(FDisplay);
    auto picture = Picture(display.get(), window);
    if (!picture)
        throw std::runtime_error("the X server gave no picture of window " + std::to_string(window));
    return std::move(*picture);
}

} // namespace vork
