#pragma once

#include "platform/draw/Rect.h"
#include "platform/draw/Surface.h"
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vork {

using TXWindowId = unsigned long;

// How a TXServer starts.
struct TXServerOptions {
    bool WindowManager { false }; // openbox with the system's stock configuration, session management off
    int ScreenWidth { 1024 };
    int ScreenHeight { 768 };
};

// A private X server for one test: Xvfb on a free display number (chosen by Xvfb itself through
// -displayfd, so parallel tests never collide), optionally with the openbox window manager, plus the
// X tools a test needs to look at the screen and to act like a user.
//
//   SKIP_WITHOUT_XVFB();
//   TXServer server({ .WindowManager = true });
//   server.ExportDisplay();                        // this process now talks to it (SDL, in-process)
//   TChildProcess intro = server.Start(program, {}); // or a child process talks to it
//   auto window = server.FindWindow("VoRk");
//   server.MoveMouse(x, y); server.Click();
//   TSurface screen = server.Screenshot();
//
// Every call that runs a tool throws std::runtime_error naming the tool when it is missing or fails.
// The destructor stops the programs started through Start(), the window manager and the server, and
// puts DISPLAY back as it was: nothing is left running. If the test process dies instead, the kernel
// kills them with it (they are bound to the thread that started them: make the server, and call
// Start, on the thread that runs the test).
class TXServer {
public:
    // True if Xvfb can be started (tests skip without it).
    [[nodiscard]] static bool XvfbInstalled();

    // Starts the server (and the window manager, waiting until it has taken over the screen).
    // Throws std::runtime_error if either does not come up.
    explicit TXServer(TXServerOptions options = {});
    ~TXServer();
    TXServer(TXServer const&) = delete;
    TXServer& operator=(TXServer const&) = delete;

    // The display name, ":<n>".
    [[nodiscard]] std::string const& Display() const { return FDisplay; }
    [[nodiscard]] bool HasWindowManager() const { return FWindowManager.Pid() > 0; }
    [[nodiscard]] int ServerPid() const { return FServer.Pid(); }
    [[nodiscard]] int WindowManagerPid() const { return FWindowManager.Pid(); }
    // DISPLAY for child processes.
    [[nodiscard]] std::map<std::string, std::string> Environment() const { return { { "DISPLAY", FDisplay } }; }

    // Points this process's DISPLAY at the server (until the destructor restores it).
    void ExportDisplay();

    // Starts `program` with `arguments` on this display; it is stopped with the server if still running.
    // The returned object refers to it; WaitForExit on it gives its exit status; with `captureOutput`
    // ReadOutput gives what it wrote to its standard output, and with `captureErrors` its standard error
    // is kept for Errors() instead of reaching the test's.
    TChildProcess& Start(std::string const& program, std::vector<std::string> const& arguments = {},
        std::map<std::string, std::string> const& extraEnvironment = {}, bool captureOutput = false,
        bool captureErrors = false);

    // The whole screen, or the inside of one window (its client area), as 0x00RRGGBB pixels.
    [[nodiscard]] TSurface Screenshot() const;
    [[nodiscard]] TSurface Screenshot(TXWindowId window) const;

    // The first visible window whose name matches the regular expression `name`, waiting for it to
    // appear up to `timeout`; nothing if none does.
    [[nodiscard]] std::optional<TXWindowId> FindWindow(
        std::string const& name, std::chrono::milliseconds timeout = std::chrono::milliseconds(10000)) const;
    // Waits until no window matching `name` is visible; false if one still is after `timeout`.
    bool WaitForWindowGone(
        std::string const& name, std::chrono::milliseconds timeout = std::chrono::milliseconds(10000)) const;

    // The pointer's shape now, by the name XFixes gives it ("hand2", "left_ptr", "tcross"; empty for
    // a shape without a name). In XCursor.cpp.
    [[nodiscard]] std::string CursorName() const;

    // The window's client area in screen coordinates (xwininfo's absolute position and size).
    [[nodiscard]] TRect ClientRect(TXWindowId window) const;
    // The window manager's frame around the client, in screen coordinates (the client rect without one).
    [[nodiscard]] TRect FrameRect(TXWindowId window) const;

    // Input, as a user would give it (xdotool). Buttons: 1 left, 2 middle, 3 right. `keys` use xdotool's
    // names joined by '+': "alt+x", "alt+F4", "shift+ctrl", "Return".
    // MoveMouse returns once the pointer is at the point (at once if it is there already).
    void MoveMouse(int screenX, int screenY) const;
    [[nodiscard]] TPoint PointerPosition() const;
    void Click(int button = 1, int count = 1) const;
    void ClickAt(int screenX, int screenY, int button = 1, int count = 1) const;
    void PressKeys(std::string const& keys) const;
    void HoldKeys(std::string const& keys) const;
    void ReleaseKeys(std::string const& keys) const;
    void FocusWindow(TXWindowId window) const;

    // Asks the window manager to close the window (wmctrl -c: the close box, Alt+F4 or the system menu's
    // Close all come to this). Needs the window manager.
    void RequestClose(TXWindowId window) const;

    // Runs an X tool on this display; throws std::runtime_error if it is missing or exits with an error.
    std::string RunTool(std::string const& program, std::vector<std::string> const& arguments) const;

private:
    void MakeScratchFolder();
    void StartServer(TXServerOptions const& options);
    void StartWindowManager();

    TChildProcess FServer;
    TChildProcess FWindowManager;
    std::vector<std::unique_ptr<TChildProcess>> FPrograms;
    std::string FDisplay;
    std::string FScratchFolder;
    std::optional<std::string> FSavedDisplay;
    bool FExported { false };
};

// Skips the current test when there is no Xvfb to run it on.
#define SKIP_WITHOUT_XVFB()                                                                                            \
    do {                                                                                                               \
        if (!TXServer::XvfbInstalled())                                                                                \
            GTEST_SKIP() << "Xvfb is not installed";                                                                   \
    } while (false)

} // namespace vork
