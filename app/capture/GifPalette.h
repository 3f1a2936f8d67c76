#pragma once

#include "platform/draw/Rect.h"
#include "platform/draw/Surface.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace vork {

// How many pixels of each colour (0x00RRGGBB) there are in what is to be encoded.
using TColorCounts = std::unordered_map<TPixel, std::uint64_t>;

// Adds the colours of `area` of `picture` to `counts`.
void CountColors(TSurface const& picture, TRect const& area, TColorCounts& counts);

// A GIF colour table and the index of every colour it was made from.
//
// 256 colours or fewer: each is in the table, exactly. More: the 256 most frequent colours (by pixel
// count; equal counts by colour value) are kept exactly and every other colour takes the kept colour
// nearest to it (squared distance in RGB; the more frequent on a tie). Small, rare colours (the
// starfield's brightening streaks) give way; large areas keep their colour.
class TGifPalette {
public:
    static constexpr int MaxColors = 256;

    explicit TGifPalette(TColorCounts const& counts);

    // The table, in ascending colour value; at least two entries (a GIF table has 2^n of them), the
    // unused ones black.
    [[nodiscard]] std::vector<TPixel> const& Colors() const { return FColors; }
    // True when every colour counted is in the table as it is.
    [[nodiscard]] bool Exact() const { return FExact; }
    // The index of a colour that was counted. Throws Exception for one that was not.
    [[nodiscard]] std::uint8_t IndexOf(TPixel color) const;

private:
    std::vector<TPixel> FColors;
    std::unordered_map<TPixel, std::uint8_t> FIndex;
    bool FExact { true };
};

} // namespace vork
