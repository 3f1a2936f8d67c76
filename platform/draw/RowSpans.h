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
    explicit TRowSpans(int rows = 0);

    // Forgets every note and holds `rows` rows (negative counts as 0).
    void Reset(int rows);
    void Clear();
    [[nodiscard]] int Rows() const { return static_cast<int>(FSpans.size()); }
    [[nodiscard]] bool IsEmpty() const { return FFirst >= FLast; }

    // Notes `rect`; the part outside rows 0 to Rows() - 1 is left out. Inline: a window's frame
    // buffer notes every line drawn into it, some 500 of a few pixels each for a starfield's step.
    void Add(TRect const& rect)
    {
        int const top = std::max(rect.Top, 0);
        int const bottom = std::min(rect.Bottom, Rows());
        if (rect.Left >= rect.Right || top >= bottom)
            return;
        // Checked once for all its rows.
        for (TSpan* span = FSpans.data() + top; span != FSpans.data() + bottom; ++span) {
            span->Left = std::min(span->Left, rect.Left);
            span->Right = std::max(span->Right, rect.Right);
        }
        FFirst = std::min(FFirst, top);
        FLast = std::max(FLast, bottom);
    }
    // Notes columns `left` to `right` - 1 of row `y` (nothing for a row outside the rows).
    void AddRun(int y, int left, int right);
    // Notes everything `other` holds in the rows both have.
    void Unite(TRowSpans const& other);
    // The part of row `y` of `rect` that is noted: empty where nothing of it is (or `y` lies outside
    // `rect` or the rows).
    [[nodiscard]] TRect NotedIn(TRect const& rect, int y) const;

private:
    // Columns Left to Right - 1 of one row; Left >= Right holds none.
    struct TSpan {
        int Left;
        int Right;
    };
    // A row without a run: any run noted into it is its own minimum and maximum.
    static constexpr TSpan Nothing { INT_MAX, INT_MIN };

    std::vector<TSpan> FSpans;
    int FFirst { INT_MAX }; // the rows that may hold a run: FFirst to FLast - 1
    int FLast { INT_MIN };
};

} // namespace vork
