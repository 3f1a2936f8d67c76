#pragma once

#include "banner/ScrollDirection.h"
#include "platform/core/Types.h"
#include "platform/draw/Rect.h"

namespace vork {

// The banner's scroll offset arithmetic. The offset is a Word: every sum wraps modulo 65536, while
// the lengths it is compared with (S + E) are full-width ints.
namespace BannerDetail {

// The offset after one gapped tick, and whether that tick ended the pass.
struct TGapStep {
    Word Position { 0 };
    bool PassEnded { false };
    constexpr bool operator==(TGapStep const&) const = default;
};

// Gapped mode: adds `pixels` to `position` (wrapping); the pass has ended once the sum lies strictly
// beyond S + E. `Position` is the wrapped sum; the caller decides between 0 and a single-pass stop.
[[nodiscard]] constexpr TGapStep GapStep(Word position, Word pixels, int imageLength, int controlLength)
{
    Word const next = static_cast<Word>(position + pixels);
    return { next, int(next) > imageLength + controlLength };
}

// Seamless mode: adds `pixels` (wrapping) and brings the result back within (0, S]: a value equal to
// S stays S. With S = 0 there is nothing to repeat and the offset becomes 0.
[[nodiscard]] constexpr Word SeamlessStep(Word position, Word pixels, int imageLength)
{
    Word const next = static_cast<Word>(position + pixels);
    if (imageLength <= 0)
        return 0;
    if (next <= imageLength)
        return next;
    // Equal to subtracting S for as long as the offset exceeds S, in one step.
    return static_cast<Word>((next - 1) % imageLength + 1);
}

// The offset after a change of direction from `from` to `to`, for a control of `control` and an image
// of `image` (0 x 0 when the image is absent). A reversal keeps the picture where it is (S + E - P);
// a change of axis stands the image fully entered at the new entering edge (P = S of the new axis).
[[nodiscard]] constexpr Word ConvertedPosition(
    TScrollDirection from, TScrollDirection to, Word position, TSize control, TSize image)
{
    if (from == to)
        return position;
    bool const horizontal = IsHorizontal(to);
    int const imageLength = horizontal ? image.Width : image.Height;
    if (IsHorizontal(from) == horizontal) {
        int const controlLength = horizontal ? control.Width : control.Height;
        return static_cast<Word>(imageLength + controlLength - position);
    }
    return static_cast<Word>(imageLength);
}

} // namespace BannerDetail

} // namespace vork
