#include "platform/draw/RowSpans.h"

#include <algorithm>

namespace vork {

TRowSpans::TRowSpans(int rows) { Reset(rows); }

void TRowSpans::Reset(int rows)
{
    FSpans.assign(static_cast<std::size_t>(std::max(rows, 0)), Nothing);
    FFirst = FLast = 0;
}

void TRowSpans::Clear()
{
    // Only the rows that may hold a run are written: a frame noting a few rows clears a few rows.
    std::fill(FSpans.begin() + FFirst, FSpans.begin() + FLast, Nothing);
    FFirst = FLast = 0;
}

void TRowSpans::Add(TRect const& rect)
{
    int const top = std::max(rect.Top, 0);
    int const bottom = std::min(rect.Bottom, Rows());
    if (rect.Left >= rect.Right || top >= bottom)
        return;
    for (int y = top; y < bottom; ++y) {
        TSpan& span = FSpans[static_cast<std::size_t>(y)];
        span = span.Left >= span.Right ? TSpan { rect.Left, rect.Right }
                                       : TSpan { std::min(span.Left, rect.Left), std::max(span.Right, rect.Right) };
    }
    if (IsEmpty()) {
        FFirst = top;
        FLast = bottom;
    } else {
        FFirst = std::min(FFirst, top);
        FLast = std::max(FLast, bottom);
    }
}

void TRowSpans::Unite(TRowSpans const& other)
{
    int const last = std::min(other.FLast, Rows());
    for (int y = other.FFirst; y < last; ++y) {
        TSpan const span = other.FSpans[static_cast<std::size_t>(y)];
        if (span.Left < span.Right)
            Add({ span.Left, y, span.Right, y + 1 });
    }
}

TRect TRowSpans::NotedIn(TRect const& rect, int y) const
{
    if (y < std::max(rect.Top, FFirst) || y >= std::min(rect.Bottom, FLast))
        return {};
    TSpan const span = FSpans[static_cast<std::size_t>(y)];
    TRect const noted { std::max(span.Left, rect.Left), y, std::min(span.Right, rect.Right), y + 1 };
    return noted.IsEmpty() ? TRect {} : noted;
}

} // namespace vork
