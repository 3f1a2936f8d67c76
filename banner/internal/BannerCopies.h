#pragma once

#include "banner/ScrollDirection.h"
#include "platform/core/Types.h"
#include "platform/draw/Rect.h"

#include <optional>

namespace vork {

// The copies that the two banner painters make from the strip image onto the off-screen frame,
// as pure arithmetic so that painting allocates nothing and every case can be checked alone.
//
// Names along the scrolling axis: P the scroll offset, E the control's length, S the image's
// length; C is the image's extent across the axis. The image stands against the top edge
// (horizontal directions) or the left edge (vertical ones) and is never centred.
namespace BannerDetail {

struct TStripGeometry {
    TScrollDirection Direction { sdRightToLeft };
    int Position { 0 };      // P
    int ControlLength { 0 }; // E
    int ImageLength { 0 };   // S
    int ImageCross { 0 };    // C
};

// One rectangle copy: `Image` of the strip image lands on `Frame` of the off-screen frame.
struct TStripCopy {
    TRect Image;
    TRect Frame;
    constexpr bool operator==(TStripCopy const&) const = default;
};

// P, E, S and C of a banner whose control is `control` and whose image is `image` (0 x 0 when absent).
[[nodiscard]] constexpr TStripGeometry StripGeometry(
    TScrollDirection direction, Word position, TSize control, TSize image)
{
    bool horizontal = IsHorizontal(direction);
    return {
        direction,
        position,
        horizontal ? control.Width : control.Height,
        horizontal ? image.Width : image.Height,
        horizontal ? image.Height : image.Width,
    };
}

// The copy of image interval [imageFirst, imageEnd) to frame interval [frameFirst, frameEnd) along the
// axis, [0, C) across it; nothing when the interval has no length.
[[nodiscard]] constexpr std::optional<TStripCopy> AxisCopy(
    TStripGeometry const& g, int imageFirst, int imageEnd, int frameFirst, int frameEnd)
{
    if (imageEnd <= imageFirst || g.ImageCross <= 0)
        return std::nullopt;
    if (IsHorizontal(g.Direction))
        return TStripCopy { Rect(imageFirst, 0, imageEnd, g.ImageCross), Rect(frameFirst, 0, frameEnd, g.ImageCross) };
    return TStripCopy { Rect(0, imageFirst, g.ImageCross, imageEnd), Rect(0, frameFirst, g.ImageCross, frameEnd) };
}

// Gapped mode: the single copy of the image that lies inside the control, if any part does.
// Four cases by where P stands against E and S; a far-end direction (right to left, bottom to top)
// mirrors a near-end one (left to right, top to bottom) along the axis.
[[nodiscard]] constexpr std::optional<TStripCopy> GapCopy(TStripGeometry const& g)
{
    int const p = g.Position;
    int const e = g.ControlLength;
    int const s = g.ImageLength;
    bool const fromFarEnd = EntersAtFarEnd(g.Direction);
    if (p < e && p < s) // entering
        return fromFarEnd ? AxisCopy(g, 0, p, e - p, e) : AxisCopy(g, s - p, s, 0, p);
    if (p < e) // wholly inside
        return fromFarEnd ? AxisCopy(g, 0, s, e - p, e - p + s) : AxisCopy(g, 0, s, p - s, p);
    if (p > s) // leaving
        return fromFarEnd ? AxisCopy(g, p - e, s, 0, s + e - p) : AxisCopy(g, 0, s + e - p, p - s, e);
    // covering
    return fromFarEnd ? AxisCopy(g, p - e, p, 0, e) : AxisCopy(g, s - p, s + e - p, 0, e);
}

// Seamless mode: the offset a paint uses. The tick keeps P within [0, S]; a paint can still see a
// larger P (NoGap switched on during a pass, a reversal, a shorter image), and P modulo S shows the
// same band without reading past the image's end. FPosition itself is left as it is.
[[nodiscard]] constexpr int SeamlessPaintPosition(Word position, int imageLength)
{
    if (imageLength <= 0 || position <= imageLength)
        return position;
    return position % imageLength;
}

// Seamless mode: the part of the frame that the copies of ForEachSeamlessCopy tile, end to end and
// without overlap: the whole axis, [0, C) across; nothing without an image length.
[[nodiscard]] constexpr TRect SeamlessBand(TStripGeometry const& g)
{
    if (g.ImageLength <= 0 || g.ImageCross <= 0)
        return {};
    if (IsHorizontal(g.Direction))
        return Rect(0, 0, g.ControlLength, g.ImageCross);
    return Rect(0, 0, g.ImageCross, g.ControlLength);
}

// Seamless mode: calls `visit(TStripCopy const&)` for each copy of the endless band, in painting
// order (one copy; or first, whole copies, last). Expects P within [0, S]; with S = 0 there is
// nothing to repeat and nothing is visited, so the whole-copy loop can never stall.
template<typename Visit>
constexpr void ForEachSeamlessCopy(TStripGeometry const& g, Visit&& visit)
{
    int const p = g.Position;
    int const e = g.ControlLength;
    int const s = g.ImageLength;
    bool const fromFarEnd = EntersAtFarEnd(g.Direction);
    auto emit = [&](std::optional<TStripCopy> const& copy) {
        if (copy)
            visit(*copy);
    };
    if (s <= 0)
        return;
    if (p > e) { // one copy: an image longer than the control, filling it
        emit(fromFarEnd ? AxisCopy(g, p - e, p, 0, e) : AxisCopy(g, s - p, s + e - p, 0, e));
        return;
    }
    emit(fromFarEnd ? AxisCopy(g, 0, p, e - p, e) : AxisCopy(g, s - p, s, 0, p));
    int k = p + s; // the leading edge of the next copy, measured from the entering edge
    for (; k < e; k += s)
        emit(fromFarEnd ? AxisCopy(g, 0, s, e - k, e - k + s) : AxisCopy(g, 0, s, k - s, k));
    emit(fromFarEnd ? AxisCopy(g, k - e, s, 0, s + e - k) : AxisCopy(g, 0, s + e - k, k - s, e));
}

} // namespace BannerDetail

} // namespace vork
