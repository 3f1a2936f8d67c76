/*
 * Checks how a change of scroll direction converts the current offset, with a picture, without an
 * image and while loading. A reversal on the same axis turns P into S + E - P, where S is the
 * image's length and E the control's, so the picture stays where it is. A change of axis sets P to
 * the image's length on the new axis.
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

struct TDirectionCase {
    char const* Name;
    TScrollDirection From;
    Word Position;
    TScrollDirection To;
    Word Expected;
};

void PrintTo(TDirectionCase const& c, std::ostream* out) { *out << c.Name; }

class BannerDirection : public testing::TestWithParam<TDirectionCase> { };

// Control 100 x 20, picture 60 x 15.
TEST_P(BannerDirection, ConvertsTheOffsetAndStoresTheDirection)
{
    auto const& c = GetParam();
    TEventLog log;
    TRepaintRecordingBanner banner(log);
    banner.SetBounds(0, 0, 100, 20);
    auto picture = PlainPicture(60, 15);
    banner.SetBitmap(picture.get());
    // The starting direction has to be set before the offset, because setting it converts whatever
    // offset the banner has.
    banner.SetScrollDirection(c.From);
    TBannerTestAccess::SetPosition(banner, c.Position);
    // Drops whatever the preparation recorded, so that the log holds the effects of the tested
    // change alone.
    log.Events.clear();

    banner.SetScrollDirection(c.To);

    EXPECT_EQ(banner.Position(), c.Expected) << c.Name;
    EXPECT_EQ(banner.ScrollDirection(), c.To);
    EXPECT_TRUE(log.Events.empty()) << "a direction change repaints nothing";
}

// The horizontal reversal gives 60 + 100 - 30 = 130 and the vertical one 15 + 20 - 10 = 25. The
// two changes of axis give the picture's height 15 and its width 60, whatever the offset was.
INSTANTIATE_TEST_SUITE_P(Banner, BannerDirection,
    testing::Values(TDirectionCase { "reversal", sdRightToLeft, 30, sdLeftToRight, 130 },
        TDirectionCase { "vertical reversal", sdBottomToTop, 10, sdTopToBottom, 25 },
        TDirectionCase { "to the vertical axis", sdRightToLeft, 30, sdBottomToTop, 15 },
        TDirectionCase { "to the horizontal axis", sdTopToBottom, 7, sdRightToLeft, 60 },
        TDirectionCase { "the same value", sdLeftToRight, 42, sdLeftToRight, 42 }),
    NameOfCase);

TEST(BannerDirection, WithoutAnImageTheImageLengthCountsAsZero)
{
    TBanner banner(nullptr);
    banner.SetBounds(0, 0, 100, 20);
    banner.SetScrollText("text");
    // Disabling drops the image generated from the text, which leaves the banner with no bitmap at
    // all.
    banner.SetEnabled(false);
    ASSERT_EQ(banner.Bitmap(), nullptr);

    TBannerTestAccess::SetPosition(banner, 30);
    banner.SetScrollDirection(sdLeftToRight);
    EXPECT_EQ(banner.Position(), 70); // E - P
    banner.SetScrollDirection(sdTopToBottom);
    EXPECT_EQ(banner.Position(), 0);
}

TEST(BannerDirection, ConvertsAlsoWhileLoading)
{
    TBanner banner(nullptr);
    // The flag stays set throughout, so both conversions happen before any after-load step.
    banner.SetComponentStateFlag(csLoading, true);
    banner.SetBounds(0, 0, 401, 49);
    banner.SetScrollDirection(sdLeftToRight);
    EXPECT_EQ(banner.Position(), 401); // the new banner's empty image: S = 0, P becomes E
    banner.SetScrollDirection(sdBottomToTop);
    EXPECT_EQ(banner.Position(), 0);
}

} // namespace
