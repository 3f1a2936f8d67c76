/*
 * Trims equal rows from the top and bottom, then equal columns from both sides of the rows that
 * remain.
 */
#include "app/capture/ChangedBounds.h"

#include <algorithm>
#include <cstring>

namespace vork {

namespace {

bool RowsEqual(TSurface const& before, TSurface const& after, int y)
{
    return std::memcmp(before.Scanline(y), after.Scanline(y), sizeof(TPixel) * static_cast<std::size_t>(after.Width()))
        == 0;
}

} // namespace

TRect ChangedBounds(TSurface const& before, TSurface const& after)
{
    if (before.Width() != after.Width() || before.Height() != after.Height())
        return after.Bounds();
    int top = 0;
    while (top < after.Height() && RowsEqual(before, after, top))
        ++top;
    if (top == after.Height())
        return {};
    // Row top is known to differ, so this scan stops there at the latest and needs no bound.
    int bottom = after.Height();
    while (RowsEqual(before, after, bottom - 1))
        --bottom;
    int left = after.Width();
    int right = 0;
    // The span only widens, so each row is compared only outside it: with left 3 and right 9,
    // columns 0 to 2 and those from 9 on.
    for (int y = top; y < bottom; ++y) {
        TPixel const* old = before.Scanline(y);
        TPixel const* now = after.Scanline(y);
        int x = 0;
        while (x < left && old[x] == now[x])
            ++x;
        left = std::min(left, x);
        int end = after.Width();
        while (end > right && old[end - 1] == now[end - 1])
            --end;
        right = std::max(right, end);
    }
    return { left, top, right, bottom };
}

} // namespace vork
