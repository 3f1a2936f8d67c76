// vork-layout-view as a designer meets it: the real program in a private X server, given a layout
// file, looked at through screenshots and driven with real input.

#include "tests/support/ChildProcess.h"
#include "tests/support/XServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace vork;

using namespace std::chrono_literals;

namespace {

constexpr char const* IntroLayout = VORK_SOURCE_DIR "/app/Form1.layout";
constexpr char const* MainWindowName = "^VoRk Tide Haulers$";

// The parts of the intro's window that move: the two banners and the starfield.
std::vector<TRect> const Animated { { 16, 8, 417, 57 }, { 8, 256, 425, 281 }, { 112, 80, 312, 240 } };

bool InAnimatedPart(int x, int y)
{
    for (TRect const& rect : Animated)
        if (x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom)
            return true;
    return false;
}

// The client area of `program`'s window a moment after it opened, in a server of its own.
TSurface WindowOf(
    std::string const& program, std::vector<std::string> const& arguments, std::optional<TSurface>* later = nullptr)
{
    TXServer server({ .WindowManager = true });
    server.Start(program, arguments);
    auto window = server.FindWindow(MainWindowName);
    if (!window)
        throw std::runtime_error(program + " showed no window");
    std::this_thread::sleep_for(1500ms);
    TSurface shot = server.Screenshot(*window);
    if (later) {
        std::this_thread::sleep_for(400ms);
        *later = server.Screenshot(*window);
    }
    return shot;
}

int DifferingPixels(TSurface const& a, TSurface const& b, TRect const& rect)
{
    int count = 0;
    for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left; x < rect.Right; ++x)
            count += a.PixelAt(x, y) != b.PixelAt(x, y);
    return count;
}

} // namespace

TEST(LayoutView, ShowsTheIntrosWindowFromItsLayoutFileAndAnimatesIt)
{
    SKIP_WITHOUT_XVFB();
    std::optional<TSurface> later;
    TSurface const viewed = WindowOf(VORK_LAYOUT_VIEW_PATH, { IntroLayout }, &later);
    TSurface const intro = WindowOf(VORK_INTRO_PATH, {});
    ASSERT_EQ(viewed.Width(), 432);
    ASSERT_EQ(viewed.Height(), 345);
    ASSERT_EQ(intro.Width(), viewed.Width());
    ASSERT_EQ(intro.Height(), viewed.Height());

    // Everything that stands still is the intro's own picture, pixel for pixel.
    int differing = 0;
    for (int y = 0; y < viewed.Height(); ++y)
        for (int x = 0; x < viewed.Width(); ++x)
            differing += !InAnimatedPart(x, y) && viewed.PixelAt(x, y) != intro.PixelAt(x, y);
    EXPECT_EQ(differing, 0);

    // And what moves, moves: the starfield and the sentence change between two looks.
    EXPECT_GT(DifferingPixels(viewed, *later, Animated[2]), 20) << "the starfield";
    EXPECT_GT(DifferingPixels(viewed, *later, Animated[1]), 20) << "the sentence";
}

TEST(LayoutView, AnEventOfTheLayoutReportsItsControlAndMethod)
{
    SKIP_WITHOUT_XVFB();
    TXServer server({ .WindowManager = true });
    TChildProcess& viewer = server.Start(VORK_LAYOUT_VIEW_PATH, { IntroLayout }, {}, true);
    auto window = server.FindWindow(MainWindowName);
    ASSERT_TRUE(window);
    std::this_thread::sleep_for(700ms);
    TRect const client = server.ClientRect(*window);
    server.ClickAt(client.Left + 344 + 37, client.Top + 287 + 8 + 20); // the Exit button
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(viewer.Running()) << "a preview has no program behind Exit";
    server.RequestClose(*window);
    EXPECT_EQ(viewer.WaitForExit(5000ms), 0);
    EXPECT_EQ(viewer.ReadOutput(1000ms), "BtnExit: BtnExitClick\n");
}

TEST(LayoutView, AFaultyFileIsNamedWithLineAndColumnAndOpensNoWindow)
{
    std::filesystem::path const file = std::filesystem::path(::testing::TempDir()) / "faulty.layout";
    std::ofstream(file) << "object Form1: TForm1\n  Caption = 'x'\n  object B: TBanner\n    Speed = 3\n  end\nend\n";
    // No DISPLAY: the fault is found before any window system is needed.
    TCommandResult const result = TChildProcess::Run(
        "sh", { "-c", std::string(VORK_LAYOUT_VIEW_PATH) + " " + file.string() + " 2>&1" }, { { "DISPLAY", "" } });
    std::filesystem::remove(file);
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Output, file.string() + ":4:5: unknown property 'Speed'\n");
}

TEST(LayoutView, WithoutExactlyOneFileItSaysHowToUseIt)
{
    TCommandResult const result = TChildProcess::Run("sh", { "-c", std::string(VORK_LAYOUT_VIEW_PATH) + " 2>&1" });
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Output, "usage: vork-layout-view [--watch] FILE\n");
}
