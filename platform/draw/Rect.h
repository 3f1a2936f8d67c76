/*
 * Holds the integer geometry that drawing is clipped and noted with: points, sizes and rectangles
 * that leave out their right and bottom edges. Intersected and United give {} for an empty result,
 * so such results compare equal. The other operations only move edges and may leave an empty
 * rectangle with crossed ones. Each in-place form assigns what its const counterpart returns.
 */
#pragma once

#include "platform/core/Export.h"

#include <algorithm>

namespace VORK_API vork {

struct TPoint {
    int X { 0 };
    int Y { 0 };
    constexpr bool operator==(TPoint const&) const = default;
};

struct TSize {
    int Width { 0 };
    int Height { 0 };
    constexpr bool operator==(TSize const&) const = default;
};

// A rectangle whose right and bottom edges are outside it.
struct TRect {
    int Left { 0 };
    int Top { 0 };
    int Right { 0 };
    int Bottom { 0 };

    // Negative when the edges are crossed, so test IsEmpty before using it as a count.
    [[nodiscard]] constexpr int Width() const { return Right - Left; }
    [[nodiscard]] constexpr int Height() const { return Bottom - Top; }
    [[nodiscard]] constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    [[nodiscard]] constexpr bool Contains(TPoint p) const
    {
        return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
    }

    [[nodiscard]] constexpr TRect Intersected(TRect const& other) const
    {
        TRect r { std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
            std::min(Bottom, other.Bottom) };
        // Rectangles that don't meet leave crossed edges: {0, 0, 4, 4} with {6, 0, 9, 4} gives
        // Left 6 and Right 4, which becomes {} here.
        if (r.IsEmpty())
            return {};
        return r;
    }
    constexpr void Intersect(TRect const& other) { *this = Intersected(other); }

    // The smallest rectangle that holds both; an empty rectangle adds nothing (two give {}).
    [[nodiscard]] constexpr TRect United(TRect const& other) const
    {
        // Without these tests an empty rectangle's edges would stretch the result: {} with {5, 5,
        // 8, 8} would give {0, 0, 8, 8}.
        if (IsEmpty())
            return other.IsEmpty() ? TRect {} : other;
        if (other.IsEmpty())
            return *this;
        return { std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
            std::max(Bottom, other.Bottom) };
    }
    constexpr void Unite(TRect const& other) { *this = United(other); }

    [[nodiscard]] constexpr TRect Translated(int dx, int dy) const
    {
        return { Left + dx, Top + dy, Right + dx, Bottom + dy };
    }
    constexpr void Translate(int dx, int dy) { *this = Translated(dx, dy); }
    // Grown by dx on the left and right and dy on the top and bottom (shrunk for negative values).
    [[nodiscard]] constexpr TRect Inflated(int dx, int dy) const
    {
        // Shrinking too far crosses the edges and isn't reset to {}: {0, 0, 4, 4} by -3 gives {3,
        // 3, 1, 1}, which IsEmpty reports.
        return { Left - dx, Top - dy, Right + dx, Bottom + dy };
    }
    constexpr void Inflate(int dx, int dy) { *this = Inflated(dx, dy); }

    constexpr bool operator==(TRect const&) const = default;
};

[[nodiscard]] constexpr TRect Rect(int left, int top, int right, int bottom) { return { left, top, right, bottom }; }
[[nodiscard]] constexpr TRect Bounds(int left, int top, int width, int height)
{
    return { left, top, left + width, top + height };
}

} // namespace vork
