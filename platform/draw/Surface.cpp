#include "platform/draw/Surface.h"

#include "platform/core/OutOfResources.h"
#include "platform/draw/PixelFill.h"

#include <algorithm>
#include <string>

namespace {

int NonNegative(int value) { return value < 0 ? 0 : value; }

// 256 MB of pixels: an 8K screen four times over. A larger request (a text banner at a huge font) is
// refused before anything is allocated, instead of failing somewhere in the allocator.
constexpr std::size_t MaxPixels = std::size_t(1) << 26;

std::size_t PixelCount(int width, int height)
{
    std::size_t const count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (count > MaxPixels)
        throw EOutOfResources("cannot make a picture of " + std::to_string(width) + " x " + std::to_string(height)
            + " pixels: more than " + std::to_string(MaxPixels) + " pixels");
    return count;
}

} // namespace

TSurface::TSurface(int width, int height, TPixel fill)
    : FWidth(NonNegative(width))
    , FHeight(NonNegative(height))
    , FPixels(PixelCount(FWidth, FHeight))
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
    std::vector<TPixel> pixels(PixelCount(width, height));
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
