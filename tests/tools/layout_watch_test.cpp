// vork-layout-view --watch as a designer meets it: the real program in a private X server, the
// layout file saved the way an editor saves it (a new file renamed over the old), and the window
// looked at through screenshots after each save.

#include "tests/support/ChildProcess.h"
#include "tests/support/PngImage.h"
#include "tests/support/XServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

using namespace vork;

using namespace std::chrono_literals;

namespace {

// A window of one colour with a label in the middle: what a save changes is easy to see.
std::string Layout(std::string const& caption, std::string const& color)
{
    return "object Watched: TForm\n"
           "  Left = 40\n"
           "  Top = 40\n"
           "  ClientWidth = 360\n"
           "  ClientHeight = 160\n"
           "  Caption = '"
        + caption
        + "'\n"
          "  Color = "
        + color
        + "\n"
          "  object Note: TLabel\n"
          "    Left = 120\n"
          "    Top = 90\n"
          "    Caption = 'watched'\n"
          "  end\n"
          "end\n";
}

// Written beside the file and renamed over it, as editors save.
void Save(std::filesystem::path const& file, std::string const& text)
{
    std::filesystem::path const temporary = file.string() + ".saving";
    std::ofstream(temporary) << text;
    std::filesystem::rename(temporary, file);
}

constexpr TPixel Blue = 0x0000FF;
constexpr TPixel Green = 0x008000;
// The fault bar's pale red.
constexpr TPixel FaultBar = 0xFF8080;

class LayoutWatch : public testing::Test {
protected:
    void SetUp() override
    {
        if (!TXServer::XvfbInstalled())
            GTEST_SKIP() << "Xvfb is not installed";
        FFolder = std::filesystem::path(testing::TempDir()) / ("layout-watch-" + std::to_string(getpid()));
        std::filesystem::create_directories(FFolder);
        FFile = FFolder / "Watched.layout";
        FServer.emplace(TXServerOptions { .WindowManager = true });
    }
    void TearDown() override { std::filesystem::remove_all(FFolder); }

    // The window named `caption` once the pixel at (x, y) of its client area is `color`; the time
    // from `since` to that screenshot is kept in FLastMs. Fails the test after five seconds.
    TSurface WaitForWindow(std::string const& caption, int x, int y, TPixel color,
        std::chrono::steady_clock::time_point since, std::string const& shotName)
    {
        auto const deadline = std::chrono::steady_clock::now() + 5s;
        TSurface shot;
        while (std::chrono::steady_clock::now() < deadline) {
            if (auto window = FServer->FindWindow("^" + caption + "$", 100ms)) {
                shot = FServer->Screenshot(*window);
                if (x < shot.Width() && y < shot.Height() && shot.PixelAt(x, y) == color) {
                    FLastMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - since)
                                  .count();
                    WritePngFile(testing::TempDir() + "layout-watch-" + shotName + ".png", shot);
                    return shot;
                }
            }
            std::this_thread::sleep_for(20ms);
        }
        ADD_FAILURE() << "no window '" << caption << "' with " << std::hex << color << " at " << std::dec << x << ", "
                      << y;
        return shot;
    }

    std::filesystem::path FFolder;
    std::filesystem::path FFile;
    std::optional<TXServer> FServer;
    long long FLastMs { 0 };
};

} // namespace

TEST_F(LayoutWatch, ASaveShowsAtOnceABrokenSaveKeepsTheWindowAndNamesItsFaultTheNextGoodSaveComesBack)
{
    Save(FFile, Layout("Watched one", "clBlue"));
    TChildProcess& viewer = FServer->Start(
        VORK_LAYOUT_VIEW_PATH, { "--watch", FFile.string() }, {}, false, /*captureErrors=*/true);
    TSurface const first = WaitForWindow("Watched one", 10, 10, Blue, std::chrono::steady_clock::now(), "1-first");
    ASSERT_EQ(first.Width(), 360);

    // A good save: the window is made anew from the file.
    auto saved = std::chrono::steady_clock::now();
    Save(FFile, Layout("Watched two", "clGreen"));
    TSurface const second = WaitForWindow("Watched two", 10, 10, Green, saved, "2-saved");
    // Measured, not judged: a figure for the record (the poll is every 100 ms).
    std::printf("save to new window on screen: %lld ms\n", FLastMs);
    RecordProperty("reload_ms", std::to_string(FLastMs));
    EXPECT_EQ(second.PixelAt(10, 100), Green);

    // A save that does not read: the last good window stays, with the fault across its top.
    saved = std::chrono::steady_clock::now();
    Save(FFile, "object Watched: TForm\n  Caption = 'Watched three'\n  Colour = clRed\nend\n");
    TSurface const broken = WaitForWindow("Watched two", 10, 4, FaultBar, saved, "3-broken");
    EXPECT_EQ(broken.PixelAt(10, 100), Green) << "the last good window stays below the bar";
    int darkInBar = 0;
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 22; ++y)
            darkInBar += broken.PixelAt(x, y) == 0x000000;
    EXPECT_GT(darkInBar, 60) << "the bar carries the fault's text";
    std::string const fault = FFile.string() + ":3:3: unknown property 'Colour'";
    for (int attempt = 0; attempt < 50 && viewer.Errors().find(fault) == std::string::npos; ++attempt)
        std::this_thread::sleep_for(20ms);
    EXPECT_NE(viewer.Errors().find(fault + "\n"), std::string::npos) << viewer.Errors();
    EXPECT_TRUE(viewer.Running());

    // The next good save replaces the window, and the bar goes with the old one.
    saved = std::chrono::steady_clock::now();
    Save(FFile, Layout("Watched four", "clBlue"));
    TSurface const mended = WaitForWindow("Watched four", 10, 4, Blue, saved, "4-mended");
    EXPECT_EQ(mended.PixelAt(10, 100), Blue);
    EXPECT_TRUE(FServer->WaitForWindowGone("^Watched two$", 2000ms));
}

TEST_F(LayoutWatch, AFileThatNeverReadShowsItsFaultUntilItDoes)
{
    Save(FFile, "object Watched: TForm\n  Caption = \n");
    FServer->Start(VORK_LAYOUT_VIEW_PATH, { "--watch", FFile.string() }, {}, false, /*captureErrors=*/true);
    WaitForWindow(
        "Watched.layout \\(does not read yet\\)", 10, 4, FaultBar, std::chrono::steady_clock::now(), "5-never-read");
    Save(FFile, Layout("Watched at last", "clGreen"));
    WaitForWindow("Watched at last", 10, 4, Green, std::chrono::steady_clock::now(), "6-read-at-last");
}
