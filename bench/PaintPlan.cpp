/*
 * Works out which strip columns a right-to-left banner shows at a given offset and records them as
 * copies, without touching a pixel. The offset counts how far the strip's left end has moved in
 * from the frame's right edge. A plan's window is just the frame until PlaceOnWindow puts it into
 * a larger one.
 */
#include "bench/PaintPlan.h"

#include <algorithm>

namespace vork {

namespace {

TPaintPlan EmptyPlan(int frameWidth, int frameHeight, int stripWidth, int stripHeight)
{
    TPaintPlan plan;
    plan.FrameWidth = frameWidth;
    plan.FrameHeight = frameHeight;
    plan.StripWidth = stripWidth;
    plan.StripHeight = stripHeight;
    plan.WindowWidth = frameWidth;
    plan.WindowHeight = frameHeight;
    plan.FillPixel = 0xC0C0C0;
    return plan;
}

// Image columns [a, b) onto frame columns [d, d + b - a), rows [0, C) cut to the frame.
void AddColumns(TPaintPlan& plan, int a, int b, int d)
{
    int const rows = std::min(plan.StripHeight, plan.FrameHeight);
    if (b <= a || rows <= 0)
        return;
    plan.Copies.push_back({ a, 0, d, 0, b - a, rows });
}

} // namespace

TPaintPlan GappedRightToLeftPlan(int frameWidth, int frameHeight, int stripWidth, int stripHeight, int position)
{
    TPaintPlan plan = EmptyPlan(frameWidth, frameHeight, stripWidth, stripHeight);
    int const e = frameWidth;
    int const s = stripWidth;
    int const p = position;
    // In order: still entering, wholly inside, leaving at the left, or covering the whole frame.
    // With e = 417, s = 900 and p = 658 the last case copies columns [241, 658) to 0. From p = s +
    // e on the range is empty and AddColumns drops it.
    if (p < e && p < s)
        AddColumns(plan, 0, p, e - p);
    else if (p < e)
        AddColumns(plan, 0, s, e - p);
    else if (p > s)
        AddColumns(plan, p - e, s, 0);
    else
        AddColumns(plan, p - e, p, 0);
    return plan;
}

TPaintPlan SeamlessRightToLeftPlan(int frameWidth, int frameHeight, int stripWidth, int stripHeight, int position)
{
    TPaintPlan plan = EmptyPlan(frameWidth, frameHeight, stripWidth, stripHeight);
    int const e = frameWidth;
    int const s = stripWidth;
    int const p = position;
    // With a width of 0 the loop below would never advance k.
    if (s <= 0)
        return plan;
    if (p > e) {
        AddColumns(plan, p - e, p, 0);
        return plan;
    }
    // With e = 400, s = 1 and p = 1 this copy lands at 399, the loop adds 398 for k = 2 to 399,
    // and the last lands at 0: 400 in all.
    AddColumns(plan, 0, p, e - p);
    int k = p + s;
    for (; k < e; k += s)
        AddColumns(plan, 0, s, e - k);
    AddColumns(plan, k - e, s, 0);
    return plan;
}

void PlaceOnWindow(TPaintPlan& plan, int windowWidth, int windowHeight, int left, int top)
{
    plan.WindowWidth = windowWidth;
    plan.WindowHeight = windowHeight;
    plan.FrameLeft = left;
    plan.FrameTop = top;
}

long long CopiedPixels(TPaintPlan const& plan)
{
    long long pixels = static_cast<long long>(plan.FrameWidth) * plan.FrameHeight * 2; // fill + draw
    for (TPaintCopy const& copy : plan.Copies)
        pixels += static_cast<long long>(copy.Width) * copy.Height;
    return pixels;
}

} // namespace vork
