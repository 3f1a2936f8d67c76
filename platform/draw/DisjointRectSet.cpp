#include "platform/draw/DisjointRectSet.h"

#include <algorithm>

namespace vork {

namespace {

bool Overlap(TRect const& a, TRect const& b) { return !a.Intersected(b).IsEmpty(); }

} // namespace

TDisjointRectSet::TDisjointRectSet(std::size_t mergeAbove)
    : FMergeAbove(std::clamp<std::size_t>(mergeAbove, 1, Capacity))
{
}

TDisjointRectSet TDisjointRectSet::Of(TRect const& rect)
{
    TDisjointRectSet set;
    set.Add(rect);
    return set;
}

void TDisjointRectSet::Add(TRect const& rect)
{
    if (rect.IsEmpty())
        return;
    TRect part = rect;
    // A grown part may overlap parts it missed before: look again until nothing merges.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < FCount; ++i) {
            if (Overlap(FRects[i], part)) {
                part.Unite(FRects[i]);
                RemoveAt(i);
                merged = true;
                break;
            }
        }
    }
    if (FCount == FMergeAbove) {
        part.Unite(Bounds());
        FCount = 0;
    }
    Append(part);
}

bool TDisjointRectSet::Subtract(TRect const& rect)
{
    if (rect.IsEmpty())
        return true;
    bool exact = true;
    // Pieces cut from a part go to the end; they cannot overlap `rect`, so the walk passes over them.
    std::size_t const held = FCount;
    for (std::size_t i = held; i-- > 0;) {
        TRect const part = FRects[i];
        TRect const cut = part.Intersected(rect);
        if (cut.IsEmpty())
            continue;
        TRect const pieces[] = {
            { part.Left, part.Top, part.Right, cut.Top },       // above the cut, full width
            { part.Left, cut.Bottom, part.Right, part.Bottom }, // below it
            { part.Left, cut.Top, cut.Left, cut.Bottom },       // left of it
            { cut.Right, cut.Top, part.Right, cut.Bottom },     // right of it
        };
        std::size_t const count = static_cast<std::size_t>(
            std::count_if(std::begin(pieces), std::end(pieces), [](TRect const& piece) { return !piece.IsEmpty(); }));
        if (FCount - 1 + count > Capacity) {
            exact = false;
            continue;
        }
        RemoveAt(i);
        for (TRect const& piece : pieces) {
            if (!piece.IsEmpty())
                Append(piece);
        }
    }
    return exact;
}

void TDisjointRectSet::Intersect(TRect const& rect)
{
    for (std::size_t i = FCount; i-- > 0;) {
        FRects[i].Intersect(rect);
        if (FRects[i].IsEmpty())
            RemoveAt(i);
    }
}

TRect TDisjointRectSet::Bounds() const
{
    TRect all;
    for (TRect const& part : *this)
        all.Unite(part);
    return all;
}

} // namespace vork
