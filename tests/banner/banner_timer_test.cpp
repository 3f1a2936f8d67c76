/*
 * Lets simulated time pass and counts the banner's OnScroll events, to check when its own timer
 * runs. Ticks need both an enabled banner and an interval other than 0, and the end of a single
 * pass stops them.
 */
#include "banner/Banner.h"
#include "platform/testing/HeadlessApplication.h"

#include <gtest/gtest.h>

using namespace vork;

namespace {

// The banner's own timer drives it: ticks arrive from the message loop while it is enabled.
struct TTimerFixture : testing::Test {
    // Declared before Banner, so the application exists when the banner is built and outlives it.
    THeadlessApplication App;
    TBanner Banner { nullptr };
    int Ticks { 0 };

    void SetUp() override
    {
        Banner.SetBounds(0, 0, 100, 20);
        Banner.SetScrollInterval(100);
        Banner.SetScrollPixels(1);
        Banner.OnScroll = TNotifyEvent([this](TObject*) { ++Ticks; });
    }
};

TEST_F(TTimerFixture, AnEnabledBannerTicksAndEachTickMovesItByScrollPixels)
{
    Banner.SetScrollText("ticking");
    App.AdvanceTime(1000);
    EXPECT_GT(Ticks, 0);
    // At one pixel per tick the offset equals the tick count as long as the first pass lasts. A
    // second holds about ten ticks, far fewer than the banner's width of 100.
    EXPECT_EQ(Banner.Position(), Ticks);
}

TEST_F(TTimerFixture, ADisabledBannerDoesNotTick)
{
    Banner.SetScrollText("ticking");
    Banner.SetEnabled(false);
    App.AdvanceTime(1000);
    EXPECT_EQ(Ticks, 0);
}

TEST_F(TTimerFixture, EnablingAnEnabledBannerKeepsItTicking)
{
    Banner.SetScrollText("ticking");
    Banner.SetEnabled(true);
    App.AdvanceTime(1000);
    EXPECT_GT(Ticks, 0);
}

TEST_F(TTimerFixture, IntervalZeroStopsTheTicksButLeavesTheBannerEnabled)
{
    Banner.SetScrollText("ticking");
    Banner.SetScrollInterval(0);
    App.AdvanceTime(1000);
    EXPECT_EQ(Ticks, 0);
    EXPECT_TRUE(Banner.Enabled());
}

TEST_F(TTimerFixture, ASinglePassStopsTheTimer)
{
    Banner.SetScrollText("x");
    Banner.SetOnlyOnce(true);
    Banner.SetScrollPixels(200); // beyond S + E: the first tick ends the pass
    App.AdvanceTime(1000);
    // A second leaves time for about ten ticks, so a count of one shows that the timer really
    // stopped.
    EXPECT_EQ(Ticks, 1);
    EXPECT_FALSE(Banner.Enabled());
}

} // namespace
