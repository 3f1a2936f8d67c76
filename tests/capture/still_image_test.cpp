// The still's two steps: the nearest-neighbour scale and the PNG encoder, read back with libpng.

#include "app/capture/NearestScale.h"
#include "app/capture/PngWriter.h"
#include "app/capture/WriteError.h"
#include "tests/support/PngImage.h"

#include <gtest/gtest.h>

#include <cerrno>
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

// /dev/full takes no byte: every write fails as on a full disk. A picture small enough to stay in
// the stream's buffer fails at the flush, a large one inside libpng; both name the cause.
TEST(PngWriter, AFullDiskIsReportedWithItsCause)
{
    for (int side : { 5, 600 }) {
        std::FILE* stream = std::fopen("/dev/full", "wb");
        ASSERT_TRUE(stream);
        TSurface picture(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                picture.SetPixelAt(x, y, static_cast<TPixel>(x * 7919 + y * 104729));
        try {
            WritePng(stream, picture);
            ADD_FAILURE() << "a write to /dev/full succeeded at " << side;
        } catch (TWriteError const& error) {
            EXPECT_EQ(error.Error(), ENOSPC) << side;
            EXPECT_STREQ(error.what(), "cannot write: No space left on device") << side;
        }
        std::fclose(stream);
    }
}

} // namespace
