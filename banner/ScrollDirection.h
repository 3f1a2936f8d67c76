#pragma once

#include "platform/core/Export.h"

#include <span>

namespace VORK_API vork {

// The way the strip image travels through a banner. The entering edge is where the image comes in:
//   sdRightToLeft  moves leftward, enters at the right edge
//   sdLeftToRight  moves rightward, enters at the left edge
//   sdTopToBottom  moves downward, enters at the top edge
//   sdBottomToTop  moves upward, enters at the bottom edge
enum class TScrollDirection : unsigned char { sdRightToLeft, sdLeftToRight, sdTopToBottom, sdBottomToTop };
using enum TScrollDirection;

// The identifiers a stored layout uses, indexed by ordinal.
std::span<char const* const> EnumNames(TScrollDirection);

// True for sdRightToLeft and sdLeftToRight: the image moves along the x axis.
[[nodiscard]] constexpr bool IsHorizontal(TScrollDirection direction)
{
    return direction == sdRightToLeft || direction == sdLeftToRight;
}

// True for sdRightToLeft and sdBottomToTop: the image enters at the far end of its axis
// (the right or bottom edge), so its leading edge is its first column or row.
[[nodiscard]] constexpr bool EntersAtFarEnd(TScrollDirection direction)
{
    return direction == sdRightToLeft || direction == sdBottomToTop;
}

} // namespace vork
