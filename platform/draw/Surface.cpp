#include "platform/draw/Surface.h"

#include "platform/core/OutOfResources.h"
#include "platform/draw/RowSpans.h"
#include "platform/draw/internal/PixelFill.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace vork {

namespace {

int NonNegative(int value) { return value < 0 ? 0 : value; }

// 256 MB of pixels: an 8K screen four times over. A larger request (a text banner at a huge font) is
// refused before anything is allocated, instead of failing somewhere in the allocator.
constexpr std::size_t MaxPixels = std::size_t(1) << 26;

std::size_t PixelCount(int width, int height)
{
    // In 64 bits: a 32-bit size_t (wasm) would wrap 65536 x 65536 round to nothing.
    std::uint64_t const count = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    if (count > MaxPixels)
        throw EOutOfResources("cannot make a picture of " + std::to_string(width) + " x " + std::to_string(height)
            + " pixels: more than " + std::to_string(MaxPixels) + " pixels");
    return static_cast<std::size_t>(count);
}

// The thread's spare scratch block: a paint takes it and gives it back when its frame dies, so the
// next paint of the same size finds it again. One block is enough: frames of one thread seldom nest.
struct TSpareBlock {
    std::unique_ptr<TPixel[]> Block;
    std::size_t Capacity { 0 };
};

TSpareBlock& Spare()
{
    thread_local TSpareBlock spare;
    return spare;
}

} // namespace

TSurface::TSurface(int width, int height, TPixel fill)
    : FWidth(NonNegative(width))
    , FHeight(NonNegative(height))
    , FStride(FWidth)
    , FPixels(PixelCount(FWidth, FHeight))
{
    FData = FPixels.data();
    if (fill != 0)
        FillPixels(FPixels.data(), FPixels.size(), fill);
}

TSurface::TSurface(TSurface const& other) { CopyFrom(other); }

TSurface& TSurface::operator=(TSurface const& other)
{
    if (this != &other) {
        ReleaseScratch();
        CopyFrom(other);
    }
    return *this;
}

TSurface::TSurface(TSurface&& other) noexcept
    : FWidth(std::exchange(other.FWidth, 0))
    , FHeight(std::exchange(other.FHeight, 0))
    , FStride(std::exchange(other.FStride, 0))
    , FData(std::exchange(other.FData, nullptr))
    , FPixels(std::move(other.FPixels)) // a moved vector keeps its buffer, so FData stays valid
    , FScratch(std::move(other.FScratch))
    , FScratchCapacity(std::exchange(other.FScratchCapacity, 0))
{
    other.FPixels.clear();
}

TSurface& TSurface::operator=(TSurface&& other) noexcept
{
    if (this != &other) {
        ReleaseScratch();
        FWidth = std::exchange(other.FWidth, 0);
        FHeight = std::exchange(other.FHeight, 0);
        FStride = std::exchange(other.FStride, 0);
        FData = std::exchange(other.FData, nullptr);
        FPixels = std::move(other.FPixels);
        other.FPixels.clear();
        FScratch = std::move(other.FScratch);
        FScratchCapacity = std::exchange(other.FScratchCapacity, 0);
    }
    return *this;
}

TSurface::~TSurface() { ReleaseScratch(); }

void TSurface::NoteWritten(TRect const& area)
{
    // A copy within the surface notes before it reads its first row.
    if (FWatcher)
        TellWatcher();
    if (FNotes)
        FNotes->Add(area);
}

void TSurface::TellWatcher() { std::exchange(FWatcher, nullptr)->BeforeFirstWrite(*this); }

void TSurface::NoteRow(int y) { FNotes->Add({ 0, y, FWidth, y + 1 }); }

void TSurface::CopyFrom(TSurface const& other)
{
    FWidth = other.FWidth;
    FHeight = other.FHeight;
    FStride = FWidth;
    FPixels.resize(static_cast<std::size_t>(FWidth) * static_cast<std::size_t>(FHeight));
    FPixels.shrink_to_fit();
    FData = FPixels.data();
    for (int y = 0; y < FHeight; ++y)
        std::copy(other.Scanline(y), other.Scanline(y) + FWidth, FData + static_cast<std::ptrdiff_t>(y) * FStride);
}

void TSurface::ReleaseScratch()
{
    if (!FScratch)
        return;
    TSpareBlock& spare = Spare();
    if (FScratchCapacity > spare.Capacity) {
        spare.Block = std::move(FScratch);
        spare.Capacity = FScratchCapacity;
    }
    FScratch.reset();
    FScratchCapacity = 0;
}

TSurface TSurface::Over(TPixel* pixels, int width, int height, int stride)
{
    TSurface view;
    view.FWidth = NonNegative(width);
    view.FHeight = NonNegative(height);
    view.FStride = stride;
    view.FData = pixels;
    return view;
}

TSurface TSurface::Scratch(int width, int height)
{
    TSurface scratch;
    scratch.FWidth = NonNegative(width);
    scratch.FHeight = NonNegative(height);
    scratch.FStride = scratch.FWidth;
    std::size_t const needed = PixelCount(scratch.FWidth, scratch.FHeight);
    TSpareBlock& spare = Spare();
    if (spare.Block && spare.Capacity >= needed) {
        scratch.FScratch = std::move(spare.Block);
        scratch.FScratchCapacity = std::exchange(spare.Capacity, 0);
    } else {
        scratch.FScratch.reset(new TPixel[std::max<std::size_t>(needed, 1)]);
        scratch.FScratchCapacity = std::max<std::size_t>(needed, 1);
    }
    scratch.FData = scratch.FScratch.get();
    return scratch;
}

void TSurface::Resize(int width, int height, TPixel fill)
{
    width = NonNegative(width);
    height = NonNegative(height);
    bool const owned = !FScratch && FData == FPixels.data();
    if (width == FWidth && height == FHeight && owned)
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
    ReleaseScratch();
    FPixels = std::move(pixels);
    FData = FPixels.data();
    FWidth = width;
    FHeight = height;
    FStride = width;
}

} // namespace vork
