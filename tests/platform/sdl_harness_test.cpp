// The X-server harness the end-to-end tests stand on: a private Xvfb, screenshots, child programs
// whose exit status arrives, and nothing left running afterwards.

#include "tests/support/CaseName.h"
#include "tests/support/XServer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <unistd.h>

using namespace vork;

using namespace std::chrono_literals;

namespace {

bool ProcessExists(int pid) { return pid > 0 && kill(pid, 0) == 0; }

} // namespace

TEST(XServer, ScreenshotHasTheScreenSize)
{
    SKIP_WITHOUT_XVFB();
    TXServer server({ .ScreenWidth = 320, .ScreenHeight = 200 });
    TSurface const screen = server.Screenshot();
    EXPECT_EQ(screen.Width(), 320);
    EXPECT_EQ(screen.Height(), 200);
}

// Xlib's own handler ends the program on a failed request: a picture of a window that is gone must
// be an error the test sees instead.
TEST(XServer, PictureOfAWindowThatIsGoneIsAnErrorNotTheEndOfTheTest)
{
    SKIP_WITHOUT_XVFB();
    TXServer server;
    EXPECT_THROW((void)server.Screenshot(TXWindowId { 0x7FFFFF }), std::runtime_error);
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
