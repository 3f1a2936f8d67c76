#include "platform/draw/LineLog.h"

#include "platform/draw/RowSpans.h"
#include "platform/draw/Surface.h"
#include "platform/draw/internal/LineDrawing.h"
#include "platform/draw/internal/LineRaster.h"

#include <algorithm>

namespace vork {

void TLineLog::DrawOnto(TSurface& surface) const
{
    if (FLines.empty())
        return;
    // The rows are taken by their addresses: the surface a window draws the lines into again notes
    // nothing.
    TPixel* const pixels = surface.Scanline(0);
    std::ptrdiff_t const stride = surface.Stride();
    for (TLine const& line : FLines) {
        if (line.Width == 1) {
            DrawInsidePixelLine(pixels + static_cast<std::ptrdiff_t>(line.From.Y) * stride + line.From.X, stride,
                static_cast<long long>(line.To.X) - line.From.X, static_cast<long long>(line.To.Y) - line.From.Y,
                line.Pen);
        } else {
            LineDrawingDetail::DrawWideInsideLine(
                pixels, stride, { line.From.X, line.From.Y }, { line.To.X, line.To.Y }, line.Width, line.Pen);
        }
    }
}

void TLineLog::NoteInto(TRowSpans& notes) const
{
    for (TLine const& line : FLines) {
        auto const [left, right] = std::minmax(line.From.X, line.To.X);
        auto const [top, bottom] = std::minmax(line.From.Y, line.To.Y);
        // A pixel of the path paints the square from -(w-1)/2 to +w/2 around it.
        int const before = (line.Width - 1) / 2;
        int const after = line.Width / 2;
        notes.Add({ left - before, top - before, right + after + 1, bottom + after + 1 });
    }
}

} // namespace vork
