// The still's two steps: the nearest-neighbour scale and the PNG encoder, read back with libpng.

#include "app/capture/NearestScale.h"
#include "app/capture/PngWriter.h"
#include "tests/support/PngImage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

using namespace vork;

namespace {

TSurface Checkers()
{
    TSurface picture(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            picture.SetPixelAt(x, y, (x + y) % 2 ? 0xFF8001 : 0x0180FE + static_cast<TPixel>(x));
    return picture;
}

TEST(NearestScale, EveryPixelBecomesABlockOfItsOwnColour)
{
    TSurface const picture = Checkers();
    TSurface const scaled = ScaledNearest(picture, 3);
    ASSERT_EQ(scaled.Width(), 15);
    ASSERT_EQ(scaled.Height(), 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 15; ++x)
            ASSERT_EQ(scaled.PixelAt(x, y), picture.PixelAt(x / 3, y / 3)) << x << ", " << y;
}

TEST(NearestScale, ScaleOneIsTheSamePicture) { EXPECT_EQ(ScaledNearest(Checkers(), 1).Pixels(), Checkers().Pixels()); }

TEST(PngWriter, ReadsBackPixelForPixel)
{
    std::string const path = testing::TempDir() + "png-writer-" + std::to_string(getpid()) + ".png";
    std::FILE* stream = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(stream);
    WritePng(stream, Checkers());
    std::fclose(stream);
    std::optional<TSurface> const read = ReadPngFile(path);
    std::remove(path.c_str());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Width(), 5);
    EXPECT_EQ(read->Pixels(), Checkers().Pixels());
}

} // namespace
