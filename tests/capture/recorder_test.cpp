#include "app/capture/Recorder.h"

#include "app/Form1.h"
#include "app/IntroClasses.h"
#include "app/capture/Capture.h"
#include "platform/forms/Application.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vork;

namespace {

struct TSample {
    std::uint64_t Ms;
    TSurface Picture;
};

std::vector<TSample> Play(TCaptureOptions const& options, std::vector<std::uint64_t> const& times)
{
    RegisterIntroClasses();
    std::vector<TSample> samples;
    TRecorder(ScriptFor(options)).Record(times, [&](std::uint64_t ms, TSurface const& picture) {
        samples.push_back({ ms, picture });
    });
    return samples;
}

// The star field's rectangle in the main window.
bool SameStarfield(TSurface const& a, TSurface const& b)
{
    for (int y = 80; y < 240; ++y)
        for (int x = 112; x < 312; ++x)
            if (a.PixelAt(x, y) != b.PixelAt(x, y))
                return false;
    return true;
}

TEST(Recorder, PassesThePictureOfEveryTimeAskedInOrder)
{
    std::vector<TSample> const samples = Play({}, { 0, 50, 1000 });
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_EQ(samples[0].Ms, 0u);
    EXPECT_EQ(samples[2].Ms, 1000u);
    for (TSample const& sample : samples) {
        EXPECT_EQ(sample.Picture.Width(), 432);
        EXPECT_EQ(sample.Picture.Height(), 345);
    }
    EXPECT_FALSE(SameStarfield(samples[1].Picture, samples[2].Picture)) << "the stars did not move";
}

TEST(Recorder, TheSameSeedDrawsTheSameStarsAndAnotherDoesNot)
{
    TCaptureOptions other;
    other.Seed = 7;
    TSurface const first = Play({}, { 2000 })[0].Picture;
    TSurface const again = Play({}, { 2000 })[0].Picture;
    TSurface const reseeded = Play(other, { 2000 })[0].Picture;
    EXPECT_EQ(first.Pixels(), again.Pixels());
    EXPECT_FALSE(SameStarfield(first, reseeded));
}

TEST(Recorder, TheNoticeBoxComesFirstThenTheWindowFromWhenItCloses)
{
    TCaptureOptions options;
    options.NoticeMs = 1000;
    std::vector<TSample> const samples = Play(options, { 0, 990, 1000, 1050 });
    ASSERT_EQ(samples.size(), 4u);
    // The box is smaller than the window and shows the same picture while it is open.
    EXPECT_LT(samples[0].Picture.Width(), 432);
    EXPECT_EQ(samples[0].Picture.Pixels(), samples[1].Picture.Pixels());
    EXPECT_EQ(samples[2].Picture.Width(), 432);
    // The window starts when the box closes: a second later it looks as the intro's first moment.
    EXPECT_EQ(samples[2].Picture.Pixels(), Play({}, { 0 })[0].Picture.Pixels());
    EXPECT_EQ(samples[3].Picture.Pixels(), Play({}, { 50 })[0].Picture.Pixels());
}

TEST(Recorder, LeavesTheProcessWideApplicationAsItFoundIt)
{
    TApplication* const before = Application;
    (void)Play({}, { 0 });
    EXPECT_EQ(Application, before);
}

} // namespace
