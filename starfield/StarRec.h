// TStarRec: one slot of the starfield's star table, nine 32-bit words.
#pragma once

#include "platform/core/Export.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace VORK_API vork {

// A star: its colour (or the free mark), the centre it was last drawn around, its pen width, the
// offsets of its streak's inner (tail) and outer (head) ends from that centre, and its growth factor.
// The nine words keep this order and size; a table of all-one bytes is a table of free slots.
struct TStarRec {
    // 0x00BBGGRR with channels 0 to 255 for a live star; FreeColor for a free slot.
    std::int32_t StarColor;
    std::int32_t OriginX;
    std::int32_t OriginY;
    std::int32_t PenWidth; // 1 to 3
    float TailX;
    float TailY;
    float HeadX;
    float HeadY;
    // The growth per step; while the star is being created, the candidate's distance from the centre.
    float Factor;

    static constexpr std::int32_t FreeColor = -1;

    [[nodiscard]] bool IsFree() const { return StarColor == FreeColor; }
};

static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4, "stars hold IEEE single floats");
static_assert(sizeof(TStarRec) == 36);
static_assert(offsetof(TStarRec, StarColor) == 0);
static_assert(offsetof(TStarRec, OriginX) == 4);
static_assert(offsetof(TStarRec, OriginY) == 8);
static_assert(offsetof(TStarRec, PenWidth) == 12);
static_assert(offsetof(TStarRec, TailX) == 16);
static_assert(offsetof(TStarRec, TailY) == 20);
static_assert(offsetof(TStarRec, HeadX) == 24);
static_assert(offsetof(TStarRec, HeadY) == 28);
static_assert(offsetof(TStarRec, Factor) == 32);

} // namespace vork
