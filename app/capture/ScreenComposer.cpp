/*
 * Centres a window's picture on a screen surface that is reused between calls. The returned
 * reference is either FScreen, which a later Compose may overwrite, or the caller's own window.
 */
#include "app/capture/ScreenComposer.h"

#include "platform/draw/Color.h"

#include <algorithm>

namespace vork {

TScreenComposer::TScreenComposer(TSize screen)
    : FScreen(screen.Width, screen.Height, Backdrop())
{
}

TPixel TScreenComposer::Backdrop() { return PixelFromColor(clBackground); }

TSurface const& TScreenComposer::Compose(TSurface const& window)
{
    if (window.Width() == FScreen.Width() && window.Height() == FScreen.Height())
        return window;
    std::ranges::fill(FScreen.Scanline(0), FScreen.Scanline(0) + FScreen.Pixels().size(), Backdrop());
    int const left = (FScreen.Width() - window.Width()) / 2;
    int const top = (FScreen.Height() - window.Height()) / 2;
    // A larger window gets a negative offset and is cropped: 120 wide on 100 gives left -10, so
    // copying starts at its column 10.
    TRect const area = Bounds(left, top, window.Width(), window.Height()).Intersected(FScreen.Bounds());
    for (int y = area.Top; y < area.Bottom; ++y)
        std::copy_n(window.Scanline(y - top) + (area.Left - left), area.Width(), FScreen.Scanline(y) + area.Left);
    return FScreen;
}

} // namespace vork
