#include "app/capture/GifWriter.h"
#include "tests/support/GifImage.h"

#include <gtest/gtest.h>

#include <gif_lib.h>

#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>

using namespace vork;

namespace {

// Writes a GIF through the writer into a file of the test's own and reads it back with giflib.
class GifWriterTest : public testing::Test {
protected:
    std::string const Path = testing::TempDir() + "gif-writer-" + std::to_string(getpid()) + ".gif";
    void TearDown() override { std::remove(Path.c_str()); }

    TGifImage Write(
        TSize screen, int scale, std::optional<TGifPalette> global, std::function<void(TGifWriter&)> const& frames)
    {
        std::FILE* stream = std::fopen(Path.c_str(), "wb");
        EXPECT_TRUE(stream);
        {
            TGifWriter gif(stream, screen, scale, std::move(global));
            frames(gif);
        }
        std::fclose(stream);
        std::optional<TGifImage> image = ReadGifFile(Path);
        EXPECT_TRUE(image) << "giflib cannot read it back";
        return image ? *image : TGifImage {};
    }
};

TSurface Picture(TPixel fill, std::vector<std::pair<TPoint, TPixel>> const& dots = {})
{
    TSurface picture(8, 6, fill);
    for (auto const& [point, color] : dots)
        picture.SetPixelAt(point.X, point.Y, color);
    return picture;
}

bool SameRect(TRect a, TRect b)
{
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

TEST_F(GifWriterTest, LoopsForEverAndLeavesEachFrameInPlace)
{
    TGifImage const gif = Write({ 8, 6 }, 1, std::nullopt, [](TGifWriter& w) {
        w.AddPicture(0, Picture(0x101010));
        w.Finish(100);
    });
    EXPECT_EQ(gif.Loops, 0);
    ASSERT_EQ(gif.Frames.size(), 1u);
    EXPECT_EQ(gif.Frames[0].Disposal, DISPOSE_DO_NOT);
    EXPECT_TRUE(SameRect(gif.Frames[0].Area, Rect(0, 0, 8, 6)));
}

TEST_F(GifWriterTest, AFrameHoldsOnlyTheRectangleThatChanged)
{
    TGifImage const gif = Write({ 8, 6 }, 1, std::nullopt, [](TGifWriter& w) {
        w.AddPicture(0, Picture(0x101010));
        w.AddPicture(50, Picture(0x101010, { { { 2, 1 }, 0xFF0000 }, { { 4, 3 }, 0x00FF00 } }));
        w.Finish(100);
    });
    ASSERT_EQ(gif.Frames.size(), 2u);
    EXPECT_TRUE(SameRect(gif.Frames[1].Area, Rect(2, 1, 5, 4)));
    TSurface const expected = Picture(0x101010, { { { 2, 1 }, 0xFF0000 }, { { 4, 3 }, 0x00FF00 } });
    EXPECT_EQ(gif.Frames[1].Screen.Pixels(), expected.Pixels());
}

TEST_F(GifWriterTest, AnUnchangedPictureLengthensTheFrameBefore)
{
    TGifImage const gif = Write({ 8, 6 }, 1, std::nullopt, [](TGifWriter& w) {
        w.AddPicture(0, Picture(0x101010));
        w.AddPicture(50, Picture(0x101010));
        w.AddPicture(100, Picture(0x202020));
        w.AddPicture(150, Picture(0x303030));
        w.Finish(230);
    });
    ASSERT_EQ(gif.Frames.size(), 3u);
    EXPECT_EQ(gif.Frames[0].DelayCs, 10);
    EXPECT_EQ(gif.Frames[1].DelayCs, 5);
    EXPECT_EQ(gif.Frames[2].DelayCs, 8); // the last lasts to the end of the span
}

TEST_F(GifWriterTest, WithAGlobalTableFramesUseItAndKeepTheirColoursExactly)
{
    std::vector<TSurface> pictures = { Picture(0x0A0B0C),
        Picture(0x0A0B0C, { { { 0, 0 }, 0xFEDCBA }, { { 7, 5 }, 0x123456 } }) };
    TColorCounts counts;
    for (TSurface const& picture : pictures)
        CountColors(picture, picture.Bounds(), counts);
    TGifImage const gif = Write({ 8, 6 }, 1, TGifPalette(counts), [&](TGifWriter& w) {
        w.AddPicture(0, pictures[0]);
        w.AddPicture(10, pictures[1]);
        w.Finish(20);
    });
    EXPECT_TRUE(gif.GlobalTable);
    ASSERT_EQ(gif.Frames.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(gif.Frames[i].LocalTable);
        EXPECT_EQ(gif.Frames[i].Screen.Pixels(), pictures[i].Pixels()) << "frame " << i;
    }
}

TEST_F(GifWriterTest, WithoutAGlobalTableEachFrameCarriesTheColoursOfItsRectangle)
{
    // 48 pixels of 48 colours, then a frame of 48 others: 96 in all, each frame exact on its own.
    TSurface first(8, 6), second(8, 6);
    for (int i = 0; i < 48; ++i) {
        first.SetPixelAt(i % 8, i / 8, 0x010101u * static_cast<TPixel>(i));
        second.SetPixelAt(i % 8, i / 8, 0x800000u + 0x000203u * static_cast<TPixel>(i));
    }
    TGifImage const gif = Write({ 8, 6 }, 1, std::nullopt, [&](TGifWriter& w) {
        w.AddPicture(0, first);
        w.AddPicture(50, second);
        w.Finish(100);
    });
    EXPECT_FALSE(gif.GlobalTable);
    ASSERT_EQ(gif.Frames.size(), 2u);
    EXPECT_TRUE(gif.Frames[1].LocalTable);
    EXPECT_EQ(gif.Frames[0].Screen.Pixels(), first.Pixels());
    EXPECT_EQ(gif.Frames[1].Screen.Pixels(), second.Pixels());
}

TEST_F(GifWriterTest, AScaleDrawsEveryPixelAsABlock)
{
    TGifImage const gif = Write({ 8, 6 }, 3, std::nullopt, [](TGifWriter& w) {
        w.AddPicture(0, Picture(0x101010));
        w.AddPicture(50, Picture(0x101010, { { { 2, 1 }, 0xFF0000 } }));
        w.Finish(100);
    });
    EXPECT_EQ(gif.Screen, (TSize { 24, 18 }));
    ASSERT_EQ(gif.Frames.size(), 2u);
    EXPECT_TRUE(SameRect(gif.Frames[1].Area, Rect(6, 3, 9, 6)));
    TSurface const& screen = gif.Frames[1].Screen;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(screen.PixelAt(x, y), (x / 3 == 2 && y / 3 == 1) ? 0xFF0000u : 0x101010u) << x << ", " << y;
}

} // namespace
