#pragma once

#include "platform/core/Export.h"
#include "platform/draw/Color.h"
#include "platform/draw/Rect.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace VORK_API vork {

// A block of 0x00RRGGBB pixels, row by row, `Stride()` pixels from one row to the next. Bitmaps own
// theirs; a window's frame buffer is a view of memory that belongs to the window system (Over);
// an off-screen frame made for one operation takes memory the thread reuses (Scratch).
// Copying a surface of any kind gives a surface that owns a copy of the pixels.
class TSurface {
public:
    TSurface() = default;
    // Negative sizes count as 0. Throws EOutOfResources for more than 2^26 pixels (as Resize does).
    TSurface(int width, int height, TPixel fill = 0);
    TSurface(TSurface const& other);
    TSurface& operator=(TSurface const& other);
    TSurface(TSurface&& other) noexcept;
    TSurface& operator=(TSurface&& other) noexcept;
    ~TSurface();

    // A view of `width` x `height` pixels at `pixels`, `stride` pixels apart from row to row; the
    // memory stays its owner's and must outlive the view.
    [[nodiscard]] static TSurface Over(TPixel* pixels, int width, int height, int stride);
    // A surface whose pixels are not initialised: memory that the thread keeps from one such surface
    // to the next, so a frame made and dropped on every paint allocates only when it grows. Throws
    // EOutOfResources for more than 2^26 pixels, as the other surfaces do.
    [[nodiscard]] static TSurface Scratch(int width, int height);

    [[nodiscard]] int Width() const { return FWidth; }
    [[nodiscard]] int Height() const { return FHeight; }
    [[nodiscard]] int Stride() const { return FStride; }
    [[nodiscard]] TRect Bounds() const { return { 0, 0, FWidth, FHeight }; }
    [[nodiscard]] bool IsEmpty() const { return FWidth <= 0 || FHeight <= 0; }

    // Changes the size; pixels that still fit keep their values, new ones are `fill`. The surface owns
    // its pixels afterwards (a view or scratch surface becomes one of its own).
    void Resize(int width, int height, TPixel fill = 0xFFFFFF);

    [[nodiscard]] TPixel* Scanline(int y) { return FData + static_cast<std::ptrdiff_t>(y) * FStride; }
    [[nodiscard]] TPixel const* Scanline(int y) const { return FData + static_cast<std::ptrdiff_t>(y) * FStride; }
    // Unchecked; callers clip.
    [[nodiscard]] TPixel PixelAt(int x, int y) const { return Scanline(y)[x]; }
    void SetPixelAt(int x, int y, TPixel pixel) { Scanline(y)[x] = pixel; }

    // All pixels, row by row without padding, of a surface that owns them (empty for a view or scratch).
    [[nodiscard]] std::vector<TPixel> const& Pixels() const { return FPixels; }

private:
    void CopyFrom(TSurface const& other);
    void ReleaseScratch();

    int FWidth { 0 };
    int FHeight { 0 };
    int FStride { 0 };
    TPixel* FData { nullptr };
    std::vector<TPixel> FPixels;
    std::unique_ptr<TPixel[]> FScratch;
    std::size_t FScratchCapacity { 0 };
};

} // namespace vork
