// The parts of a line's drawing that most lines never reach: its note, the clipped walk, wide pens.
#include "platform/draw/internal/LineDrawing.h"

#include "platform/draw/Surface.h"
#include "platform/draw/internal/PixelFill.h"

#include <algorithm>
#include <climits>

namespace vork {

namespace {

// The box of every pen square along the path from `start` to `end` (its end point too: a little
// more than the line paints), clamped to the int range.
TRect PathBox(TLinePoint start, TLinePoint end, int before, int after)
{
    auto clamp = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); };
    return { clamp(std::min(start.X, end.X) - before), clamp(std::min(start.Y, end.Y) - before),
        clamp(std::max(start.X, end.X) + after + 1), clamp(std::max(start.Y, end.Y) + after + 1) };
}

// The path pixels worth walking for a line clipped to `clip`: those whose pen square reaches it.
TLineBox ReachOf(TRect const& clip, int before, int after)
{
    return { static_cast<long long>(clip.Left) - after, static_cast<long long>(clip.Top) - after,
        static_cast<long long>(clip.Right) - 1 + before, static_cast<long long>(clip.Bottom) - 1 + before };
}

// Paints the pen's square, `before` and `after` pixels about each pixel of the path, clipped. A pen's
// square is a few pixels wide: plain stores, where a fill per row would be a call per row.
void WalkSquares(TPixel* pixels, std::ptrdiff_t stride, TPixel pen, TLinePoint start, TLinePoint end,
    TLineBox const& reach, TRect const& clip, int before, int after)
{
    WalkLine(start, end, reach, [&](long long px, long long py) {
        TRect const square = TRect { static_cast<int>(px - before), static_cast<int>(py - before),
            static_cast<int>(px + after + 1), static_cast<int>(py + after + 1) }
                                 .Intersected(clip);
        for (int row = square.Top; row < square.Bottom; ++row) {
            TPixel* const line = pixels + row * stride;
            for (int column = square.Left; column < square.Right; ++column)
                line[column] = pen;
        }
    });
}

// The top-left pixel of the pen square around `point`, which lies on the surface with its square.
TPixel* SquareCorner(TPixel* pixels, std::ptrdiff_t stride, TLinePoint point, int before)
{
    return pixels + static_cast<std::ptrdiff_t>(point.Y - before) * stride
        + static_cast<std::ptrdiff_t>(point.X - before);
}

// A line of a pen of `Width` that LineStaysInside: each path pixel's square stored without clipping,
// in loops the compiler unrolls.
template<int Width>
void DrawInsideLineOfWidth(TPixel* pixels, std::ptrdiff_t stride, TLinePoint start, TLinePoint end, TPixel pen)
{
    TPixel* const corner = SquareCorner(pixels, stride, start, (Width - 1) / 2);
    WalkInsideLine(corner, stride, start, end, [&](TPixel* at) {
        for (int row = 0; row < Width; ++row)
            for (int column = 0; column < Width; ++column)
                at[row * stride + column] = pen;
    });
}

} // namespace

namespace LineDrawingDetail {

void NoteLine(TSurface& notes, TLinePoint start, TLinePoint end, int before, int after, TRect const& clip)
{
    notes.NoteWritten(PathBox(start, end, before, after).Intersected(clip));
}

// A line that reaches past the clip: only the path pixels whose square reaches the clip are walked,
// and each square is cut to the clip.
void DrawClippedLine(TPixel* pixels, std::ptrdiff_t stride, TRect const& clip, TLinePoint start, TLinePoint end,
    int penWidth, TPixel pen)
{
    int const before = (penWidth - 1) / 2;
    int const after = penWidth / 2;
    if (penWidth == 1) {
        WalkLine(start, end, ReachOf(clip, before, after),
            [&](long long px, long long py) { pixels[py * stride + px] = pen; });
        return;
    }
    WalkSquares(pixels, stride, pen, start, end, ReachOf(clip, before, after), clip, before, after);
}

void DrawWideInsideLine(TPixel* pixels, std::ptrdiff_t stride, TLinePoint start, TLinePoint end, int width, TPixel pen)
{
    switch (width) {
    case 2:
        DrawInsideLineOfWidth<2>(pixels, stride, start, end, pen);
        return;
    case 3:
        DrawInsideLineOfWidth<3>(pixels, stride, start, end, pen);
        return;
    default:
        break;
    }
    TPixel* const corner = SquareCorner(pixels, stride, start, (width - 1) / 2);
    WalkInsideLine(corner, stride, start, end, [&](TPixel* at) {
        for (int row = 0; row < width; ++row)
            FillPixels(at + row * stride, static_cast<std::size_t>(width), pen);
    });
}

} // namespace LineDrawingDetail

} // namespace vork
