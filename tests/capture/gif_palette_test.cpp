/*
 * Builds palettes from counted colours and looks each colour up again through IndexOf and Colors.
 * Up to 256 colours must come back unchanged, while beyond that the rare ones give way to their
 * neighbours. CountColors, which fills such counts from a picture, is tested on its own at the
 * end.
 */
#include "app/capture/GifPalette.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vork;

namespace {

TEST(GifPalette, UpTo256ColoursAreKeptExactly)
{
    TColorCounts counts;
    for (TPixel color = 0; color < 256; ++color)
        counts[color * 0x010203] = 1 + color % 7;
    TGifPalette const palette(counts);
    EXPECT_TRUE(palette.Exact());
    ASSERT_EQ(palette.Colors().size(), 256u);
    for (auto const& [color, count] : counts)
        EXPECT_EQ(palette.Colors()[palette.IndexOf(color)], color);
}

TEST(GifPalette, TheTableHasAPowerOfTwoEntries)
{
    TColorCounts const counts { { 0xFF0000, 3 }, { 0x00FF00, 2 }, { 0x0000FF, 1 } };
    TGifPalette const palette(counts);
    // Three colours need a table of four; what the spare entry holds is left open.
    EXPECT_EQ(palette.Colors().size(), 4u);
    for (auto const& [color, count] : counts)
        EXPECT_EQ(palette.Colors()[palette.IndexOf(color)], color);
}

TEST(GifPalette, BeyondTheLimitTheFrequentStayAndTheRareTakeTheirNearest)
{
    // 256 frequent colours on a coarse grid, then 44 rare ones each one step of red from one of them.
    TColorCounts counts;
    std::vector<TPixel> frequent;
    for (TPixel i = 0; i < 256; ++i) {
        // Red and green step by 16 and blue is fixed: i = 17 gives 0x101040. Its rare neighbour
        // 0x111040 is 1 away from it but 15 from 0x201040, so the nearest is never in doubt.
        TPixel color = ((i % 16) * 16 << 16) | ((i / 16) * 16 << 8) | 0x40;
        frequent.push_back(color);
        counts[color] = 1000;
    }
    for (std::size_t i = 0; i < 44; ++i)
        counts[frequent[i * 5] + 0x010000] = 1;
    TGifPalette const palette(counts);
    EXPECT_FALSE(palette.Exact());
    ASSERT_EQ(palette.Colors().size(), 256u);
    for (TPixel color : frequent)
        EXPECT_EQ(palette.Colors()[palette.IndexOf(color)], color);
    for (std::size_t i = 0; i < 44; ++i)
        EXPECT_EQ(palette.Colors()[palette.IndexOf(frequent[i * 5] + 0x010000)], frequent[i * 5]);
}

TEST(GifPalette, AColourNotCountedIsAnError)
{
    TGifPalette const palette(TColorCounts { { 0x123456, 1 } });
    EXPECT_THROW((void)palette.IndexOf(0x654321), Exception);
}

TEST(CountColors, CountsThePixelsOfTheAreaOnly)
{
    TSurface picture(6, 4, 0x111111);
    picture.SetPixelAt(1, 1, 0x222222);
    picture.SetPixelAt(2, 1, 0x222222);
    picture.SetPixelAt(5, 3, 0x333333); // outside the area
    TColorCounts counts;
    CountColors(picture, Rect(0, 0, 4, 2), counts);
    EXPECT_EQ(counts.size(), 2u);
    // The area is 4 x 2 = 8 pixels, of which two were repainted.
    EXPECT_EQ(counts[0x111111], 6u);
    EXPECT_EQ(counts[0x222222], 2u);
}

} // namespace
