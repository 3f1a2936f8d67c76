// The Windows program as a person meets it: vork-intro.exe under wine, in a private X server with a
// window manager, looked at through screenshots and driven with real input.

#include "tests/support/IntroMotion.h"
#include "tests/support/IntroWaysOut.h"
#include "tests/support/PngImage.h"
#include "tests/support/XServer.h"

#include "platform/draw/Color.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <unistd.h>

using namespace vork;

using namespace std::chrono_literals;

namespace {

// Runs the Windows build through tools/wine-run inside a private X server and judges it from
// outside: by window titles, client rectangles, pixels and exit status. A test first checks for
// Xvfb, then calls Launch(), leaves if that skipped, and waits for the main window before it
// measures or sends input; the QZ test waits for the notice box instead. Movement is shown by
// comparing two screenshots taken a moment apart, and fixed parts by single pixels at designed
// client coordinates.
constexpr char const* MainWindowName = "^VoRk Tide Haulers$";
constexpr char const* NoticeBoxName = "TBanner component";

// Client rectangles of the main window's animated controls.
constexpr TRect Starfield { 112, 80, 312, 240 };

TColor At(TSurface const& shot, int x, int y) { return RGBFromPixel(shot.PixelAt(x, y)); }

// What a starfield frame holds: black, streak pixels, and how many of those have a colour (not grey).
struct TStarfieldPixels {
    int Black { 0 };
    int Streak { 0 };
    int Coloured { 0 };
};

// Puts each pixel of `rect` in either Black or Streak, so the two add up to its area; Coloured
// counts a part of Streak. The rectangle is not clipped, so it must lie inside the shot.
TStarfieldPixels CountStarfield(TSurface const& shot, TRect const& rect)
{
    TStarfieldPixels count;
    for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left; x < rect.Right; ++x) {
            TPixel const pixel = shot.PixelAt(x, y);
            auto const r = static_cast<int>((pixel >> 16) & 0xFF);
            auto const g = static_cast<int>((pixel >> 8) & 0xFF);
            auto const b = static_cast<int>(pixel & 0xFF);
            if (pixel == 0) {
                ++count.Black;
                continue;
            }
            ++count.Streak;
            // Grey means three equal channels: 0x808080 adds 0, while 0xFF0000 adds 1 because r
            // differs from g.
            count.Coloured += r != g || g != b;
        }
    return count;
}

// Pixels of `rect` that differ between two screenshots.
int ChangedPixels(TSurface const& before, TSurface const& after, TRect const& rect)
{
    int changed = 0;
    for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left; x < rect.Right; ++x)
            if (before.PixelAt(x, y) != after.PixelAt(x, y))
                ++changed;
    return changed;
}

// A running vork-intro.exe (under tools/wine-run, in the Windows build's wine prefix) and its server.
class WineIntro : public testing::Test {
protected:
    void Launch(std::vector<std::string> const& arguments = {}, std::string const& program = VORK_WINDOWS_INTRO_PATH,
        std::map<std::string, std::string> const& environment = {})
    {
        // GTEST_SKIP returns from Launch() only, leaving FServer empty and FIntro null. That is
        // why each test asks IsSkipped() straight after the call and returns before it touches
        // either.
        if (!std::ifstream(VORK_WINDOWS_INTRO_PATH))
            GTEST_SKIP() << "no Windows build at " << VORK_WINDOWS_INTRO_PATH << " (tools/build-windows makes it)";
        FServer.emplace(TXServerOptions { .WindowManager = true });
        std::vector<std::string> command { program };
        command.insert(command.end(), arguments.begin(), arguments.end());
        // The process started is wine-run, with the program's path as its first argument and the
        // program's own arguments after it. FIntro only points at the child that Start() hands
        // back, so it must not be used once FServer is replaced or gone.
        FIntro = &FServer->Start(VORK_WINE_RUN_PATH, command, environment);
    }
    TXWindowId WaitForMainWindow()
    {
        // Wine's first window of a session takes a few seconds.
        auto window = FServer->FindWindow(MainWindowName, 30000ms);
        // Throwing fails the test at once and lets callers use the returned id without checking
        // it.
        if (!window)
            throw std::runtime_error("the main window did not appear");
        std::this_thread::sleep_for(1000ms);
        return *window;
    }
    // Turns client coordinates into the screen coordinates that mouse input needs. The client
    // rectangle is asked for on each call, so a point must be worked out again if the window
    // moves. With the client area at 213, 130, the point 200, 268 becomes 413, 398.
    TPoint Screen(TXWindowId window, int x, int y) const
    {
        TRect const client = FServer->ClientRect(window);
        return { client.Left + x, client.Top + y };
    }

    std::optional<TXServer> FServer;
    TChildProcess* FIntro { nullptr };
};

} // namespace

TEST_F(WineIntro, TheClientAreaIsAtTheDesignedPlaceWithItsExactSize)
{
    SKIP_WITHOUT_XVFB();
    Launch();
    if (IsSkipped())
        return;
    TXWindowId const window = WaitForMainWindow();
    TRect const client = FServer->ClientRect(window);
    EXPECT_EQ(client.Width(), 432);
    EXPECT_EQ(client.Height(), 345);
    // The client area at the designed position, the frame around it.
    EXPECT_EQ(client.Left, 213);
    EXPECT_EQ(client.Top, 130);
}

TEST_F(WineIntro, BothBannersMoveByTheirSteps)
{
    SKIP_WITHOUT_XVFB();
    Launch();
    if (IsSkipped())
        return;
    TXWindowId const window = WaitForMainWindow();
    std::this_thread::sleep_for(1500ms);
    ExpectBothBannersMoveByTheirSteps(*FServer, window);
}

TEST_F(WineIntro, TheStarfieldIsBlackWithColouredMovingStreaks)
{
    SKIP_WITHOUT_XVFB();
    Launch();
    if (IsSkipped())
        return;
    TXWindowId const window = WaitForMainWindow();
    TSurface const before = FServer->Screenshot(window);
    std::this_thread::sleep_for(200ms);
    TSurface const after = FServer->Screenshot(window);
    TStarfieldPixels const count = CountStarfield(after, Starfield);
    // The starfield is 200 by 160, an area of 32000, so the black check below asks for more than
    // 25600 pixels.
    int const area = Starfield.Width() * Starfield.Height();
    EXPECT_GT(count.Black, area * 8 / 10) << "the frame is mostly black";
    EXPECT_GT(count.Streak, 30) << "streaks";
    EXPECT_GT(count.Coloured, 10) << "coloured streaks";
    EXPECT_GT(ChangedPixels(before, after, Starfield), 30) << "the streaks move";
    // The frame around it is the lowered bevel's, untouched by the stars.
    EXPECT_EQ(At(after, 104, 150), clGray);
    // Both points lie outside the starfield: x 104 is eight left of its first column, 112, and x
    // 320 is eight past its exclusive right edge, 312. Grey on the left and white on the right is
    // what makes the bevel look lowered.
    EXPECT_EQ(At(after, 320, 150), clWhite);
}

class WineIntroEnds : public WineIntro, public testing::WithParamInterface<TWayOut> { };

TEST_P(WineIntroEnds, WithStatusZeroWithinASecond)
{
    SKIP_WITHOUT_XVFB();
    Launch();
    if (IsSkipped())
        return;
    TXWindowId const window = WaitForMainWindow();
    // The point is the Exit button's, at client 381, 315. It is worked out before Do() runs, while
    // the window still exists to be measured, and is handed to every way out alike.
    GetParam().Do(*FServer, window, Screen(window, 344 + 37, 287 + 8 + 20));
    // An empty result means the process was still running when the second was up, so the ASSERT
    // must come before the status is read.
    auto const status = FIntro->WaitForExit(1s);
    ASSERT_TRUE(status) << "still running a second after: " << GetParam().Name;
    EXPECT_EQ(*status, 0);
}

// The name becomes part of the test's name, so each way out needs a distinct one made of letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Ways, WineIntroEnds, testing::ValuesIn(IntroWaysOut()),
    [](auto const& info) { return std::string(info.param.Name); });

TEST_F(WineIntro, QZShowsTheNoticeBeforeTheMainWindow)
{
    SKIP_WITHOUT_XVFB();
    Launch({ "QZ" });
    if (IsSkipped())
        return;
    // Here the box is the first window of the session, so it gets the long wait that the main
    // window has in the other tests.
    auto const box = FServer->FindWindow(NoticeBoxName, 30000ms);
    ASSERT_TRUE(box) << "no notice box";
    // Watches for a full second, since a single look could simply be too early to see a main
    // window that opens wrongly.
    EXPECT_FALSE(FServer->FindWindow(MainWindowName, 1000ms)) << "the main window came before the box was closed";
    FServer->FocusWindow(*box);
    FServer->PressKeys("Return");
    EXPECT_TRUE(FServer->WaitForWindowGone(NoticeBoxName));
    EXPECT_TRUE(FServer->FindWindow(MainWindowName)) << "no main window after the box";
}

TEST_F(WineIntro, ShiftCtrlDoubleClickOnTheSentenceShowsTheNoticeWhileTheStarsFlyOn)
{
    SKIP_WITHOUT_XVFB();
    Launch();
    if (IsSkipped())
        return;
    TXWindowId const window = WaitForMainWindow();
    TPoint const sentence = Screen(window, 200, 268);

    // The plain double-click comes first as the counter-check: with no box after it, the box that
    // follows must be due to the held keys.
    FServer->ClickAt(sentence.X, sentence.Y, 1, 2);
    EXPECT_FALSE(FServer->FindWindow(NoticeBoxName, 1500ms)) << "a plain double-click showed the box";

    // The pointer is placed before the keys go down, so that only the double-click itself happens
    // under Shift+Ctrl, and the keys are released before anything else is sent.
    FServer->MoveMouse(sentence.X, sentence.Y);
    FServer->HoldKeys("shift+ctrl");
    FServer->Click(1, 2);
    FServer->ReleaseKeys("shift+ctrl");
    auto const box = FServer->FindWindow(NoticeBoxName, 5000ms);
    ASSERT_TRUE(box) << "Shift+Ctrl double-click showed no box";

    // The box covers the starfield; moved aside (as a person would drag it), it shows the streaks
    // went on moving behind it.
    FServer->RunTool("xdotool", { "windowmove", "--sync", std::to_string(*box), "0", "560" });
    std::this_thread::sleep_for(500ms);
    TSurface const before = FServer->Screenshot(window);
    std::this_thread::sleep_for(300ms);
    TSurface const after = FServer->Screenshot(window);
    EXPECT_GT(ChangedPixels(before, after, Starfield), 30) << "the starfield stopped behind the box";
    EXPECT_TRUE(FServer->FindWindow(NoticeBoxName, 1000ms)) << "the box is still open";
}

TEST_F(WineIntro, MaximisedAndRestoredItIsRepaintedWhole)
{
    SKIP_WITHOUT_XVFB();
    Launch();
    if (IsSkipped())
        return;
    TXWindowId const window = WaitForMainWindow();
    // With -i, wmctrl takes the window as a numeric id instead of matching its title.
    FServer->RunTool("wmctrl", { "-i", "-r", std::to_string(window), "-b", "add,maximized_vert,maximized_horz" });
    std::this_thread::sleep_for(1000ms);
    TSurface const maximised = FServer->Screenshot(window);
    int const w = maximised.Width();
    int const h = maximised.Height();
    // Without growth in both directions the probes below would say nothing about a maximised
    // window, so the test stops here.
    ASSERT_GT(w, 432);
    ASSERT_GT(h, 345);
    EXPECT_EQ(At(maximised, w - 1, 30), clGray) << "the title panel's right edge";
    // The probes are counted from the far edges so that they hold for any screen size. At the
    // designed height, 345 - 58 gives row 287, the same edge that is checked again after
    // restoring.
    EXPECT_EQ(At(maximised, w / 2, h - 58), clWhite) << "the bottom panel's top edge";
    EXPECT_EQ(At(maximised, w - 5, h / 2), clSilver) << "the area the window gained";

    FServer->RunTool("wmctrl", { "-i", "-r", std::to_string(window), "-b", "remove,maximized_vert,maximized_horz" });
    std::this_thread::sleep_for(1000ms);
    TSurface const restored = FServer->Screenshot(window);
    ASSERT_EQ(restored.Width(), 432);
    ASSERT_EQ(restored.Height(), 345);
    EXPECT_EQ(At(restored, 431, 30), clGray);
    EXPECT_EQ(At(restored, 250, 287), clWhite);
    // Starfield holds coordinates of the designed layout, so it is used only after the size is
    // confirmed to be 432 by 345 again.
    EXPECT_GT(CountStarfield(restored, Starfield).Black, Starfield.Width() * Starfield.Height() * 8 / 10);
}

TEST_F(WineIntro, MinimisedAndShownAgainTheStarsFlyOn)
{
    SKIP_WITHOUT_XVFB();
    Launch();
    if (IsSkipped())
        return;
    TXWindowId const window = WaitForMainWindow();
    FServer->RunTool("xdotool", { "windowminimize", "--sync", std::to_string(window) });
    std::this_thread::sleep_for(500ms);
    FServer->RunTool("wmctrl", { "-i", "-a", std::to_string(window) });
    std::this_thread::sleep_for(1000ms);
    // Both shots are taken after the window is back, so a difference shows that the stars move
    // now, not merely that they moved while it was hidden.
    TSurface const before = FServer->Screenshot(window);
    std::this_thread::sleep_for(200ms);
    TSurface const after = FServer->Screenshot(window);
    EXPECT_EQ(At(after, 104, 150), clGray) << "the starfield's bevel";
    EXPECT_GT(ChangedPixels(before, after, Starfield), 30) << "the streaks move";
    // A wait of zero only asks whether the process has ended; any status at all, even 0, fails the
    // check.
    EXPECT_FALSE(FIntro->WaitForExit(0ms)) << "it ended";
}

// Copied anywhere, the program starts as the README says (tools/wine-run COPY, with no wine prefix
// named: the tree's own is used), and wine gives its window the program's icon.
TEST_F(WineIntro, ACopyInAnotherFolderStartsAndShowsItsIcon)
{
    SKIP_WITHOUT_XVFB();
    std::filesystem::path const folder = std::filesystem::path(testing::TempDir())
        / ("copied-intro-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::path const copy = folder / "vork-intro.exe";
    std::filesystem::copy_file(VORK_WINDOWS_INTRO_PATH, copy, std::filesystem::copy_options::overwrite_existing);
    Launch({}, copy.string(), { { "WINEPREFIX", "" } });
    if (IsSkipped())
        return;
    TXWindowId const window = WaitForMainWindow();
    std::string const icon = FServer->RunTool("xprop", { "-id", std::to_string(window), "_NET_WM_ICON" });
    // The icon's first picture: its width and height, then its pixels.
    EXPECT_NE(icon.find("_NET_WM_ICON(CARDINAL) = "), std::string::npos) << icon.substr(0, 200);
    // The size counts characters of xprop's printed text, not pixels; a window without the
    // property gives only a short message.
    EXPECT_GT(icon.size(), 1000u) << "an icon of some pixels: " << icon.substr(0, 200);
    WritePngFile(testing::TempDir() + "wine-copied-intro.png", FServer->Screenshot());
    std::filesystem::remove_all(folder);
}
