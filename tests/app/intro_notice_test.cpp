// The notice box as a person meets it in the real program: Escape closes it (it has only an OK
// button), and the beep that comes with the Shift+Ctrl double-click says nothing on standard error,
// on this machine as on any without a sound card.

#include "tests/support/XServer.h"

#include <gtest/gtest.h>

#include <thread>

using namespace vork;

using namespace std::chrono_literals;

namespace {

// Start(): standard output as it is, standard error kept for Errors().
constexpr bool CaptureErrors = true;

constexpr char const* MainWindowName = "^VoRk Tide Haulers$";
constexpr char const* NoticeBoxName = "TBanner component";

} // namespace

TEST(IntroNotice, EscapeClosesTheNoticeBoxAtStartUp)
{
    SKIP_WITHOUT_XVFB();
    TXServer server({ .WindowManager = true });
    TChildProcess& intro = server.Start(VORK_INTRO_PATH, { "QZ" });
    auto const box = server.FindWindow(NoticeBoxName);
    ASSERT_TRUE(box) << "no notice box";
    server.FocusWindow(*box);
    server.PressKeys("Escape");
    EXPECT_TRUE(server.WaitForWindowGone(NoticeBoxName, 3000ms)) << "Escape left the box open";
    auto const window = server.FindWindow(MainWindowName);
    ASSERT_TRUE(window) << "no main window after the box";
    std::this_thread::sleep_for(500ms);
    server.FocusWindow(*window);
    server.PressKeys("alt+x");
    EXPECT_EQ(intro.WaitForExit(2s), 0);
}

TEST(IntroNotice, TheDoubleClickBeepsWithoutAWordOnStandardError)
{
    SKIP_WITHOUT_XVFB();
    TXServer server({ .WindowManager = true });
    TChildProcess& intro = server.Start(VORK_INTRO_PATH, {}, {}, false, CaptureErrors);
    auto const window = server.FindWindow(MainWindowName);
    ASSERT_TRUE(window);
    std::this_thread::sleep_for(700ms);
    TRect const client = server.ClientRect(*window);
    server.MoveMouse(client.Left + 200, client.Top + 268);
    server.HoldKeys("shift+ctrl");
    server.Click(1, 2);
    server.ReleaseKeys("shift+ctrl");
    auto const box = server.FindWindow(NoticeBoxName);
    ASSERT_TRUE(box) << "the double-click showed no notice box";
    std::this_thread::sleep_for(500ms); // the tone plays out and its device closes
    server.FocusWindow(*box);
    server.PressKeys("Return");
    ASSERT_TRUE(server.WaitForWindowGone(NoticeBoxName));
    server.FocusWindow(*window);
    server.PressKeys("alt+x");
    EXPECT_EQ(intro.WaitForExit(2s), 0);
    EXPECT_EQ(intro.Errors(), "");
}
