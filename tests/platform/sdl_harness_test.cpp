// The X-server harness the end-to-end tests stand on: a private Xvfb, screenshots that are read back
// exactly, child programs whose exit status arrives, and nothing left running afterwards.

#include "tests/support/CaseName.h"
#include "tests/support/PpmImage.h"
#include "tests/support/XServer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <unistd.h>

using namespace vork;

using namespace std::chrono_literals;

namespace {

bool ProcessExists(int pid) { return pid > 0 && kill(pid, 0) == 0; }

std::string Ppm(std::string const& header, std::string const& body) { return header + body; }

} // namespace

TEST(PpmImage, DecodesRowsLeftToRightTopToBottom)
{
    std::string const body { "\x01\x02\x03"
                             "\xFF\x00\x80"
                             "\x00\x00\x00"
                             "\x10\x20\x30",
        12 };
    auto const image = DecodePpm(Ppm("P6\n# a comment\n2 2\n255\n", body));
    ASSERT_TRUE(image);
    ASSERT_EQ(image->Width(), 2);
    ASSERT_EQ(image->Height(), 2);
    EXPECT_EQ(image->PixelAt(0, 0), 0x010203u);
    EXPECT_EQ(image->PixelAt(1, 0), 0xFF0080u);
    EXPECT_EQ(image->PixelAt(0, 1), 0x000000u);
    EXPECT_EQ(image->PixelAt(1, 1), 0x102030u);
}

struct TBadPpm {
    char const* Name;
    std::string Data;
};

void PrintTo(TBadPpm const& c, std::ostream* out) { *out << c.Name; }

class PpmImageRejects : public testing::TestWithParam<TBadPpm> { };

TEST_P(PpmImageRejects, Malformed) { EXPECT_FALSE(DecodePpm(GetParam().Data)) << GetParam().Name; }

INSTANTIATE_TEST_SUITE_P(Cases, PpmImageRejects,
    testing::Values(TBadPpm { "empty", "" }, TBadPpm { "ascii pixmap", "P3\n1 1\n255\n0 0 0\n" },
        TBadPpm { "body one byte short", Ppm("P6\n1 1\n255\n", std::string(2, '\0')) },
        TBadPpm { "body one byte long", Ppm("P6\n1 1\n255\n", std::string(4, '\0')) },
        TBadPpm { "sixteen-bit samples", Ppm("P6\n1 1\n65535\n", std::string(6, '\0')) },
        TBadPpm { "zero width", Ppm("P6\n0 1\n255\n", "") },
        TBadPpm { "dimensions that overflow", Ppm("P6\n99999999 99999999\n255\n", "") },
        TBadPpm { "header cut short", "P6\n12" }, TBadPpm { "no blank after maxval", "P6\n1 1\n255" }),
    NameOfCase);

TEST(XServer, ScreenshotHasTheScreenSize)
{
    SKIP_WITHOUT_XVFB();
    TXServer server({ .ScreenWidth = 320, .ScreenHeight = 200 });
    TSurface const screen = server.Screenshot();
    EXPECT_EQ(screen.Width(), 320);
    EXPECT_EQ(screen.Height(), 200);
}

TEST(XServer, TwoServersGetDifferentDisplays)
{
    SKIP_WITHOUT_XVFB();
    TXServer first;
    TXServer second;
    EXPECT_NE(first.Display(), second.Display());
}

TEST(XServer, ChildSeesTheDisplayAndItsExitStatusArrives)
{
    SKIP_WITHOUT_XVFB();
    TXServer server;
    TChildProcess& child = server.Start("sh", { "-c", "test \"$DISPLAY\" = \"$1\" && exit 7", "sh", server.Display() });
    EXPECT_EQ(child.WaitForExit(10s), 7);
}

TEST(XServer, ExportDisplayIsUndoneWithTheServer)
{
    SKIP_WITHOUT_XVFB();
    setenv("DISPLAY", ":previous", 1);
    {
        TXServer server;
        server.ExportDisplay();
        EXPECT_EQ(std::string(std::getenv("DISPLAY")), server.Display());
    }
    EXPECT_EQ(std::string(std::getenv("DISPLAY")), ":previous");
    unsetenv("DISPLAY");
}

TEST(XServer, LeavesNoProcessBehind)
{
    SKIP_WITHOUT_XVFB();
    std::vector<int> pids;
    std::string lockFile;
    {
        TXServer server({ .WindowManager = true });
        ASSERT_TRUE(server.HasWindowManager());
        pids = { server.ServerPid(), server.WindowManagerPid(), server.Start("sleep", { "600" }).Pid() };
        lockFile = "/tmp/.X" + server.Display().substr(1) + "-lock";
        for (int pid : pids)
            ASSERT_TRUE(ProcessExists(pid)) << pid;
    }
    for (int pid : pids)
        EXPECT_FALSE(ProcessExists(pid)) << pid;
    EXPECT_NE(access(lockFile.c_str(), F_OK), 0) << lockFile;
}

TEST(XServer, WindowManagerClosesAWindowOnRequest)
{
    SKIP_WITHOUT_XVFB();
    TXServer server({ .WindowManager = true });
    TChildProcess& viewer = server.Start("xmessage", { "-name", "harness-probe", "-title", "harness-probe", "probe" });
    auto const window = server.FindWindow("^harness-probe$");
    ASSERT_TRUE(window);
    server.RequestClose(*window);
    EXPECT_TRUE(server.WaitForWindowGone("^harness-probe$"));
    (void)viewer;
}

// xdotool's synchronous move, asked for the point the pointer is already at over a window, waits for a
// motion that never comes (about 15 s); every double-click test moves there twice.
TEST(XServer, MovingThePointerWhereItAlreadyIsOverAWindowDoesNotWait)
{
    SKIP_WITHOUT_XVFB();
    TXServer server;
    server.Start(
        "xmessage", { "-name", "harness-probe", "-title", "harness-probe", "-geometry", "200x100+0+0", "probe" });
    ASSERT_TRUE(server.FindWindow("^harness-probe$"));
    server.MoveMouse(60, 40);
    ASSERT_EQ(server.PointerPosition(), (TPoint { 60, 40 }));

    auto const start = std::chrono::steady_clock::now();
    server.MoveMouse(60, 40);
    server.ClickAt(60, 40, 3);
    server.HoldKeys("shift");
    server.ReleaseKeys("shift");
    auto const took = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(server.PointerPosition(), (TPoint { 60, 40 }));
    EXPECT_LT(took, 5s) << "waited for a motion that never comes";
    server.MoveMouse(120, 70);
    EXPECT_EQ(server.PointerPosition(), (TPoint { 120, 70 }));
}
