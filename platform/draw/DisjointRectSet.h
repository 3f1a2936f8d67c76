#pragma once

#include "platform/core/Export.h"
#include "platform/draw/Rect.h"

#include <array>
#include <cstddef>
#include <span>

namespace VORK_API vork {

// A region as a few rectangles that do not overlap, held in place (no allocation): what changed in
// a window since it was last presented, what of a control is not covered by a window above it.
// Rectangles with exclusive right and bottom; empty ones are never held.
class TDisjointRectSet {
public:
    static constexpr std::size_t Capacity = 16;

    // `mergeAbove`: Add keeps at most that many parts (1 to Capacity) before it takes their union.
    explicit TDisjointRectSet(std::size_t mergeAbove = Capacity);
    // The set holding `rect` alone (nothing when it is empty).
    [[nodiscard]] static TDisjointRectSet Of(TRect const& rect);

    // Adds `rect`. A part it overlaps is absorbed: their union replaces both, and may absorb more
    // (parts that only touch stay apart). Past the set's limit the set becomes the union of all.
    void Add(TRect const& rect);
    // Takes `rect` out of every part, each part split into at most four. Where a split would pass the
    // capacity the part stays whole and the call returns false: the set then covers more than asked,
    // never less.
    bool Subtract(TRect const& rect);
    // Clips every part to `rect`, dropping what becomes empty.
    void Intersect(TRect const& rect);
    void Clear() { FCount = 0; }

    [[nodiscard]] bool IsEmpty() const { return FCount == 0; }
    // The parts, in no particular order.
    [[nodiscard]] std::span<TRect const> Rects() const { return { FRects.data(), FCount }; }
    [[nodiscard]] TRect const* begin() const { return FRects.data(); }
    [[nodiscard]] TRect const* end() const { return FRects.data() + FCount; }

private:
    [[nodiscard]] TRect Bounds() const; // the smallest rectangle covering every part
    void Append(TRect const& rect) { FRects[FCount++] = rect; }
    void RemoveAt(std::size_t index) { FRects[index] = FRects[--FCount]; }

    std::array<TRect, Capacity> FRects {};
    std::size_t FCount { 0 };
    std::size_t FMergeAbove { Capacity };
};

} // namespace vork
