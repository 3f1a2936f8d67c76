/*
 * Reads a form with one banner from layout text, shows it in a headless application and takes two
 * screenshots a known number of ticks apart. The second must equal the first shifted along the
 * scroll axis, which tests layout reading, timer, text drawing and painting together. OnScroll
 * counts the ticks, and simulated time is advanced until the wanted count is reached, so the test
 * waits on ticks and not on a computed duration. The component classes are registered before the
 * layout that names them is read.
 */
#include "banner/Banner.h"
#include "banner/BannerClasses.h"
#include "platform/testing/HeadlessApplication.h"
#include "tests/support/CaseName.h"

#include "platform/draw/Bitmap.h"
#include "platform/forms/Form.h"
#include "platform/forms/StandardClasses.h"
#include "platform/layout/LayoutReader.h"
#include "platform/testing/PixelGrid.h"

#include <gtest/gtest.h>

#include <string>

using namespace vork;

namespace {

struct TScreenCase {
    char const* Name;
    TScrollDirection Direction;
    bool NoGap;
    int TicksBefore; // ticks before the first screenshot
    // Sets the shift to compare, at 4 pixels a tick: 5 ticks give 20 pixels along the 120-pixel
    // width, 2 ticks give 8 along the 40-pixel height.
    int TicksBetween;
};

void PrintTo(TScreenCase const& c, std::ostream* out) { *out << c.Name; }

// Uses the enumerator's value as an index, so the name list must be in the order of the
// enumeration.
std::string DirectionName(TScrollDirection direction) { return EnumNames(direction)[static_cast<int>(direction)]; }

// A window holding one banner at (20, 10), 120 x 40, scrolling "Vork" in a black 16-pixel font on
// the window's colour, 4 pixels every 100 ms.
std::string Layout(TScreenCase const& c)
{
    // ScrollPixels is not set here, so the step of 4 that the test reckons with is the banner's
    // own default. NoGap is written just for the seamless cases.
    return "object Form1: TForm\n"
           "  Left = 0\n"
           "  Top = 0\n"
           "  ClientWidth = 160\n"
           "  ClientHeight = 60\n"
           "  Color = clBtnFace\n"
           "  object Banner1: TBanner\n"
           "    Left = 20\n"
           "    Top = 10\n"
           "    Width = 120\n"
           "    Height = 40\n"
        + std::string(c.NoGap ? "    NoGap = True\n" : "") + "    ScrollDirection = " + DirectionName(c.Direction)
        + "\n"
          "    ScrollInterval = 100\n"
          "    ScrollText = 'Vork'\n"
          "    Font.Color = clBlack\n"
          "    Font.Height = -16\n"
          "    Font.Name = 'Liberation Sans'\n"
          "    Font.Style = []\n"
          "    ParentFont = False\n"
          "  end\n"
          "end\n";
}

// The banner's part of a presented frame.
struct TBannerShot {
    TSurface Frame;
    // Taken along with the frame, so that At can be given coordinates counted from the banner's
    // top left corner.
    TRect Place;
    [[nodiscard]] TColor At(int x, int y) const { return ColorAt(Frame, Place.Left + x, Place.Top + y); }
};

class BannerOnScreen : public testing::TestWithParam<TScreenCase> { };

TEST_P(BannerOnScreen, ATextPlacedByALayoutMovesByTheTickedPixels)
{
    auto const& c = GetParam();
    THeadlessApplication app;
    RegisterStandardClasses();
    RegisterBannerClasses();
    TForm form(nullptr);
    ReadLayoutInto(Layout(c), form, "TForm");
    auto* banner = dynamic_cast<TBanner*>(form.FindComponent("Banner1"));
    ASSERT_NE(banner, nullptr);
    // Checked with ASSERT because a disabled banner does not tick, and the waiting loop below
    // would then never end.
    ASSERT_TRUE(banner->Enabled());
    int ticks = 0;
    banner->OnScroll = TNotifyEvent([&](TObject*) { ++ticks; });
    app.Show(form);

    auto runTicks = [&](int count) {
        int const target = ticks + count;
        // Each step is half the scroll interval of 100 ms, so the loop can stop right after the
        // tick it waits for instead of running past it.
        while (ticks < target)
            app.AdvanceTime(50);
    };
    runTicks(c.TicksBefore);
    Word const firstPosition = banner->Position();
    TBannerShot first { app.Screenshot(form), banner->BoundsRect() };
    runTicks(c.TicksBetween);
    TBannerShot second { app.Screenshot(form), banner->BoundsRect() };

    // Within one pass (gapped) or within the band (seamless) the offset grew by 4 per tick.
    int const moved = 4 * c.TicksBetween;
    // A seamless offset may have wrapped at the image length between the two shots, so its
    // difference need not equal moved; for those cases the pixels alone decide.
    if (!c.NoGap) {
        EXPECT_EQ(banner->Position(), firstPosition + moved);
    }

    // Everything that was on screen and is still inside moved by exactly that much along the axis.
    int const width = banner->Width();
    int const height = banner->Height();
    // Resolved to plain RGB, because the colour may be a symbolic one such as clBtnFace while the
    // screenshot holds real pixel values.
    TColor const plain = ColorToRGB(banner->Color());
    int textPixels = 0;
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Walks over the second shot and works back to where each pixel was in the first.
            // Right to left with moved = 20, column 10 must show what column 30 showed.
            int fromX = x;
            int fromY = y;
            switch (c.Direction) {
            case sdRightToLeft:
                fromX = x + moved;
                break;
            case sdLeftToRight:
                fromX = x - moved;
                break;
            case sdTopToBottom:
                fromY = y - moved;
                break;
            case sdBottomToTop:
                fromY = y + moved;
                break;
            }
            // What scrolled in from outside has no counterpart in the first shot. In the same
            // example column 100 would come from 120, just past the last column, 119.
            if (fromX < 0 || fromX >= width || fromY < 0 || fromY >= height)
                continue;
            TColor const before = first.At(fromX, fromY);
            if (before != plain)
                ++textPixels;
            // The counter goes up for mismatches alone, so the first five are described while the
            // total still reaches the check below.
            if (second.At(x, y) != before && wrong++ < 5)
                ADD_FAILURE() << "(" << x << ", " << y << ") shows " << std::hex << second.At(x, y) << ", was "
                              << before << " at (" << std::dec << fromX << ", " << fromY << ")";
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(textPixels, 20) << "the text must be in view for the comparison to mean anything";

    // Nothing of the banner shows outside its rectangle.
    for (int x = 0; x < 160; ++x) {
        // The banner covers rows 10 to 49, so rows 9 and 50 are its direct neighbours above and
        // below.
        EXPECT_EQ(ColorAt(second.Frame, x, 9), ColorToRGB(clBtnFace));
        EXPECT_EQ(ColorAt(second.Frame, x, 50), ColorToRGB(clBtnFace));
    }
}

// The text is about 36 x 19 pixels; the tick counts keep it in view in both screenshots.
INSTANTIATE_TEST_SUITE_P(Banner, BannerOnScreen,
    testing::Values(TScreenCase { "gapRightToLeft", sdRightToLeft, false, 12, 5 },
        TScreenCase { "gapLeftToRight", sdLeftToRight, false, 12, 5 },
        TScreenCase { "gapTopToBottom", sdTopToBottom, false, 6, 2 },
        TScreenCase { "gapBottomToTop", sdBottomToTop, false, 6, 2 },
        TScreenCase { "seamlessRightToLeft", sdRightToLeft, true, 7, 5 },
        TScreenCase { "seamlessLeftToRight", sdLeftToRight, true, 7, 5 },
        TScreenCase { "seamlessTopToBottom", sdTopToBottom, true, 3, 2 },
        TScreenCase { "seamlessBottomToTop", sdBottomToTop, true, 3, 2 }),
    NameOfCase);

} // namespace
