#pragma once

#include "platform/core/Export.h"
#include "platform/draw/Color.h"
#include "platform/draw/Rect.h"

#include <vector>

namespace VORK_API vork {

class TRowSpans;
class TSurface;

// Lines whose pen stays wholly inside the clip they were drawn in, as a line batch drew them
// on a surface that logs them (TSurface::SetLineLog), in surface coordinates and in order: what a
// window keeping two buffers draws again into the buffer painted next, where copying the rows they
// lie in would read and write whole runs of both buffers for a starfield's few pixels a row.
// Drawing them again gives the same pixels wherever no other write came after them, since such a
// line paints its colour over whatever lies under it; the rest is copied across.
class TLineLog {
public:
    // The line from `from` to `to` (`to` left out) with a pen `width` wide (at least 1) in `pen`;
    // every pixel it paints inside the surface.
    void Add(TPoint from, TPoint to, int width, TPixel pen) { FLines.push_back({ from, to, width, pen }); }
    void Clear() { FLines.clear(); }
    [[nodiscard]] bool IsEmpty() const { return FLines.empty(); }
    [[nodiscard]] std::size_t Size() const { return FLines.size(); }
    // Draws every line again onto `surface` (the size of the one they were drawn on, or larger).
    void DrawOnto(TSurface& surface) const;
    // Notes the box of each line's path, as the canvas notes a line it draws.
    void NoteInto(TRowSpans& notes) const;

private:
    struct TLine {
        TPoint From;
        TPoint To;
        int Width;
        TPixel Pen;
    };
    std::vector<TLine> FLines;
};

} // namespace vork
