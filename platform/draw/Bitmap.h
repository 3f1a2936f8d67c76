#pragma once

#include "platform/core/Export.h"
#include "platform/core/Persistent.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/Surface.h"

namespace VORK_API vork {

// An off-screen picture with its own canvas. Created at 0 x 0, which is valid and draws nothing.
// Growing or shrinking keeps the pixels that still fit; new pixels are white.
class TBitmap : public TPersistent {
public:
    TBitmap();
    // An off-screen frame for one operation, `width` x `height`, its pixels undefined until drawn:
    // its memory is the thread's scratch memory, reused by the next such frame (no allocation while
    // the size stays). Growing it later makes the pixels its own.
    struct TScratch { };
    TBitmap(int width, int height, TScratch);
    ~TBitmap() override;

    [[nodiscard]] int Width() const { return FSurface.Width(); }
    [[nodiscard]] int Height() const { return FSurface.Height(); }
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);
    [[nodiscard]] bool Empty() const { return FSurface.IsEmpty(); }

    [[nodiscard]] TCanvas& Canvas() { return FCanvas; }
    [[nodiscard]] TSurface& Surface() { return FSurface; }
    [[nodiscard]] TSurface const& Surface() const { return FSurface; }

    // Makes this bitmap a copy of `source`'s pixels; nullptr makes it empty (0 x 0).
    void Assign(TBitmap const* source);

    // Test and layout convenience: the colour (0x00BBGGRR) of one pixel; callers stay inside.
    [[nodiscard]] TColor PixelColor(int x, int y) const { return RGBFromPixel(FSurface.PixelAt(x, y)); }

    // Stored as Bitmap.Data: width and height (32-bit little-endian each), then the pixels as
    // 0x00RRGGBB little-endian words, row by row.
    void DefineProperties(TPropertyList&) const override;

private:
    TSurface FSurface;
    TCanvas FCanvas;
};

} // namespace vork
