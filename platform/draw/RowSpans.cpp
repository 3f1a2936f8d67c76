/*
 * Keeps one widening run of columns per row and the range of rows that may hold one. Rows outside
 * that range stay at Nothing, so clearing, uniting and looking up can pass over them; whatever
 * widens a row must widen the range too.
 */
#include "platform/draw/RowSpans.h"

namespace vork {

TRowSpans::TRowSpans(int rows) { Reset(rows); }

void TRowSpans::Reset(int rows)
{
    FSpans.assign(static_cast<std::size_t>(std::max(rows, 0)), Nothing);
    FFirst = INT_MAX;
    FLast = INT_MIN;
}

void TRowSpans::Clear()
{
    // Only the rows that may hold a run are written: a frame noting a few rows clears a few rows.
    if (!IsEmpty())
        std::fill(FSpans.begin() + FFirst, FSpans.begin() + FLast, Nothing);
    // Reset only after the fill, which needs the old range.
    FFirst = INT_MAX;
    FLast = INT_MIN;
}

void TRowSpans::AddRun(int y, int left, int right)
{
    // A negative row turns into a huge unsigned number (-1 into 4294967295), so one comparison
    // rejects both sides.
    if (static_cast<unsigned>(y) >= FSpans.size() || left >= right)
        return;
    TSpan& span = FSpans[static_cast<std::size_t>(y)];
    span.Left = std::min(span.Left, left);
    span.Right = std::max(span.Right, right);
    FFirst = std::min(FFirst, y);
    FLast = std::max(FLast, y + 1);
}

void TRowSpans::Unite(TRowSpans const& other)
{
    if (other.IsEmpty())
        return;
    int const last = std::min(other.FLast, Rows());
    for (int y = other.FFirst; y < last; ++y) {
        TSpan const span = other.FSpans[static_cast<std::size_t>(y)];
        // A row without a run has Left above Right, and AddRun drops it.
        AddRun(y, span.Left, span.Right);
    }
}

TRect TRowSpans::NotedIn(TRect const& rect, int y) const
{
    // Staying between FFirst and FLast also keeps the index below inside FSpans.
    if (y < std::max(rect.Top, FFirst) || y >= std::min(rect.Bottom, FLast))
        return {};
    TSpan const span = FSpans[static_cast<std::size_t>(y)];
    TRect const noted { std::max(span.Left, rect.Left), y, std::min(span.Right, rect.Right), y + 1 };
    return noted.IsEmpty() ? TRect {} : noted;
}

} // namespace vork
