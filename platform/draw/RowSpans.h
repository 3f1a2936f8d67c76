#pragma once

#include "platform/core/Export.h"
#include "platform/draw/Rect.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace VORK_API vork {

// For each row of a surface, one run of columns covering every pixel noted in that row: what was
// drawn into a window's frame buffer since it was last shown (TSurface::SetWriteNotes), so that a
// window system keeping two buffers copies across only those columns and not whole rectangles. A
// row's run is the span from its leftmost to its rightmost noted column, never less than what was
// noted.
class TRowSpans {
public:
    // Columns Left to Right - 1 of one row; Left >= Right holds none.
    struct TSpan {
        int Left;
        int Right;
    };

    // Notes many runs at the cost of a store each, for the canvas's lines (each pixel of a path
    // noted as it is painted). Made by NoteRows, whose rows it writes without checking anything.
    class TRunNoter {
    public:
        // `y` one of the rows NoteRows took, `left` below `right`.
        void Add(int y, int left, int right) const
        {
            TSpan& span = FSpans[static_cast<std::size_t>(y)];
            span.Left = std::min(span.Left, left);
            span.Right = std::max(span.Right, right);
        }

    private:
        friend class TRowSpans;
        explicit TRunNoter(TSpan* spans)
            : FSpans(spans)
        {
        }
        TSpan* FSpans;
    };

    explicit TRowSpans(int rows = 0);

    // Forgets every note and holds `rows` rows (negative counts as 0).
    void Reset(int rows);
    void Clear();
    [[nodiscard]] int Rows() const { return static_cast<int>(FSpans.size()); }
    [[nodiscard]] bool IsEmpty() const { return FFirst >= FLast; }

    // Notes `rect`; the part outside rows 0 to Rows() - 1 is left out.
    void Add(TRect const& rect);
    // Notes columns `left` to `right` - 1 of row `y` (nothing for a row outside the rows).
    void AddRun(int y, int left, int right);
    // Takes rows `top` to `bottom` - 1, which the caller keeps within 0 to Rows() - 1, as rows that
    // may hold a run, and gives the noter that adds runs to them.
    [[nodiscard]] TRunNoter NoteRows(int top, int bottom);
    // Notes everything `other` holds in the rows both have.
    void Unite(TRowSpans const& other);
    // The part of row `y` of `rect` that is noted: empty where nothing of it is (or `y` lies outside
    // `rect` or the rows).
    [[nodiscard]] TRect NotedIn(TRect const& rect, int y) const;

private:
    // A row without a run: any run noted into it is its own minimum and maximum.
    static constexpr TSpan Nothing { INT_MAX, INT_MIN };

    std::vector<TSpan> FSpans;
    int FFirst { INT_MAX }; // the rows that may hold a run: FFirst to FLast - 1
    int FLast { INT_MIN };
};

} // namespace vork
