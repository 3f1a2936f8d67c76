/*
 * Calls the banner's TimerTick directly, without a message loop, and checks the new offset, the
 * enabled state and the order of events. Each test puts the offset just before or beyond a limit
 * through TBannerTestAccess, so one or two ticks are enough to reach the case in question. A
 * gapped pass ends once offset plus step exceeds S + E, the image length plus the banner length on
 * the scroll axis. A seamless offset is brought back by whole image lengths instead and has no end
 * of pass.
 */
#include "banner/Banner.h"
#include "banner/internal/BannerTestAccess.h"
#include "tests/banner/EventLog.h"
#include "tests/banner/Pictures.h"

#include "platform/draw/Bitmap.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace vork;

namespace {

// A banner 100 x 20 scrolling a 60 x 15 picture (S = 60, E = 100 for the horizontal directions).
struct TTickFixture : testing::Test {
    // Must stay above Banner: members are built in declaration order, and Banner is given this log
    // in its constructor.
    TEventLog Log;
    TRepaintRecordingBanner Banner { Log };

    void SetUp() override
    {
        Banner.SetBounds(0, 0, 100, 20);
        auto picture = PlainPicture(60, 15);
        Banner.SetBitmap(picture.get());
        Log.Attach(Banner);
    }
    // Sets the offset, runs exactly one tick and returns the offset after it.
    Word TickFrom(Word position)
    {
        TBannerTestAccess::SetPosition(Banner, position);
        Banner.TimerTick(nullptr);
        return Banner.Position();
    }
};

struct TGapTickCase {
    Word From;
    Word Pixels;
    bool OnlyOnce;
    Word To;
    bool StillEnabled;
};

// These cases have no Name, so the inputs identify them; no two rows may agree in all three.
void PrintTo(TGapTickCase const& c, std::ostream* out)
{
    *out << "from " << c.From << " by " << c.Pixels << (c.OnlyOnce ? " only once" : "");
}

class BannerGapTick : public TTickFixture, public testing::WithParamInterface<TGapTickCase> { };

// The limit applies to the offset after the step: with S + E = 160, 156 + 4 = 160 stays, while 157
// + 4 = 161 is over and either restarts at 0 or stops at 161.
TEST_P(BannerGapTick, MovesOnOrEndsThePass)
{
    auto const& c = GetParam();
    Banner.SetScrollPixels(c.Pixels);
    Banner.SetOnlyOnce(c.OnlyOnce);
    EXPECT_EQ(TickFrom(c.From), c.To);
    EXPECT_EQ(Banner.Enabled(), c.StillEnabled);
}

INSTANTIATE_TEST_SUITE_P(Banner, BannerGapTick,
    testing::Values(TGapTickCase { 0, 4, false, 4, true },
        TGapTickCase { 156, 4, false, 160, true }, // S + E is still part of the pass
        TGapTickCase { 157, 4, false, 0, true },   // beyond it the next pass starts at 0
        TGapTickCase { 157, 4, true, 161, false }, // a single pass stops with P left beyond the end
        TGapTickCase { 30, 0, false, 30, true },   // ScrollPixels 0 stands still
        TGapTickCase { 0, 161, false, 0, true },   // a step longer than S + E ends every pass
        TGapTickCase { 0, 161, true, 161, false }),
    PrintedCase);

TEST_F(TTickFixture, EveryTickRepaintsThenFiresOnScroll)
{
    // With a step of 0 the offset stands still, which shows that repaint and event do not depend
    // on movement.
    Banner.SetScrollPixels(0);
    Banner.TimerTick(nullptr);
    Banner.TimerTick(nullptr);
    EXPECT_EQ(Log.Events, (std::vector<std::string> { "Repaint", "OnScroll", "Repaint", "OnScroll" }));
}

TEST_F(TTickFixture, TheEndOfASinglePassDisablesThenRepaintsThenFiresOnScroll)
{
    Banner.SetOnlyOnce(true);
    // The default step is 4, so 160 + 4 = 164 goes beyond the end of the pass.
    TickFrom(160);
    EXPECT_EQ(Log.Events, (std::vector<std::string> { "OnDisable", "Repaint", "OnScroll" }));
}

TEST_F(TTickFixture, AHiddenBannerKeepsMoving)
{
    Banner.SetVisible(false);
    // Drops whatever hiding the banner may have logged, so that the last entry below belongs to
    // the tick.
    Log.Events.clear();
    EXPECT_EQ(TickFrom(10), 14);
    EXPECT_EQ(Log.Events.back(), "OnScroll");
}

TEST_F(TTickFixture, AVerticalPassIsMeasuredOnHeights)
{
    Banner.SetScrollDirection(sdBottomToTop);
    // S + E = 15 + 20 = 35 for the vertical axis.
    EXPECT_EQ(TickFrom(31), 35);
    // 32 + 4 = 36 is one beyond the 35 of the vertical pass, so the next pass begins.
    EXPECT_EQ(TickFrom(32), 0);
}

// Enabling does not rewind the offset. The first tick leaves 164, the second makes it 168, which
// is still beyond 160, so the banner is disabled again.
TEST_F(TTickFixture, ASinglePassBannerEnabledAgainStopsAtItsFirstTick)
{
    Banner.SetOnlyOnce(true);
    TickFrom(160);
    Banner.SetEnabled(true);
    Banner.TimerTick(nullptr);
    EXPECT_FALSE(Banner.Enabled());
    EXPECT_EQ(Banner.Position(), 168);
}

struct TSeamlessTickCase {
    Word From;
    Word Pixels;
    Word To;
};

void PrintTo(TSeamlessTickCase const& c, std::ostream* out) { *out << "from " << c.From << " by " << c.Pixels; }

class BannerSeamlessTick : public TTickFixture, public testing::WithParamInterface<TSeamlessTickCase> { };

// S = 60 is taken off until the offset no longer exceeds it: 57 + 4 = 61 becomes 1, and 200
// becomes 20 after three times. An offset of exactly 60 stays, so the range includes S itself.
TEST_P(BannerSeamlessTick, KeepsTheOffsetWithinTheImage)
{
    Banner.SetNoGap(true);
    Banner.SetScrollPixels(GetParam().Pixels);
    EXPECT_EQ(TickFrom(GetParam().From), GetParam().To);
    EXPECT_TRUE(Banner.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Banner, BannerSeamlessTick,
    testing::Values(TSeamlessTickCase { 56, 4, 60 }, TSeamlessTickCase { 57, 4, 1 }, TSeamlessTickCase { 0, 200, 20 },
        TSeamlessTickCase { 130, 0, 10 }),
    PrintedCase); // a gapped offset beyond S comes back into range

TEST(BannerTick, ASinglePassOverATextEndsWithoutAnImage)
{
    TEventLog log;
    TRepaintRecordingBanner banner(log);
    banner.SetScrollText("text");
    banner.SetOnlyOnce(true);
    // Worked out before the tick, because the banner has no image left to measure once the pass
    // has ended.
    int const end = banner.Bitmap()->Width() + banner.Width();
    TBannerTestAccess::SetPosition(banner, static_cast<Word>(end));
    banner.TimerTick(nullptr);
    EXPECT_EQ(banner.Position(), end + 4);
    EXPECT_FALSE(banner.Enabled());
    EXPECT_EQ(banner.Bitmap(), nullptr);
}

// Taking off a length of 0 would leave 40 + 4 = 44 unchanged however often it was repeated, so an
// image without length needs an exit of its own.
TEST(BannerTick, ASeamlessTickOverAnImageWithoutLengthReturnsToZero)
{
    TEventLog log;
    TRepaintRecordingBanner banner(log);
    banner.SetNoGap(true);
    TBannerTestAccess::SetPosition(banner, 40);
    banner.TimerTick(nullptr); // a new banner's 0 x 0 image: must end, not loop
    EXPECT_EQ(banner.Position(), 0);
}

// S + E = 65500 + 100 = 65600 is more than a 16-bit offset can hold. 65534 + 4 = 65538 wraps to 2,
// which is not beyond the end, so even a single pass goes on.
TEST(BannerTick, TheOffsetWrapsAt65536WithoutEndingAVeryLongPass)
{
    TEventLog log;
    TRepaintRecordingBanner banner(log);
    banner.SetBounds(0, 0, 100, 20);
    auto picture = PlainPicture(65500, 1);
    banner.SetBitmap(picture.get());
    banner.SetOnlyOnce(true);
    TBannerTestAccess::SetPosition(banner, 65534);
    banner.TimerTick(nullptr);
    EXPECT_EQ(banner.Position(), 2);
    EXPECT_TRUE(banner.Enabled());
}

} // namespace
