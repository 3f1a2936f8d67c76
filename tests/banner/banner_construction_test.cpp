/*
 * Checks the state a banner has straight after construction, who owns it and its timer, and what
 * its plain setters store. Each test builds its own banner, so no state passes from one to
 * another. Writing a scroll text is how the tests get a running banner, because AutoEnable starts
 * as True. The interval cases go through a parameterised fixture that writes one value and
 * compares it with what the property reads back.
 */
#include "banner/Banner.h"
#include "tests/banner/EventLog.h"

#include "platform/core/Exception.h"
#include "platform/core/Strings.h"
#include "platform/draw/Bitmap.h"
#include "platform/timers/Timer.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace vork;

namespace {

TEST(BannerConstruction, ANewBannerIsADisabledOpaqueSquareWithAnEmptyImage)
{
    TBanner banner(nullptr);
    EXPECT_EQ(banner.Width(), 100);
    EXPECT_EQ(banner.Height(), 100);
    EXPECT_TRUE(banner.ControlStyle().Contains(csOpaque));
    EXPECT_FALSE(banner.Enabled());
    ASSERT_NE(banner.Bitmap(), nullptr);
    EXPECT_EQ(banner.Bitmap()->Width(), 0);
    EXPECT_EQ(banner.Bitmap()->Height(), 0);
    EXPECT_EQ(banner.Lines().Count(), 0);
    EXPECT_EQ(banner.ScrollText(), "");
    EXPECT_EQ(banner.Position(), 0);
}

TEST(BannerConstruction, PropertiesStartAtTheirDeclaredDefaults)
{
    TBanner banner(nullptr);
    EXPECT_TRUE(banner.AutoEnable());
    EXPECT_EQ(banner.LinesAlign(), taCenter);
    EXPECT_FALSE(banner.NoGap());
    EXPECT_FALSE(banner.OnlyOnce());
    EXPECT_EQ(banner.ScrollDirection(), sdRightToLeft);
    EXPECT_EQ(banner.ScrollInterval(), 200);
    EXPECT_EQ(banner.ScrollPixels(), 4);
    EXPECT_TRUE(banner.ParentColor());
    EXPECT_TRUE(banner.ParentFont());
    EXPECT_TRUE(banner.Visible());
    EXPECT_FALSE(banner.OnScroll.Assigned());
    EXPECT_FALSE(banner.OnEnable.Assigned());
    EXPECT_FALSE(banner.OnDisable.Assigned());
}

TEST(BannerConstruction, TheBannersEnabledIsNotTheControlsInputState)
{
    TBanner banner(nullptr);
    banner.SetScrollText("x");
    ASSERT_TRUE(banner.Enabled());
    banner.SetEnabled(false);
    // The qualified call reaches the control's own input state, which the banner's Enabled hides.
    // Stopping the scrolling must not stop the control from taking input.
    EXPECT_TRUE(banner.TControl::Enabled());
}

TEST(BannerConstruction, ItsTimerIsOneOfItsComponents)
{
    TBanner banner(nullptr);
    ASSERT_EQ(banner.ComponentCount(), 1);
    EXPECT_NE(dynamic_cast<TTimer*>(banner.Components()[0]), nullptr);
}

TEST(BannerConstruction, AnOwnerDestroysItsBannerAndTheBannerItsTimer)
{
    auto owner = std::make_unique<TComponent>(nullptr);
    // Created with new and not deleted here, because the owner frees its components; a delete in
    // the test would destroy the banner twice.
    auto* banner = new TBanner(owner.get());
    banner->SetScrollText("scrolling");
    ASSERT_TRUE(banner->Enabled());
    EXPECT_EQ(owner->ComponentCount(), 1);
    owner.reset(); // must neither leak nor free the timer twice (the sanitizer build checks)
}

struct TIntervalCase {
    Word Written;
    Word Read;
};

void PrintTo(TIntervalCase const& c, std::ostream* out) { *out << "interval " << c.Written; }

class BannerScrollInterval : public testing::TestWithParam<TIntervalCase> { };

TEST_P(BannerScrollInterval, ReadsTheIntervalBackFromTheTimerAndLeavesEnabledAlone)
{
    TBanner banner(nullptr);
    // The text starts the banner before the interval is written, so the last check shows that even
    // an interval of 0 leaves it enabled.
    banner.SetScrollText("x");
    banner.SetScrollInterval(GetParam().Written);
    EXPECT_EQ(banner.ScrollInterval(), GetParam().Read);
    EXPECT_TRUE(banner.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Banner, BannerScrollInterval,
    testing::Values(TIntervalCase { 100, 100 }, TIntervalCase { 0, 0 }, TIntervalCase { 65535, 65535 }), PrintedCase);

TEST(BannerProperties, PlainValuesAreJustStored)
{
    TBanner banner(nullptr);
    TEventLog log;
    log.Attach(banner);
    banner.SetAutoEnable(false);
    banner.SetNoGap(true);
    banner.SetOnlyOnce(true);
    banner.SetScrollPixels(9);
    EXPECT_FALSE(banner.AutoEnable());
    EXPECT_TRUE(banner.NoGap());
    EXPECT_TRUE(banner.OnlyOnce());
    EXPECT_EQ(banner.ScrollPixels(), 9);
    // The banner has nothing to show, so a setter that tried to enable it would throw; one that
    // rebuilt the image would leave an OnDisable in the log.
    EXPECT_TRUE(log.Events.empty());
    EXPECT_FALSE(banner.Enabled());
}

} // namespace
