// The running intro's starfield, seen through screenshots of the real program in a private X server.

#include "platform/testing/PixelGrid.h"
#include "tests/support/XServer.h"

#include "platform/draw/Color.h"

#include <gtest/gtest.h>

#include <thread>

using namespace vork;

using namespace std::chrono_literals;

namespace {

constexpr char const* MainWindowName = "^VoRk Tide Haulers$";
// LightSpeed1 in the main window's client area.
constexpr TRect FieldRect { 112, 80, 312, 240 };

int Channel(TColor color, int shift) { return static_cast<int>((color >> shift) & 0xFF); }

// Every channel of a star's colour is at least the brightness base, 96.
bool MayBeStar(TColor color) { return Channel(color, 16) >= 96 && Channel(color, 8) >= 96 && Channel(color, 0) >= 96; }

struct TFieldCensus {
    int Black { 0 };
    int Star { 0 };
    int Coloured { 0 }; // star pixels whose channels differ
    int Other { 0 };    // neither black nor a possible star colour
};

TFieldCensus Census(TSurface const& shot)
{
    TFieldCensus census;
    for (int y = FieldRect.Top; y < FieldRect.Bottom; ++y) {
        for (int x = FieldRect.Left; x < FieldRect.Right; ++x) {
            TColor const color = ColorAt(shot, x, y);
            int const blue = Channel(color, 16);
            int const green = Channel(color, 8);
            int const red = Channel(color, 0);
            if (color == clBlack) {
                ++census.Black;
            } else if (MayBeStar(color)) {
                ++census.Star;
                census.Coloured += blue != green || green != red;
            } else {
                ++census.Other;
            }
        }
    }
    return census;
}

// The pixels between the starfield and the lowered frame around it (Bevel1 at 104, 72, 217 x 177,
// whose lines take its two outer pixels on each side).
constexpr TRect Margin { 106, 74, 319, 247 };

// No streak shows in the margin: every pixel there is the window's face colour or a colour no star
// can have (the big letters beside the frame may reach over it, in teal or black, with a substitute
// font), and nothing there changes while the stars move.
bool MarginHoldsNoStreak(TSurface const& before, TSurface const& after)
{
    TColor const face = ColorToRGB(clBtnFace);
    for (int y = Margin.Top; y < Margin.Bottom; ++y) {
        for (int x = Margin.Left; x < Margin.Right; ++x) {
            if (FieldRect.Contains({ x, y }))
                continue;
            TColor const color = ColorAt(before, x, y);
            if ((color != face && MayBeStar(color)) || before.PixelAt(x, y) != after.PixelAt(x, y))
                return false;
        }
    }
    return true;
}

bool FieldChanged(TSurface const& before, TSurface const& after)
{
    for (int y = FieldRect.Top; y < FieldRect.Bottom; ++y) {
        for (int x = FieldRect.Left; x < FieldRect.Right; ++x) {
            if (before.PixelAt(x, y) != after.PixelAt(x, y))
                return true;
        }
    }
    return false;
}

} // namespace

TEST(IntroStarfield, BlackFrameWithMovingColouredStreaksInsideItsRectangle)
{
    SKIP_WITHOUT_XVFB();
    TXServer server({ .WindowManager = true });
    server.Start(VORK_INTRO_PATH);
    auto const window = server.FindWindow(MainWindowName);
    ASSERT_TRUE(window) << "the main window did not appear";
    // Let the window manager place it and the starfield run a good number of steps.
    std::this_thread::sleep_for(1000ms);

    TSurface const before = server.Screenshot(*window);
    std::this_thread::sleep_for(300ms);
    TSurface const after = server.Screenshot(*window);
    ASSERT_EQ(before.Width(), 432);
    ASSERT_EQ(before.Height(), 345);

    for (TSurface const* shot : { &before, &after }) {
        TFieldCensus const census = Census(*shot);
        int const area = FieldRect.Width() * FieldRect.Height();
        EXPECT_GT(census.Black, area * 8 / 10) << "the frame is mostly black";
        EXPECT_GT(census.Star, 20) << "streaks are drawn";
        EXPECT_GT(census.Coloured, 0) << "some streaks are coloured";
        EXPECT_EQ(census.Other, 0) << "every pixel is black or a star colour";
    }
    EXPECT_TRUE(MarginHoldsNoStreak(before, after)) << "nothing is drawn outside the starfield";
    EXPECT_TRUE(FieldChanged(before, after)) << "the streaks move";
}
