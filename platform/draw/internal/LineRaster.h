#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace vork {

// The pixel path of a line, shared by every width of pen. Internal to the canvas.

struct TLinePoint {
    long long X { 0 };
    long long Y { 0 };
};

// An inclusive box of path pixels worth visiting.
struct TLineBox {
    long long MinX { 0 };
    long long MinY { 0 };
    long long MaxX { 0 };
    long long MaxY { 0 };
};

namespace LineRasterDetail {

__extension__ typedef __int128 TWide;

// Below this length every product of the walk fits in 64 bits (2 * step * minor + major < 2^62):
// the 128-bit division is a library call that cost a third of a starfield step.
inline constexpr long long NarrowLimit = 1LL << 30;

// The offset along the shorter axis at step `step`: step * minor / major rounded to nearest, halves up.
inline long long MinorOffset(long long step, long long major, long long minor)
{
    if (major < NarrowLimit)
        return (2 * step * minor + major) / (2 * major);
    return static_cast<long long>((TWide(2) * step * minor + major) / (TWide(2) * major));
}

// The steps from `first` to `last` whose position start + sign * step lies in [low, high].
inline void LimitSteps(long long start, int sign, long long low, long long high, long long& first, long long& last)
{
    if (sign > 0) {
        first = std::max(first, low - start);
        last = std::min(last, high - start);
    } else {
        first = std::max(first, start - high);
        last = std::min(last, start - low);
    }
}

// Narrows [first, last] to the steps whose minor position lies in [low, high]; the minor offset only
// grows with the step, so two binary searches find the range without walking it.
inline void LimitMinorSteps(long long start, int sign, long long low, long long high, long long major, long long minor,
    long long& first, long long& last)
{
    long long offsetLow = sign > 0 ? low - start : start - high;
    long long offsetHigh = sign > 0 ? high - start : start - low;
    if (first > last)
        return;
    long long lo = first, hi = last + 1;
    while (lo < hi) {
        long long mid = lo + (hi - lo) / 2;
        if (MinorOffset(mid, major, minor) >= offsetLow)
            hi = mid;
        else
            lo = mid + 1;
    }
    long long newFirst = lo;
    lo = first - 1;
    hi = last;
    while (lo < hi) {
        long long mid = hi - (hi - lo) / 2;
        if (MinorOffset(mid, major, minor) <= offsetHigh)
            lo = mid;
        else
            hi = mid - 1;
    }
    first = newFirst;
    last = lo;
}

// Walks the path with `major` steps along one axis; `plot(majorPos, minorPos)` receives positions.
template<typename Plot>
void Walk(long long majorStart, int majorSign, long long majorLength, long long majorLow, long long majorHigh,
    long long minorStart, int minorSign, long long minorLength, long long minorLow, long long minorHigh, Plot&& plot)
{
    long long first = 0, last = majorLength - 1; // the end point is left out
    LimitSteps(majorStart, majorSign, majorLow, majorHigh, first, last);
    if (first > last)
        return;
    // Most lines lie inside the box across their whole minor extent; only the others need the search.
    long long const minorEnd = minorStart + minorSign * minorLength;
    if (std::min(minorStart, minorEnd) < minorLow || std::max(minorStart, minorEnd) > minorHigh) {
        LimitMinorSteps(minorStart, minorSign, minorLow, minorHigh, majorLength, minorLength, first, last);
        if (first > last)
            return;
    }
    // The exact error term at the first visible step, then Bresenham's increments from there.
    long long period = 2 * majorLength;
    long long offset = 0;
    long long remainder = majorLength;
    if (first == 0) {
        // The usual case, a line that starts inside the box: no division at all.
    } else if (majorLength < NarrowLimit) {
        long long numerator = 2 * first * minorLength + majorLength;
        offset = numerator / period;
        remainder = numerator % period;
    } else {
        TWide numerator = TWide(2) * first * minorLength + majorLength;
        offset = static_cast<long long>(numerator / period);
        remainder = static_cast<long long>(numerator % period);
    }
    for (long long step = first; step <= last; ++step) {
        plot(majorStart + majorSign * step, minorStart + minorSign * offset);
        remainder += 2 * minorLength;
        if (remainder >= period) {
            remainder -= period;
            ++offset;
        }
    }
}

} // namespace LineRasterDetail

// Calls `plot(x, y)` for each pixel of the path from `start` to `end` (end left out) that lies in
// `box`, in order from the start. A line from a point to itself has no pixels.
template<typename Plot>
void WalkLine(TLinePoint start, TLinePoint end, TLineBox const& box, Plot&& plot)
{
    long long dx = end.X - start.X;
    long long dy = end.Y - start.Y;
    long long adx = dx < 0 ? -dx : dx;
    long long ady = dy < 0 ? -dy : dy;
    int sx = dx < 0 ? -1 : 1;
    int sy = dy < 0 ? -1 : 1;
    if (adx == 0 && ady == 0)
        return;
    if (adx >= ady) {
        LineRasterDetail::Walk(start.X, sx, adx, box.MinX, box.MaxX, start.Y, sy, ady, box.MinY, box.MaxY,
            [&](long long x, long long y) { plot(x, y); });
    } else {
        LineRasterDetail::Walk(start.Y, sy, ady, box.MinY, box.MaxY, start.X, sx, adx, box.MinX, box.MaxX,
            [&](long long y, long long x) { plot(x, y); });
    }
}

// True when every pixel that a pen of `before` + 1 + `after` pixels paints around the path from
// `start` to `end` lies in `clip` (in the same coordinates): the whole line can be drawn unclipped.
inline bool LineStaysInside(TLinePoint start, TLinePoint end, int before, int after, long long clipLeft,
    long long clipTop, long long clipRight, long long clipBottom)
{
    // Both ends are counted, though the end point is left out: a line one pixel short of the clip
    // is drawn through the clipped walk, which paints the same pixels. Each end is compared with
    // each edge and the answers combined without branching: which end is the smaller depends on
    // the line's direction, which a branch would guess wrong half the time.
    bool const left = (start.X - before >= clipLeft) & (end.X - before >= clipLeft);
    bool const right = (start.X + after < clipRight) & (end.X + after < clipRight);
    bool const top = (start.Y - before >= clipTop) & (end.Y - before >= clipTop);
    bool const bottom = (start.Y + after < clipBottom) & (end.Y + after < clipBottom);
    return left & right & top & bottom;
}

// The path of a line that LineStaysInside, as steps of one pointer: the step along the longer axis
// is always taken, the one along the shorter axis when the error term carries. The path is
// WalkLine's (the minor offset of step s is s * minor / major rounded, halves up). Which axis is the
// longer is chosen by masks, not a branch: it changes from line to line in no predictable way.
struct TInsideSteps {
    // The steps of the line that goes `dx` and `dy` from its start.
    TInsideSteps(std::ptrdiff_t rowStride, long long dx, long long dy)
    {
        long long const adx = dx < 0 ? -dx : dx;
        long long const ady = dy < 0 ? -dy : dy;
        std::ptrdiff_t const stepX = dx < 0 ? -1 : 1;
        std::ptrdiff_t const stepY = dy < 0 ? -rowStride : rowStride;
        long long const alongX = -static_cast<long long>(adx >= ady); // all ones or zero
        Major = (adx & alongX) | (ady & ~alongX);
        TwiceMinor = 2 * ((ady & alongX) | (adx & ~alongX));
        Period = 2 * Major;
        MajorStep = (stepX & alongX) | (stepY & ~alongX);
        MinorStep = (stepY & alongX) | (stepX & ~alongX);
    }

    // The error term, which starts at -Major, after one more step; `offset` (in pixels from the
    // start's) moved by that step. Carrying is decided without a branch, since it changes from pixel
    // to pixel.
    void Advance(std::ptrdiff_t& offset, long long& error) const
    {
        offset += MajorStep;
        error += TwiceMinor;
        long long const stays = error >> 63; // all ones while the error is negative: no carry
        error -= Period & ~stays;
        offset += MinorStep & ~stays;
    }

    long long Major;
    long long TwiceMinor;
    long long Period;
    std::ptrdiff_t MajorStep;
    std::ptrdiff_t MinorStep;
};

// Walks the path of a line that LineStaysInside: `stamp(pixel)` receives, for each path pixel in
// order from the start (the end point left out), `first` moved as far as that pixel lies from the
// start; `first` stands for the start (its pen square's corner, say), and `rowStride` is the
// distance of one row down, in pixels.
template<typename Pixel, typename Stamp>
void WalkInsideLine(Pixel* first, std::ptrdiff_t rowStride, TLinePoint start, TLinePoint end, Stamp&& stamp)
{
    TInsideSteps const steps(rowStride, end.X - start.X, end.Y - start.Y);
    long long error = -steps.Major;
    std::ptrdiff_t offset = 0;
    for (long long step = 0; step < steps.Major; ++step) {
        stamp(first + offset);
        steps.Advance(offset, error);
    }
}

// WalkInsideLine for a pen one pixel wide, storing `pen` at each pixel of the path that goes `dx`
// and `dy` from `first`, the start's pixel. Four steps at a time with no branch among them: four in
// five of a starfield's streaks are one to four pixels long, and the last test of a loop over their
// pixels, whose outcome no predictor can guess for lines of every length, cost more than the pixels.
// A step past the end stores `pen` at the first pixel once more, which the line has painted already.
template<typename Pixel>
[[gnu::always_inline]] inline void DrawInsidePixelLine(
    Pixel* first, std::ptrdiff_t rowStride, long long dx, long long dy, Pixel pen)
{
    constexpr int Block = 4;
    TInsideSteps const steps(rowStride, dx, dy);
    if (steps.Major == 0) [[unlikely]]
        return; // a line from a point to itself
    long long error = -steps.Major;
    std::ptrdiff_t offset = 0;
    long long left = steps.Major;
    do {
#pragma GCC unroll 4
        for (int step = 0; step < Block; ++step) {
            // The offset itself on the line, 0 past its end: a mask (all ones while step - left is
            // negative), which no compiler turns into a branch on the line's length. A block's first
            // step always lies on the line.
            std::ptrdiff_t const onLine = step == 0 ? -1 : (step - left) >> 63;
            first[offset & onLine] = pen;
            steps.Advance(offset, error);
        }
        left -= Block;
    } while (left > 0);
}

} // namespace vork
