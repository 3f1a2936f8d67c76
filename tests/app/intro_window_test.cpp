// The intro as a person meets it: the real program in a private X server, looked at through
// screenshots and driven with real input.

#include "platform/testing/PixelGrid.h"
#include "tests/support/CaseName.h"
#include "tests/support/IntroMotion.h"
#include "tests/support/IntroWaysOut.h"
#include "tests/support/XServer.h"

#include "platform/draw/Color.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

using namespace vork;

using namespace std::chrono_literals;

namespace {

constexpr char const* MainWindowName = "^VoRk Tide Haulers$";
constexpr char const* NoticeBoxName = "TBanner component";

// A running intro and the server it runs on.
class IntroWindow : public testing::Test {
protected:
    void Launch(std::vector<std::string> const& arguments = {}, bool windowManager = true)
    {
        FServer.emplace(TXServerOptions { .WindowManager = windowManager });
        FIntro = &FServer->Start(VORK_INTRO_PATH, arguments);
    }
    // `resources`: the X resources the desktop would have loaded (xrdb), put on the root window first.
    void LaunchOn(TXServerOptions const& options, std::map<std::string, std::string> const& environment,
        std::string const& resources = {})
    {
        FServer.emplace(options);
        if (!resources.empty())
            FServer->RunTool(
                "xprop", { "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER", resources });
        FIntro = &FServer->Start(VORK_INTRO_PATH, {}, environment);
    }
    TXWindowId WaitForMainWindow()
    {
        auto window = FServer->FindWindow(MainWindowName);
        if (!window)
            throw std::runtime_error("the main window did not appear");
        // Give the window manager time to map and place it, and the first frames time to land.
        std::this_thread::sleep_for(700ms);
        return *window;
    }
    // A client point in screen coordinates.
    TPoint Screen(TXWindowId window, int x, int y) const
    {
        TRect const client = FServer->ClientRect(window);
        return { client.Left + x, client.Top + y };
    }
    std::optional<int> ExitStatusWithin(std::chrono::milliseconds timeout) { return FIntro->WaitForExit(timeout); }

    std::optional<TXServer> FServer;
    TChildProcess* FIntro { nullptr };
};

} // namespace

TEST_F(IntroWindow, ShowsPanelsBevelsLettersAndTexts)
{
    SKIP_WITHOUT_XVFB();
    Launch();
    TXWindowId const window = WaitForMainWindow();
    TSurface const shot = FServer->Screenshot(window);
    ASSERT_EQ(shot.Width(), 432);
    ASSERT_EQ(shot.Height(), 345);

    // Title panel (0, 0, 432, 65) and bottom panel (0, 287, 432, 345): raised one-pixel frames.
    EXPECT_EQ(ColorAt(shot, 200, 0), clWhite);
    EXPECT_EQ(ColorAt(shot, 0, 30), clWhite);
    EXPECT_EQ(ColorAt(shot, 200, 64), clGray);
    EXPECT_EQ(ColorAt(shot, 431, 30), clGray);
    EXPECT_EQ(ColorAt(shot, 250, 287), clWhite);
    EXPECT_EQ(ColorAt(shot, 250, 344), clGray);
    EXPECT_EQ(ColorAt(shot, 250, 300), clSilver);

    // Bevel2 and Bevel3 raised, Bevel1 lowered (points clear of the letters).
    EXPECT_EQ(ColorAt(shot, 0, 100), clWhite);
    EXPECT_EQ(ColorAt(shot, 96, 100), clGray);
    EXPECT_EQ(ColorAt(shot, 104, 150), clGray);
    EXPECT_EQ(ColorAt(shot, 320, 150), clWhite);
    EXPECT_EQ(ColorAt(shot, 200, 72), clGray);
    EXPECT_EQ(ColorAt(shot, 200, 248), clWhite);
    EXPECT_EQ(ColorAt(shot, 328, 230), clWhite);
    EXPECT_EQ(ColorAt(shot, 424, 100), clGray);

    // The big letters, each in its colour inside its label's rectangle (below the title panel).
    EXPECT_GT(CountColor(shot, { 8, 65, 56, 158 }, clBlack), 200) << "V";
    EXPECT_GT(CountColor(shot, { 16, 112, 88, 214 }, clGray), 200) << "T";
    EXPECT_GT(CountColor(shot, { 48, 168, 96, 256 }, clTeal), 200) << "H";
    EXPECT_GT(CountColor(shot, { 336, 65, 400, 191 }, clBlack), 200) << "9";
    EXPECT_GT(CountColor(shot, { 352, 120, 417, 241 }, clGray), 200) << "7";
    // "H" keeps left of Bevel1's ring.
    EXPECT_EQ(CountColor(shot, { 104, 72, 432, 287 }, clTeal), 0) << "H over Bevel1";

    // The credit in maroon and the greeting line in black on the bottom panel.
    EXPECT_GT(CountColor(shot, { 8, 288, 183, 325 }, clMaroon), 100) << "by [VoRk]";
    EXPECT_GT(CountColor(shot, { 16, 319, 155, 332 }, clBlack), 60) << "greeting line";

    // The Exit button's face and its caption.
    EXPECT_EQ(ColorAt(shot, 345 + 5, 287 + 8 + 5), clSilver);
    EXPECT_GT(CountColor(shot, { 344, 295, 419, 336 }, clBlack), 20) << "Exit caption";
}

TEST_F(IntroWindow, BothBannersMove)
{
    SKIP_WITHOUT_XVFB();
    Launch();
    TXWindowId const window = WaitForMainWindow();
    // The sentence enters from the right: let it fill part of the line first.
    std::this_thread::sleep_for(1500ms);
    ExpectBothBannersMoveByTheirSteps(*FServer, window);
}

TEST_F(IntroWindow, MaximisedKeepsThePanelsOnTheEdgesAndRepaintsEverything)
{
    SKIP_WITHOUT_XVFB();
    Launch();
    TXWindowId const window = WaitForMainWindow();
    FServer->RunTool("wmctrl", { "-i", "-r", std::to_string(window), "-b", "add,maximized_vert,maximized_horz" });
    std::this_thread::sleep_for(1000ms);

    TSurface const shot = FServer->Screenshot(window);
    int const w = shot.Width();
    int const h = shot.Height();
    ASSERT_GT(w, 432);
    ASSERT_GT(h, 345);
    // The title panel spans the new width at the top, the bottom panel at the bottom.
    EXPECT_EQ(ColorAt(shot, w / 2, 0), clWhite);
    EXPECT_EQ(ColorAt(shot, w - 1, 30), clGray) << "the title panel's right edge";
    EXPECT_EQ(ColorAt(shot, w / 2, 64), clGray);
    EXPECT_EQ(ColorAt(shot, w / 2, h - 58), clWhite) << "the bottom panel's top edge";
    EXPECT_EQ(ColorAt(shot, w - 1, h - 30), clGray) << "the bottom panel's right edge";
    EXPECT_EQ(ColorAt(shot, w / 2, h - 1), clGray);
    // The area the window gained shows the window's face, and the frames are painted where they were.
    EXPECT_EQ(ColorAt(shot, w - 5, h / 2), clSilver);
    EXPECT_EQ(ColorAt(shot, 0, 100), clWhite);
    EXPECT_EQ(ColorAt(shot, 104, 150), clGray);
    EXPECT_GT(CountColor(shot, { 336, 65, 400, 191 }, clBlack), 200) << "9";
}

// Minimised, the window shows nothing (the server keeps no copy of it); restored, it must show all
// of itself again, with the banners where the time that passed meanwhile has taken them.
TEST_F(IntroWindow, MinimisedAndRestoredIsRepaintedWithTheAnimationAtItsPlaceInTime)
{
    SKIP_WITHOUT_XVFB();
    Launch();
    TXWindowId const window = WaitForMainWindow();
    auto const shownAt = std::chrono::steady_clock::now();
    TSurface const shown = FServer->Screenshot(window);

    FServer->RunTool("xdotool", { "windowminimize", std::to_string(window) });
    ASSERT_TRUE(FServer->WaitForWindowGone(MainWindowName));
    std::this_thread::sleep_for(1500ms);
    FServer->RunTool("xdotool", { "windowactivate", std::to_string(window) });
    ASSERT_TRUE(FServer->FindWindow(MainWindowName));
    std::this_thread::sleep_for(400ms);
    auto const restoredAt = std::chrono::steady_clock::now();
    TSurface const restored = FServer->Screenshot(window);
    ASSERT_EQ(restored.Bounds(), shown.Bounds());

    // Everything that does not move is exactly as it was: panels, bevels, letters, the credit, Exit.
    TRect const animated[] = { Bounds(112, 80, 200, 160), Bounds(8, 256, 417, 25), Bounds(16, 8, 401, 49) };
    int differing = 0;
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) {
            bool const moves = std::any_of(std::begin(animated), std::end(animated), [&](TRect const& r) {
                return r.Contains({ x, y });
            });
            differing += !moves && shown.PixelAt(x, y) != restored.PixelAt(x, y);
        }
    }
    EXPECT_EQ(differing, 0) << "pixels outside the animated areas that were not repainted as they were";
    EXPECT_GT(CountColor(restored, Bounds(112, 80, 200, 160), clBlack), 200 * 160 * 8 / 10)
        << "the starfield is black again, its stars reappearing as they move";

    // The sentence went on scrolling while no one saw it: 6 pixels per 100 ms tick of the time between
    // the two pictures (give or take the moments the pictures took).
    double const seconds = std::chrono::duration<double>(restoredAt - shownAt).count();
    auto const moved = PictureShift(shown, restored, Bounds(8, 256, 417, 25), false, 416);
    ASSERT_TRUE(moved) << "the sentence is not the same picture moved on";
    EXPECT_NEAR(*moved, 60.0 * seconds, 24.0) << "after " << seconds << " s";
}

struct TDenseScreen {
    char const* Name;
    std::map<std::string, std::string> Environment;
    std::string Resources;
};

void PrintTo(TDenseScreen const& screen, std::ostream* out) { *out << screen.Name; }

class IntroAtScaleTwo : public IntroWindow, public testing::WithParamInterface<TDenseScreen> { };

// On a dense screen the window is twice as large, at twice the designed position, every pixel a
// 2 x 2 block, and the controls answer where they are seen.
TEST_P(IntroAtScaleTwo, EveryPixelIsATwoByTwoBlockAndExitAnswersAtItsScaledPlace)
{
    SKIP_WITHOUT_XVFB();
    LaunchOn({ .WindowManager = false, .ScreenWidth = 1600, .ScreenHeight = 1200 }, GetParam().Environment,
        GetParam().Resources);
    TXWindowId const window = WaitForMainWindow();
    EXPECT_EQ(FServer->ClientRect(window), Bounds(426, 260, 864, 690));
    TSurface const shot = FServer->Screenshot(window);
    ASSERT_EQ(shot.Bounds(), Rect(0, 0, 864, 690));
    int broken = 0;
    for (int y = 0; y < shot.Height(); y += 2) {
        for (int x = 0; x < shot.Width(); x += 2) {
            TPixel const pixel = shot.PixelAt(x, y);
            broken += shot.PixelAt(x + 1, y) != pixel || shot.PixelAt(x, y + 1) != pixel
                || shot.PixelAt(x + 1, y + 1) != pixel;
        }
    }
    EXPECT_EQ(broken, 0) << "2 x 2 blocks whose pixels differ";
    EXPECT_EQ(ColorAt(shot, 2 * 104, 2 * 150), clGray) << "Bevel1's left line, doubled";
    EXPECT_GT(CountColor(shot, { 2 * 336, 2 * 65, 2 * 400, 2 * 191 }, clBlack), 4 * 200) << "9";

    TPoint const exit = Screen(window, 2 * (344 + 37), 2 * (287 + 8 + 20));
    FServer->ClickAt(exit.X, exit.Y);
    auto const status = ExitStatusWithin(2s);
    ASSERT_TRUE(status) << "still running after Exit was clicked";
    EXPECT_EQ(*status, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, IntroAtScaleTwo,
    testing::Values(TDenseScreen { "VorkScaleTwo", { { "VORK_SCALE", "2" } }, "" },
        // The desktop's 192 dots per inch.
        TDenseScreen { "XftDpi192", {}, "Xft.dpi:\t192\n" },
        // VORK_SCALE wins over the desktop's 288 (which would be 3).
        TDenseScreen { "VorkScaleWinsOverXftDpi", { { "VORK_SCALE", "2" } }, "Xft.dpi:\t288\n" }),
    [](auto const& info) { return std::string(info.param.Name); });

// When the X server goes away under it, the program ends at once with status 1; it does not hang
// or spin in its clean-up talking to the dead connection.
TEST_F(IntroWindow, EndsWithStatusOneWhenTheServerGoesAway)
{
    SKIP_WITHOUT_XVFB();
    Launch({}, false);
    WaitForMainWindow();
    ASSERT_EQ(kill(FServer->ServerPid(), SIGKILL), 0);
    auto const status = ExitStatusWithin(3s);
    ASSERT_TRUE(status) << "still running 3 s after its server went away";
    EXPECT_EQ(*status, 1);
}

class IntroEnds : public IntroWindow, public testing::WithParamInterface<TWayOut> { };

TEST_P(IntroEnds, WithStatusZero)
{
    SKIP_WITHOUT_XVFB();
    Launch();
    TXWindowId const window = WaitForMainWindow();
    GetParam().Do(*FServer, window, Screen(window, 344 + 37, 287 + 8 + 20));
    auto const status = ExitStatusWithin(1s);
    ASSERT_TRUE(status) << "still running a second after: " << GetParam().Name;
    EXPECT_EQ(*status, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, IntroEnds, testing::ValuesIn(IntroWaysOut()), NameOfCase);

TEST_F(IntroWindow, QZShowsTheNoticeBeforeTheMainWindow)
{
    SKIP_WITHOUT_XVFB();
    Launch({ "QZ" });
    auto const box = FServer->FindWindow(NoticeBoxName);
    ASSERT_TRUE(box) << "no notice box";
    EXPECT_FALSE(FServer->FindWindow(MainWindowName, 1000ms)) << "the main window came before the box was closed";
    FServer->FocusWindow(*box);
    FServer->PressKeys("Return");
    EXPECT_TRUE(FServer->WaitForWindowGone(NoticeBoxName));
    EXPECT_TRUE(FServer->FindWindow(MainWindowName)) << "no main window after the box";
}

TEST_F(IntroWindow, ShiftCtrlDoubleClickOnTheSentenceShowsTheNotice)
{
    SKIP_WITHOUT_XVFB();
    Launch();
    TXWindowId const window = WaitForMainWindow();
    TPoint const sentence = Screen(window, 200, 268);

    FServer->ClickAt(sentence.X, sentence.Y, 1, 2);
    EXPECT_FALSE(FServer->FindWindow(NoticeBoxName, 1500ms)) << "a plain double-click showed the box";

    FServer->MoveMouse(sentence.X, sentence.Y);
    FServer->HoldKeys("shift+ctrl");
    FServer->Click(1, 2);
    FServer->ReleaseKeys("shift+ctrl");
    EXPECT_TRUE(FServer->FindWindow(NoticeBoxName, 5000ms)) << "Shift+Ctrl double-click showed no box";
}

// The notice belongs to the left button's double-click: with the right or the middle button the same
// gesture shows nothing, and the left one still shows the box afterwards.
TEST_F(IntroWindow, ShiftCtrlRightOrMiddleDoubleClickShowsNothing)
{
    SKIP_WITHOUT_XVFB();
    Launch();
    TXWindowId const window = WaitForMainWindow();
    TPoint const sentence = Screen(window, 200, 268);
    FServer->MoveMouse(sentence.X, sentence.Y);

    for (int const button : { 3, 2 }) {
        FServer->HoldKeys("shift+ctrl");
        FServer->Click(button, 2);
        FServer->ReleaseKeys("shift+ctrl");
        EXPECT_FALSE(FServer->FindWindow(NoticeBoxName, 1500ms)) << "button " << button << " showed the box";
    }
    EXPECT_FALSE(ExitStatusWithin(0ms)) << "the intro ended";

    FServer->HoldKeys("shift+ctrl");
    FServer->Click(1, 2);
    FServer->ReleaseKeys("shift+ctrl");
    EXPECT_TRUE(FServer->FindWindow(NoticeBoxName, 5000ms))
        << "the left button's Shift+Ctrl double-click showed no box";
}
