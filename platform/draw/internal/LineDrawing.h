#pragma once

#include "platform/draw/Color.h"
#include "platform/draw/Rect.h"
#include "platform/draw/internal/LineRaster.h"

#include <cstddef>

namespace vork {

class TSurface;

// Where lines are drawn, read once for any number of them: the surface's first row, taken for
// writing (so its first-write watcher has been told), its stride, the clip in surface coordinates
// (not empty), and the surface itself when it notes what is drawn. Internal to the canvas and the
// line batch.
struct TLineTarget {
    TPixel* Pixels { nullptr };
    std::ptrdiff_t Stride { 0 };
    TRect Clip;
    TSurface* Notes { nullptr };
};

namespace LineDrawingDetail {
// The slow parts of DrawLine, out of line: a call that most lines never make keeps its registers
// and its stack frame away from the lines inside the clip.
void NoteLine(TSurface& notes, TLinePoint start, TLinePoint end, int before, int after, TRect const& clip);
void DrawClippedLine(TPixel* pixels, std::ptrdiff_t stride, TRect const& clip, TLinePoint start, TLinePoint end,
    int penWidth, TPixel pen);
void DrawWideInsideLine(TPixel* pixels, std::ptrdiff_t stride, TLinePoint start, TLinePoint end, int width, TPixel pen);
} // namespace LineDrawingDetail

// Draws the line from `start` to `end` (surface coordinates, the end point left out) with a pen of
// `penWidth` (at least 1) in `pen` on the pixels of a TLineTarget, clipped to its clip: what
// TCanvas::LineTo draws, noted as it notes it (when `notes` is not null). Inline, so that a caller
// that draws many lines keeps what they share in registers; most lines (a starfield's streaks) lie
// inside the clip and are one pixel wide.
[[gnu::always_inline]] inline void DrawLine(TPixel* pixels, std::ptrdiff_t stride, TRect const& clip, TSurface* notes,
    TLinePoint start, TLinePoint end, int penWidth, TPixel pen)
{
    // A pixel of the path paints the square from -(w-1)/2 to +w/2 around it.
    int const before = (penWidth - 1) / 2;
    int const after = penWidth / 2;
    // On a surface that notes what is drawn, the line is noted as the box of its path with the pen's
    // squares: the rows it paints, a little wider than it paints them. A pixel-exact note would cost
    // a store for every pixel of the walk, and a copy across costs by the rows it touches far more
    // than by their width.
    if (notes) [[unlikely]]
        LineDrawingDetail::NoteLine(*notes, start, end, before, after, clip);
    if (!LineStaysInside(start, end, before, after, clip.Left, clip.Top, clip.Right, clip.Bottom)) [[unlikely]] {
        LineDrawingDetail::DrawClippedLine(pixels, stride, clip, start, end, penWidth, pen);
        return;
    }
    if (penWidth != 1) [[unlikely]] {
        LineDrawingDetail::DrawWideInsideLine(pixels, stride, start, end, penWidth, pen);
        return;
    }
    DrawInsidePixelLine(pixels + start.Y * stride + start.X, stride, end.X - start.X, end.Y - start.Y, pen);
}

} // namespace vork
