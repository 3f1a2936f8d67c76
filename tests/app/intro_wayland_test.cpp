// The intro on a Wayland desktop as a person meets it: the real program under a private weston
// (kiosk shell, in a private Xvfb that carries real input from xdotool), looked at through the
// compositor's own screenshots. DISPLAY is set too, as on a desktop with XWayland: the program
// must pick Wayland by itself.

#include "tests/support/CaseName.h"
#include "tests/support/IntroMotion.h"
#include "tests/support/PngImage.h"
#include "tests/support/WestonServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace vork;

using namespace std::chrono_literals;

namespace {

constexpr TSize MainWindowSize { 432, 345 };

TSurface Cut(TSurface const& picture, TRect const& area)
{
    TSurface part(area.Width(), area.Height());
    for (int y = 0; y < area.Height(); ++y) {
        TPixel const* row = picture.Scanline(area.Top + y) + area.Left;
        std::copy(row, row + area.Width(), part.Scanline(y));
    }
    return part;
}

int DifferingPixels(TSurface const& first, TSurface const& second, TRect const& area)
{
    int count = 0;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            count += first.PixelAt(x, y) != second.PixelAt(x, y) ? 1 : 0;
    return count;
}

// The bounding rectangle of the rows and of the columns that have more than `least` pixels not black.
TRect SolidShownRect(TSurface const& output, int least)
{
    std::vector<int> rows(static_cast<std::size_t>(output.Height()));
    std::vector<int> columns(static_cast<std::size_t>(output.Width()));
    for (int y = 0; y < output.Height(); ++y)
        for (int x = 0; x < output.Width(); ++x)
            if (output.PixelAt(x, y) != 0) {
                ++rows[static_cast<std::size_t>(y)];
                ++columns[static_cast<std::size_t>(x)];
            }
    auto const span = [least](std::vector<int> const& counts) {
        auto const solid = [least](int count) { return count > least; };
        auto const first = std::find_if(counts.begin(), counts.end(), solid);
        auto const last = std::find_if(counts.rbegin(), counts.rend(), solid).base();
        return first < last ? std::pair { int(first - counts.begin()), int(last - counts.begin()) }
                            : std::pair { 0, 0 };
    };
    auto const [top, bottom] = span(rows);
    auto const [left, right] = span(columns);
    return { left, top, right, bottom };
}

#ifdef VORK_INTRO_TRACED_PATH
// What the traced intro (built with the benchmarks) wrote: each timer's interval and tick times, and
// the times of the presents (CLOCK_MONOTONIC nanoseconds, the steady clock's).
struct TIntroTrace {
    struct TTimerTicks {
        double IntervalMilliseconds { 0 };
        std::vector<std::uint64_t> Times;
    };
    std::map<std::string, TTimerTicks> Ticks; // by owner and interval
    std::vector<std::uint64_t> Presents;

    [[nodiscard]] std::size_t PresentsBetween(std::uint64_t from, std::uint64_t to) const
    {
        return static_cast<std::size_t>(
            std::count_if(Presents.begin(), Presents.end(), [&](std::uint64_t at) { return at >= from && at < to; }));
    }
};

TIntroTrace ParseIntroTrace(std::string const& text)
{
    TIntroTrace trace;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "present") {
            std::uint64_t at = 0;
            if (fields >> at)
                trace.Presents.push_back(at);
        } else if (kind == "tick") {
            std::string owner;
            double interval = 0;
            std::uint64_t at = 0;
            if (fields >> owner >> interval >> at) {
                auto& ticks = trace.Ticks[owner + "/" + std::to_string(static_cast<int>(interval))];
                ticks.IntervalMilliseconds = interval;
                ticks.Times.push_back(at);
            }
        }
    }
    return trace;
}
#endif

std::string MappedFiles(int pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    return { std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>() };
}

class IntroOnWayland : public testing::Test {
protected:
    void Launch(std::vector<std::string> const& arguments = {}, TWestonOptions const& options = {})
    {
        FWeston.emplace(options);
        FIntro = &FWeston->Start(VORK_INTRO_PATH, arguments, {}, true);
    }
    // The main window's place on the output, once it shows alone.
    TRect WaitForMainWindow()
    {
        auto const shown = FWeston->WaitForShown([](TRect const& rect) {
            return rect.Width() == MainWindowSize.Width && rect.Height() == MainWindowSize.Height;
        });
        if (!shown)
            throw std::runtime_error("the main window did not appear: " + FIntro->Errors());
        return *shown;
    }
    TSurface WindowPicture(TRect const& window) const { return Cut(FWeston->Screenshot(), window); }
    // weston's X11 output reaches its X window in several requests, one per band of the damage: a
    // screenshot between two of them shows a frame torn across. A picture of the banners whose next
    // look is the same is a whole frame.
    TSurface SettledPicture(TRect const& window) const
    {
        TRect const banners[] { { 16, 8, 417, 57 }, { 8, 256, 425, 281 } };
        TSurface first = WindowPicture(window);
        for (int look = 0; look < 5; ++look) {
            TSurface second = WindowPicture(window);
            if (DifferingPixels(first, second, banners[0]) == 0 && DifferingPixels(first, second, banners[1]) == 0)
                return first;
            first = std::move(second);
        }
        return first;
    }
    // The main window framed by the desktop shell, title bar and all, once its caption shows (libdecor
    // may show the bar a moment before its letters): the rows and columns with more shown than
    // weston's own pointer could be (it lies somewhere on the black, and the shell puts windows
    // anywhere). What was last seen, when that never comes.
    struct TFramedLook {
        TSurface Output;
        TRect Framed;
    };
    TFramedLook WaitForFramedMainWindow() const
    {
        TFramedLook look;
        for (int attempt = 0; attempt < 100; ++attempt) {
            look.Output = FWeston->Screenshot();
            look.Framed = SolidShownRect(look.Output, 40);
            if (look.Framed.Width() == MainWindowSize.Width && look.Framed.Height() > MainWindowSize.Height + 10
                && CaptionLight(look.Output, look.Framed) > 100)
                break;
            std::this_thread::sleep_for(100ms);
        }
        return look;
    }
    static TRect ClientOf(TRect const& framed)
    {
        return { framed.Left, framed.Bottom - MainWindowSize.Height, framed.Right, framed.Bottom };
    }
    // The title bar is dark, with the caption's light letters in its middle third.
    static int CaptionLight(TSurface const& output, TRect const& framed)
    {
        int light = 0;
        for (int y = framed.Top; y < ClientOf(framed).Top; ++y)
            for (int x = framed.Left + 144; x < framed.Right - 144; ++x)
                light += (output.PixelAt(x, y) & 0xFFU) > 0xC0U ? 1 : 0;
        return light;
    }
    // An output point of the window's client point.
    static TPoint At(TRect const& window, int x, int y) { return { window.Left + x, window.Top + y }; }

    std::optional<TWestonServer> FWeston;
    TChildProcess* FIntro { nullptr };
};

TEST_F(IntroOnWayland, PicksWaylandByItselfWithoutGlOrTheXServer)
{
    SKIP_WITHOUT_WESTON();
    Launch();
    WaitForMainWindow();
    std::string const maps = MappedFiles(FIntro->Pid());
    EXPECT_EQ(maps.find("libGL"), std::string::npos) << "GL is loaded";
    EXPECT_EQ(maps.find("libEGL"), std::string::npos) << "EGL is loaded";
    EXPECT_TRUE(ProcessesConnected(FIntro->Pid(), FWeston->Pid())) << "not a client of weston";
    EXPECT_FALSE(ProcessesConnected(FIntro->Pid(), FWeston->X().ServerPid())) << "a client of the X server";
}

// What never moves (both side columns with their letters and bevels, the bottom panel with the
// credit and the Exit button) is pixel for pixel the headless golden frame's.
TEST_F(IntroOnWayland, WindowPixelsEqualTheGoldenFramesFixedRegions)
{
    SKIP_WITHOUT_WESTON();
    Launch();
    TRect const window = WaitForMainWindow();
    std::this_thread::sleep_for(500ms);
    TSurface const shot = WindowPicture(window);
    auto const golden = ReadPngFile(std::string(VORK_GOLDEN_DIR) + "/intro-1500ms.png");
    ASSERT_TRUE(golden);
    for (TRect const& still : { TRect { 0, 287, 432, 345 }, TRect { 0, 65, 100, 250 }, TRect { 328, 65, 432, 250 } }) {
        EXPECT_EQ(DifferingPixels(shot, *golden, still), 0)
            << "region " << still.Left << "," << still.Top << " - " << still.Right << "," << still.Bottom;
    }
}

TEST_F(IntroOnWayland, BothBannersAndTheStarfieldMove)
{
    SKIP_WITHOUT_WESTON();
    Launch();
    TRect const window = WaitForMainWindow();
    std::this_thread::sleep_for(1500ms); // the sentence enters from the right
    ExpectBothBannersMoveByTheirSteps([&] { return SettledPicture(window); }, true);
    TRect const field { 108, 76, 316, 244 };
    TSurface const before = WindowPicture(window);
    std::this_thread::sleep_for(200ms);
    EXPECT_GT(DifferingPixels(before, WindowPicture(window), field), 20) << "the streaks stand still";
}

// The ways out a Wayland desktop gives: the button, its accelerator, and Alt+F4 reaching the window
// (weston binds no close key of its own).
struct TWaylandWayOut {
    char const* Name;
    void (*Do)(TXServer&, TPoint exitButton);
};

void PrintTo(TWaylandWayOut const& way, std::ostream* out) { *out << way.Name; }

TWaylandWayOut const WaylandWaysOut[] {
    { "ExitClicked", [](TXServer& x, TPoint button) { x.ClickAt(button.X, button.Y); } },
    { "AltX",
        [](TXServer& x, TPoint button) {
            x.ClickAt(button.X - 200, button.Y); // the keyboard follows the click into the window
            x.PressKeys("alt+x");
        } },
    { "AltF4",
        [](TXServer& x, TPoint button) {
            x.ClickAt(button.X - 200, button.Y);
            x.PressKeys("alt+F4");
        } },
};

class IntroOnWaylandEnds : public IntroOnWayland, public testing::WithParamInterface<TWaylandWayOut> { };

TEST_P(IntroOnWaylandEnds, WithStatusZero)
{
    SKIP_WITHOUT_WESTON();
    Launch();
    TRect const window = WaitForMainWindow();
    GetParam().Do(FWeston->X(), At(window, 344 + 37, 287 + 8 + 20));
    auto const status = FIntro->WaitForExit(2s);
    ASSERT_TRUE(status) << "still running after " << GetParam().Name;
    EXPECT_EQ(*status, 0) << FIntro->Errors();
}

INSTANTIATE_TEST_SUITE_P(Ways, IntroOnWaylandEnds, testing::ValuesIn(WaylandWaysOut), NameOfCase);

// weston draws no frames: on its desktop shell the window's title bar is libdecor's, with the
// caption, minimise and close above the form's own client area, which keeps its size. The frame's
// close button ends the intro with 0.
TEST_F(IntroOnWayland, OnTheDesktopShellTheFramesCloseButtonEndsItWithStatusZero)
{
    SKIP_WITHOUT_WESTON();
    Launch({}, { .DesktopShell = true });
    auto const [output, framed] = WaitForFramedMainWindow();
    ASSERT_EQ(framed.Width(), MainWindowSize.Width) << "no framed window: " << FIntro->Errors();
    ASSERT_GT(framed.Height(), MainWindowSize.Height + 10) << "no title bar above the client area";
    TRect const client = ClientOf(framed);
    int const title = framed.Top;
    auto const golden = ReadPngFile(std::string(VORK_GOLDEN_DIR) + "/intro-1500ms.png");
    ASSERT_TRUE(golden);
    EXPECT_EQ(DifferingPixels(Cut(output, client), *golden, { 0, 287, 432, 345 }), 0) << "the bottom panel";
    EXPECT_GT(CaptionLight(output, framed), 100) << "no caption in the title bar";
    // The close button is the title bar's last, at its right end.
    FWeston->X().ClickAt(framed.Right - 15, (title + client.Top) / 2);
    auto const status = FIntro->WaitForExit(2s);
    ASSERT_TRUE(status) << "still running after the frame's close button was clicked";
    EXPECT_EQ(*status, 0) << FIntro->Errors();
}

// A window that never changes after its first picture (the "QZ" box) still takes on what each
// configure brings: its frame, drawn by libdecor for the window's first and later states, shows
// with the box. Return answers the box, and the intro follows.
TEST_F(IntroOnWayland, OnTheDesktopShellAStillBoxShowsItsFramesTitleBar)
{
    SKIP_WITHOUT_WESTON();
    Launch({ "QZ" }, { .DesktopShell = true });
    TRect framed;
    TSurface output;
    int caption = 0;
    for (int look = 0; look < 50 && caption <= 50; ++look) {
        std::this_thread::sleep_for(100ms);
        output = FWeston->Screenshot();
        framed = SolidShownRect(output, 40);
        caption = 0;
        for (int y = framed.Top; y < std::min(framed.Bottom, framed.Top + 20); ++y)
            for (int x = framed.Left; x < framed.Right; ++x)
                caption += (output.PixelAt(x, y) & 0xFFU) > 0xD0U ? 1 : 0;
    }
    ASSERT_FALSE(framed.IsEmpty()) << "nothing showed: " << FIntro->Errors();
    EXPECT_NE(output.PixelAt(framed.Left + 2, framed.Top + 2), 0xC0C0C0U) << "the box's face at its top: no title bar";
    EXPECT_GT(caption, 50) << "no caption's letters in the box's top rows";
    FWeston->X().ClickAt(framed.Left + framed.Width() / 2, framed.Top + 40); // the keys follow into its text
    FWeston->X().PressKeys("Return");
    TRect main;
    for (int look = 0; look < 50 && main.Width() != MainWindowSize.Width; ++look) {
        std::this_thread::sleep_for(100ms);
        main = SolidShownRect(FWeston->Screenshot(), 40);
    }
    EXPECT_EQ(main.Width(), MainWindowSize.Width) << "the intro did not follow the box: " << FIntro->Errors();
}

// Minimised by its frame's button on weston's desktop shell, the window is no longer called back
// for: from a second on it counts as concealed and the intro presents nothing, while every timer
// ticks on at its interval. Brought back (the shell's window switcher, Super+Tab), it is called back
// again, exposed, and presents. The traced intro tells the ticks and presents with their times.
TEST_F(IntroOnWayland, MinimisedItPresentsNothingWhileItsTimersKeepTheirCadence)
{
    SKIP_WITHOUT_WESTON();
#ifndef VORK_INTRO_TRACED_PATH
    GTEST_SKIP() << "the traced intro is built with the benchmarks";
#else
    FWeston.emplace(TWestonOptions { .DesktopShell = true });
    FIntro = &FWeston->Start(VORK_INTRO_TRACED_PATH, {}, {}, true);
    TRect const framed = WaitForFramedMainWindow().Framed;
    ASSERT_GT(framed.Height(), MainWindowSize.Height + 10) << "no framed window: " << FIntro->Errors();
    int const titleMiddle = framed.Top + (framed.Height() - MainWindowSize.Height) / 2;
    // Minimise is the third button from the right: close, maximise, minimise, 32 pixels apart.
    FWeston->X().ClickAt(framed.Right - 79, titleMiddle);
    auto const minimised = std::chrono::steady_clock::now();
    auto const gone = FWeston->WaitForShown([](TRect const& rect) { return rect.Width() < 100; }, 2s);
    ASSERT_TRUE(gone) << "the window is still shown after its minimise button";
    std::this_thread::sleep_for(4s);
    auto const restored = std::chrono::steady_clock::now();
    FWeston->X().MoveMouse(TWestonServer::OutputWidth - 20, TWestonServer::OutputHeight - 20);
    FWeston->X().HoldKeys("super");
    FWeston->X().PressKeys("Tab");
    std::this_thread::sleep_for(300ms);
    FWeston->X().ReleaseKeys("super");
    auto const back = FWeston->WaitForShown([](TRect const& rect) { return rect.Width() >= MainWindowSize.Width; }, 3s);
    EXPECT_TRUE(back) << "the switcher did not bring the window back";
    std::this_thread::sleep_for(1s);
    ASSERT_EQ(kill(FIntro->Pid(), SIGTERM), 0);
    ASSERT_TRUE(FIntro->WaitForExit(2s));

    TIntroTrace const trace = ParseIntroTrace(FIntro->Errors());
    auto const ns = [&](std::chrono::steady_clock::time_point at) {
        return static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count());
    };
    // Concealed a second after the first callback asked for and not answered, which is asked at
    // most a second after the last answered, with half a second to spare for the compositor.
    std::uint64_t const hiddenFrom = ns(minimised) + 2'500'000'000U;
    std::uint64_t const hiddenTo = ns(restored);
    EXPECT_EQ(trace.PresentsBetween(hiddenFrom, hiddenTo), 0U) << "presented while minimised";
    if (back) {
        EXPECT_GT(trace.PresentsBetween(hiddenTo, hiddenTo + 2'000'000'000U), 0U) << "nothing presented once back";
    }
    ASSERT_FALSE(trace.Ticks.empty());
    for (auto const& [timer, ticks] : trace.Ticks) {
        std::vector<std::uint64_t> inside;
        for (std::uint64_t const at : ticks.Times)
            if (at >= hiddenFrom && at < hiddenTo)
                inside.push_back(at);
        ASSERT_GE(inside.size(), 2U) << timer << " did not tick while minimised";
        double const interval = ticks.IntervalMilliseconds;
        double const mean = static_cast<double>(inside.back() - inside.front()) / 1e6
            / static_cast<double>(inside.size() - 1);
        EXPECT_NEAR(mean, interval, interval * 0.02) << timer << "'s mean period while minimised";
        for (std::size_t i = 1; i < inside.size(); ++i)
            EXPECT_LT(static_cast<double>(inside[i] - inside[i - 1]) / 1e6, 1.5 * interval)
                << timer << " missed a tick while minimised";
    }
#endif
}

TEST_F(IntroOnWayland, QZShowsTheBoxFirst)
{
    SKIP_WITHOUT_WESTON();
    Launch({ "QZ" });
    auto const first = FWeston->WaitForShown([](TRect const&) { return true; });
    ASSERT_TRUE(first) << "nothing showed";
    EXPECT_LT(first->Height(), MainWindowSize.Height) << "the main window came before the box";
    FWeston->X().ClickAt(first->Left + first->Width() / 2, first->Top + 10);
    FWeston->X().PressKeys("Return");
    WaitForMainWindow();
}

// The box comes framed (libdecor: weston draws no frames) and centred on the window by the kiosk
// shell; it is wider than the window and, with its title bar, covers the whole starfield: the top
// banner, above it, shows the timers running on behind the modal box.
TEST_F(IntroOnWayland, ShiftCtrlDoubleClickShowsTheBoxWhileTheIntroKeepsMoving)
{
    SKIP_WITHOUT_WESTON();
    Launch();
    TRect const window = WaitForMainWindow();
    TPoint const sentence = At(window, 200, 268);
    TXServer& x = FWeston->X();
    x.MoveMouse(sentence.X, sentence.Y);
    x.HoldKeys("shift+ctrl");
    x.Click(1, 2);
    x.ReleaseKeys("shift+ctrl");
    auto const shown = FWeston->WaitForShown([](TRect const& rect) { return rect.Width() > MainWindowSize.Width; });
    ASSERT_TRUE(shown) << "no box over the main window";
    // The box's own columns stick out on the left: its top is the first row shown there.
    TSurface const output = FWeston->Screenshot();
    int boxTop = shown->Top;
    while (boxTop < shown->Bottom && output.PixelAt(shown->Left, boxTop) == 0)
        ++boxTop;
    ASSERT_GT(boxTop, window.Top + 57) << "the box covers the top banner";
    TRect const banner { window.Left + 16, window.Top + 8, window.Left + 417, window.Top + 57 };
    int changed = 0;
    TSurface before = FWeston->Screenshot();
    for (int look = 0; look < 10 && changed == 0; ++look) {
        std::this_thread::sleep_for(150ms);
        TSurface after = FWeston->Screenshot();
        changed = DifferingPixels(before, after, banner);
        before = std::move(after);
    }
    EXPECT_GT(changed, 0) << "the banner stood still behind the box";
}

TEST_F(IntroOnWayland, LosingTheCompositorEndsItWithinASecondWithOneLine)
{
    SKIP_WITHOUT_WESTON();
    Launch();
    WaitForMainWindow();
    ASSERT_EQ(kill(FWeston->Pid(), SIGKILL), 0);
    auto const status = FIntro->WaitForExit(1s);
    ASSERT_TRUE(status) << "still running a second after weston went";
    EXPECT_EQ(*status, 1);
    EXPECT_EQ(
        FIntro->Errors(), "vork-intro: lost the connection to the Wayland display " + FWeston->SocketName() + "\n");
}

// On an output of scale 2 every pixel of the program is a 2 x 2 block, the picture the same, and
// input lands where its blocks are.
TEST_F(IntroOnWayland, OnADenseOutputEveryPixelIsATwoByTwoBlockAndExitAnswersThere)
{
    SKIP_WITHOUT_WESTON();
    Launch({}, { .Scale = 2 });
    auto const shown = FWeston->WaitForShown([](TRect const& rect) {
        return rect.Width() == 2 * MainWindowSize.Width && rect.Height() == 2 * MainWindowSize.Height;
    });
    ASSERT_TRUE(shown) << "no window of twice the size: " << FIntro->Errors();
    TSurface const output = FWeston->Screenshot();
    TSurface program(MainWindowSize.Width, MainWindowSize.Height);
    int broken = 0;
    for (int y = 0; y < MainWindowSize.Height; ++y) {
        for (int x = 0; x < MainWindowSize.Width; ++x) {
            TPixel const block = output.PixelAt(shown->Left + 2 * x, shown->Top + 2 * y);
            program.SetPixelAt(x, y, block);
            bool const whole = output.PixelAt(shown->Left + 2 * x + 1, shown->Top + 2 * y) == block
                && output.PixelAt(shown->Left + 2 * x, shown->Top + 2 * y + 1) == block
                && output.PixelAt(shown->Left + 2 * x + 1, shown->Top + 2 * y + 1) == block;
            broken += whole ? 0 : 1;
        }
    }
    // The animation may move between the rows of one look at the screen: only the still parts count.
    auto const golden = ReadPngFile(std::string(VORK_GOLDEN_DIR) + "/intro-1500ms.png");
    ASSERT_TRUE(golden);
    EXPECT_EQ(DifferingPixels(program, *golden, { 0, 287, 432, 345 }), 0) << "the bottom panel";
    EXPECT_LT(broken, 2000) << "pixels that are not 2 x 2 blocks";
    FWeston->X().ClickAt(shown->Left + 2 * (344 + 37), shown->Top + 2 * (287 + 8 + 20));
    auto const status = FIntro->WaitForExit(2s);
    ASSERT_TRUE(status) << "still running after Exit was clicked at its scaled place";
    EXPECT_EQ(*status, 0);
}

// SDL asked for by name still runs the intro, through SDL's own Wayland driver: its window surface
// is there (the frame-buffer hint is set for X11 only). The kiosk shell gives it the whole output.
TEST_F(IntroOnWayland, SdlsOwnWaylandDriverShowsTheIntroToo)
{
    SKIP_WITHOUT_WESTON();
    FWeston.emplace();
    FIntro = &FWeston->Start(VORK_INTRO_PATH, {}, { { "SDL_VIDEODRIVER", "wayland" } }, true);
    auto const shown = FWeston->WaitForShown([](TRect const& rect) { return rect.Width() >= MainWindowSize.Width; });
    ASSERT_TRUE(shown) << "nothing showed: " << FIntro->Errors();
    TSurface const output = FWeston->Screenshot();
    int silver = 0;
    for (int y = shown->Top; y < shown->Bottom; ++y)
        for (int x = shown->Left; x < shown->Right; ++x)
            silver += output.PixelAt(x, y) == 0xC0C0C0U ? 1 : 0;
    EXPECT_GT(silver, 10000) << "no silver faces of panels and bevels";
}

// weston's headless backend has an output and no seat: the intro runs on it, no input ever comes.
TEST_F(IntroOnWayland, CompositorWithoutASeatRunsTheIntro)
{
    SKIP_WITHOUT_WESTON();
    Launch({}, { .Headless = true });
    std::this_thread::sleep_for(2s);
    EXPECT_FALSE(FIntro->WaitForExit(0ms)) << "the intro ended: " << FIntro->Errors();
    EXPECT_TRUE(ProcessesConnected(FIntro->Pid(), FWeston->Pid())) << "not a client of weston";
    EXPECT_EQ(FIntro->Errors(), "");
}

} // namespace
