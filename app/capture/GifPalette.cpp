/*
 * Counts colours and builds the GIF colour table from them. CountColors adds up pixels per colour;
 * the constructor keeps the most frequent colours and maps the others to their nearest kept one,
 * so IndexOf is a plain lookup for every counted colour.
 */
#include "app/capture/GifPalette.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <limits>

namespace vork {

namespace {

struct TCounted {
    TPixel Color;
    std::uint64_t Count;
};

std::vector<TCounted> ByFrequency(TColorCounts const& counts)
{
    std::vector<TCounted> colors;
    colors.reserve(counts.size());
    for (auto const& [color, count] : counts)
        colors.push_back({ color, count });
    // Equal counts are ordered by colour value, so the same counts give the same table every time.
    std::ranges::sort(colors, [](TCounted const& a, TCounted const& b) {
        return a.Count != b.Count ? a.Count > b.Count : a.Color < b.Color;
    });
    return colors;
}

int Channel(TPixel color, int shift) { return static_cast<int>((color >> shift) & 0xFF); }

// Squared distance over three 8-bit channels, at most 3 * 255 * 255 = 195075, which fits easily.
// Bits above the low 24 do not count.
std::uint32_t Distance(TPixel a, TPixel b)
{
    std::uint32_t total = 0;
    for (int shift : { 16, 8, 0 }) {
        int d = Channel(a, shift) - Channel(b, shift);
        total += static_cast<std::uint32_t>(d * d);
    }
    return total;
}

} // namespace

void CountColors(TSurface const& picture, TRect const& area, TColorCounts& counts)
{
    TRect const clipped = area.Intersected(picture.Bounds());
    for (int y = clipped.Top; y < clipped.Bottom; ++y) {
        TPixel const* row = picture.Scanline(y);
        // Runs of one colour are the rule (panels, the starfield's black): one lookup per run.
        int x = clipped.Left;
        while (x < clipped.Right) {
            int end = x + 1;
            while (end < clipped.Right && row[end] == row[x])
                ++end;
            counts[row[x]] += static_cast<std::uint64_t>(end - x);
            x = end;
        }
    }
}

TGifPalette::TGifPalette(TColorCounts const& counts)
{
    std::vector<TCounted> const colors = ByFrequency(counts);
    std::size_t const kept = std::min<std::size_t>(colors.size(), MaxColors);
    FExact = colors.size() <= static_cast<std::size_t>(MaxColors);
    for (std::size_t i = 0; i < kept; ++i)
        FColors.push_back(colors[i].Color);
    // Table order is by colour value, not frequency, so the indices can be assigned only after
    // this sort.
    std::ranges::sort(FColors);
    for (std::size_t i = 0; i < FColors.size(); ++i)
        FIndex[FColors[i]] = static_cast<std::uint8_t>(i);
    // The rest, most frequent first, each to its nearest kept colour; kept ones are searched in
    // frequency order so a tie goes to the more frequent.
    for (std::size_t i = kept; i < colors.size(); ++i) {
        std::uint32_t best = std::numeric_limits<std::uint32_t>::max();
        TPixel nearest = colors[0].Color;
        for (std::size_t k = 0; k < kept; ++k) {
            std::uint32_t d = Distance(colors[i].Color, colors[k].Color);
            // Strictly less, so the earlier and more frequent colour keeps a tie.
            if (d < best) {
                best = d;
                nearest = colors[k].Color;
            }
        }
        FIndex[colors[i].Color] = FIndex.at(nearest);
    }
    // A GIF table has 2, 4, ... 256 entries.
    std::size_t size = 2;
    // Five colours give a table of 8, and one or none gives 2. The added zero entries get no index
    // of their own.
    while (size < FColors.size())
        size *= 2;
    FColors.resize(size, 0);
}

std::uint8_t TGifPalette::IndexOf(TPixel color) const
{
    auto found = FIndex.find(color);
    if (found == FIndex.end())
        throw Exception("GIF encoder: a colour that was not counted (the frames changed between the two passes)");
    return found->second;
}

} // namespace vork
