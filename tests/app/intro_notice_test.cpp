// The notice box as a person meets it in the real program: Escape closes it (it has only an OK
// button), and the beep that comes with the Shift+Ctrl double-click says nothing on standard error,
// on this machine as on any without a sound card.

#include "tests/support/PngImage.h"
#include "tests/support/XServer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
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

namespace {

// What the window manager was told of a window and what it allows on it (xprop).
std::string WindowManagerView(TXServer const& server, TXWindowId window)
{
    return server.RunTool("xprop",
        { "-id", std::to_string(window), "_NET_WM_WINDOW_TYPE", "WM_TRANSIENT_FOR", "_NET_WM_ALLOWED_ACTIONS",
            "_MOTIF_WM_HINTS" });
}

// Openbox keeps a minimise box on every window whatever the hints say (its own choice); what the
// box asks for is in its hints: moving and closing only (functions 0x24), a title, a border and
// a menu (decorations 0x1a), and openbox then offers no maximising.
void ExpectADialog(std::string const& view)
{
    EXPECT_NE(view.find("_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG"), std::string::npos) << view;
    EXPECT_NE(view.find("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x24, 0x1a, 0x0, 0x0"), std::string::npos) << view;
    EXPECT_EQ(view.find("_NET_WM_ACTION_MAXIMIZE"), std::string::npos) << view;
}

} // namespace

// The notice box is a dialog to the window manager, with neither minimising nor maximising; once the main
// window exists the box belongs to it (transient for it), so it stays above it.
TEST(IntroNotice, TheBoxIsADialogTransientForTheMainWindowWhenThereIsOne)
{
    SKIP_WITHOUT_XVFB();
    TXServer server({ .WindowManager = true });
    TChildProcess& intro = server.Start(VORK_INTRO_PATH, { "QZ" });
    auto box = server.FindWindow(NoticeBoxName);
    ASSERT_TRUE(box);
    std::this_thread::sleep_for(300ms); // the window manager has framed it
    std::string const before = WindowManagerView(server, *box);
    ExpectADialog(before);
    EXPECT_NE(before.find("WM_TRANSIENT_FOR:  not found"), std::string::npos) << "no owner yet: " << before;
    server.FocusWindow(*box);
    server.PressKeys("Return");
    ASSERT_TRUE(server.WaitForWindowGone(NoticeBoxName));

    auto const window = server.FindWindow(MainWindowName);
    ASSERT_TRUE(window);
    std::this_thread::sleep_for(700ms);
    std::string const main = WindowManagerView(server, *window);
    EXPECT_NE(main.find("_NET_WM_WINDOW_TYPE_NORMAL"), std::string::npos) << main;
    EXPECT_NE(main.find("_NET_WM_ACTION_MINIMIZE"), std::string::npos) << "the main window keeps its boxes: " << main;

    TRect const client = server.ClientRect(*window);
    server.MoveMouse(client.Left + 200, client.Top + 268);
    server.HoldKeys("shift+ctrl");
    server.Click(1, 2);
    server.ReleaseKeys("shift+ctrl");
    box = server.FindWindow(NoticeBoxName);
    ASSERT_TRUE(box);
    std::this_thread::sleep_for(300ms);
    std::string const owned = WindowManagerView(server, *box);
    ExpectADialog(owned);
    char owner[32];
    std::snprintf(owner, sizeof owner, "window id # 0x%lx", *window);
    EXPECT_NE(owned.find(owner), std::string::npos) << owned;
    WritePngFile(testing::TempDir() + "intro-notice-dialog.png", server.Screenshot());
    server.FocusWindow(*box);
    server.PressKeys("Return");
    ASSERT_TRUE(server.WaitForWindowGone(NoticeBoxName));
    server.FocusWindow(*window);
    server.PressKeys("alt+x");
    EXPECT_EQ(intro.WaitForExit(2s), 0);
}
