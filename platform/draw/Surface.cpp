#include "platform/draw/Surface.h"

#include "platform/draw/PixelFill.h"

#include <algorithm>

namespace {

int NonNegative(int value) { return value < 0 ? 0 : value; }

} // namespace

TSurface::TSurface(int width, int height, TPixel fill)
    : FWidth(NonNegative(width))
    , FHeight(NonNegative(height))
    , FPixels(static_cast<std::size_t>(FWidth) * static_cast<std::size_t>(FHeight))
{
    if (fill != 0)
        FillPixels(FPixels.data(), FPixels.size(), fill);
}

void TSurface::Resize(int width, int height, TPixel fill)
{
    width = NonNegative(width);
    height = NonNegative(height);
    if (width == FWidth && height == FHeight)
        return;
    // Zeroing is a memset; any other fill then goes at memcpy speed (a vector's own fill would not).
    std::vector<TPixel> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (fill != 0)
        FillPixels(pixels.data(), pixels.size(), fill);
    int keptWidth = std::min(width, FWidth);
    int keptHeight = std::min(height, FHeight);
    for (int y = 0; y < keptHeight; ++y) {
        TPixel const* from = Scanline(y);
        std::copy(from, from + keptWidth, pixels.data() + static_cast<std::size_t>(y) * width);
    }
    FPixels = std::move(pixels);
    FWidth = width;
    FHeight = height;
}
