// The X server going away under the running intro: whatever is on the screen (the main window, the
// notice box at start-up, the notice box of a Shift+Ctrl double-click), the program ends within a
// second with one line on standard error and a non-zero status, and never hangs on the dead connection.

#include "tests/support/XServer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>
#include <thread>

using namespace vork;

using namespace std::chrono_literals;

namespace {

// Start(): standard output as it is, standard error kept for Errors().
constexpr bool CaptureErrors = true;

constexpr char const* MainWindowName = "^VoRk Tide Haulers$";
constexpr char const* NoticeBoxName = "TBanner component";

// What is on the screen when the server goes: each starts the intro on `server` and waits for it.
struct TScene {
    char const* Name;
    TChildProcess& (*Reach)(TXServer& server);
};

TChildProcess& MainWindowRunning(TXServer& server)
{
    TChildProcess& intro = server.Start(VORK_INTRO_PATH, {}, {}, false, CaptureErrors);
    if (!server.FindWindow(MainWindowName))
        throw std::runtime_error("the main window did not appear");
    std::this_thread::sleep_for(500ms); // a few ticks of every timer
    return intro;
}

TChildProcess& NoticeBoxAtStartUp(TXServer& server)
{
    TChildProcess& intro = server.Start(VORK_INTRO_PATH, { "QZ" }, {}, false, CaptureErrors);
    if (!server.FindWindow(NoticeBoxName))
        throw std::runtime_error("the notice box did not appear");
    return intro;
}

TChildProcess& NoticeBoxOfTheDoubleClick(TXServer& server)
{
    TChildProcess& intro = server.Start(VORK_INTRO_PATH, {}, {}, false, CaptureErrors);
    auto const window = server.FindWindow(MainWindowName);
    if (!window)
        throw std::runtime_error("the main window did not appear");
    std::this_thread::sleep_for(500ms);
    TRect const client = server.ClientRect(*window);
    server.MoveMouse(client.Left + 200, client.Top + 268); // on the sentence's banner
    server.HoldKeys("shift+ctrl");
    server.Click(1, 2);
    server.ReleaseKeys("shift+ctrl");
    if (!server.FindWindow(NoticeBoxName))
        throw std::runtime_error("the double-click showed no notice box");
    return intro;
}

struct TLoss {
    TScene Scene;
    int Signal;
    char const* SignalName;
};

void PrintTo(TLoss const& loss, std::ostream* out) { *out << loss.Scene.Name << " " << loss.SignalName; }

class IntroLosesTheDisplay : public testing::TestWithParam<TLoss> { };

TEST_P(IntroLosesTheDisplay, EndsAtOnceWithOneLine)
{
    SKIP_WITHOUT_XVFB();
    // Each round its own server: the race between the loop and the loss differs from one to the next.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TXServer server({ .WindowManager = true });
        TChildProcess& intro = GetParam().Scene.Reach(server);
        ASSERT_TRUE(intro.Running());

        kill(server.ServerPid(), GetParam().Signal);
        auto const status = intro.WaitForExit(1s);
        ASSERT_TRUE(status) << "still running a second after the X server went";
        EXPECT_NE(*status, 0);
        EXPECT_LT(*status, 128) << "ended by a signal";
        EXPECT_EQ(intro.Errors(), "vork-intro: lost the connection to the X display " + server.Display() + "\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, IntroLosesTheDisplay,
    testing::Values(TLoss { { "MainWindow", MainWindowRunning }, SIGTERM, "Terminated" },
        TLoss { { "MainWindow", MainWindowRunning }, SIGKILL, "Killed" },
        TLoss { { "NoticeBoxAtStartUp", NoticeBoxAtStartUp }, SIGTERM, "Terminated" },
        TLoss { { "NoticeBoxAtStartUp", NoticeBoxAtStartUp }, SIGKILL, "Killed" },
        TLoss { { "NoticeBoxOfTheDoubleClick", NoticeBoxOfTheDoubleClick }, SIGTERM, "Terminated" },
        TLoss { { "NoticeBoxOfTheDoubleClick", NoticeBoxOfTheDoubleClick }, SIGKILL, "Killed" }),
    [](auto const& info) { return std::string(info.param.Scene.Name) + "_" + info.param.SignalName; });

} // namespace
