#pragma once

#include "platform/draw/Rect.h"
#include "platform/draw/Surface.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/XServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vork {

// How a TWestonServer starts.
struct TWestonOptions {
    // weston's headless backend: an output and no seat at all (no pointer, no keyboard), no X server.
    bool Headless { false };
    // The output's integer scale (weston --scale): 2 is a dense screen.
    int Scale { 1 };
    // weston's desktop shell in place of the kiosk shell: windows at their own size where the shell
    // puts them, with the frames the program draws (the shell draws none), minimised by their frame's
    // button. Its background is black and it has no panel, so ShownRect finds the windows as on kiosk.
    bool DesktopShell { false };
};

// A private Wayland compositor for one test: weston (pixman, kiosk shell or the desktop shell, --debug for the
// screenshooter) in a private XDG_RUNTIME_DIR of mode 0700 under a socket name of its own, as the
// window of a private Xvfb (TXServer) through which xdotool gives it real input; the output is
// 1024 x 768 at the X screen's top left, so a point of the output is the same point of the X screen.
//
//   SKIP_WITHOUT_WESTON();
//   TWestonServer weston;
//   TChildProcess& intro = weston.Start(program);   // WAYLAND_DISPLAY, XDG_RUNTIME_DIR and DISPLAY set
//   TSurface output = weston.Screenshot();          // weston-screenshooter
//   weston.X().ClickAt(x, y);
//
// The destructor stops the programs started through Start(), weston and the X server.
class TWestonServer {
public:
    static constexpr int OutputWidth = 1024;
    static constexpr int OutputHeight = 768;
    static constexpr int ParkingHeight = 32; // X screen below the output, where the pointer starts

    // True when weston, weston-screenshooter and Xvfb can be started (tests skip without them).
    [[nodiscard]] static bool Installed();

    explicit TWestonServer(TWestonOptions options = {});
    ~TWestonServer();
    TWestonServer(TWestonServer const&) = delete;
    TWestonServer& operator=(TWestonServer const&) = delete;

    [[nodiscard]] std::string const& SocketName() const { return FSocketName; }
    [[nodiscard]] int Pid() const { return FWeston.Pid(); }
    // WAYLAND_DISPLAY, XDG_RUNTIME_DIR and (the X server's) DISPLAY for child processes.
    [[nodiscard]] std::map<std::string, std::string> Environment() const;
    // The X server weston shows its output in (not there with the headless backend).
    [[nodiscard]] TXServer& X() const { return *FX; }

    TChildProcess& Start(std::string const& program, std::vector<std::string> const& arguments = {},
        std::map<std::string, std::string> const& extraEnvironment = {}, bool captureErrors = false);

    // The whole output, as the compositor has composed it (its X window; weston-screenshooter on the
    // headless backend, which shows our windows' pixels as transparent black).
    [[nodiscard]] TSurface Screenshot() const;
    // The rectangle of the output that is not the kiosk shell's black background (ShownRect), waiting
    // up to `timeout` for one that `wanted` accepts; nothing if none comes.
    [[nodiscard]] std::optional<TRect> WaitForShown(std::function<bool(TRect const&)> const& wanted,
        std::chrono::milliseconds timeout = std::chrono::milliseconds(10000)) const;

private:
    std::unique_ptr<TXServer> FX;
    std::string FRuntimeDir;
    std::string FSocketName;
    TChildProcess FWeston;
    std::vector<std::unique_ptr<TChildProcess>> FPrograms;
};

// The bounding rectangle of everything in `output` that is not black; empty when all is.
[[nodiscard]] TRect ShownRect(TSurface const& output);

// Whether the two processes hold the two ends of a local socket (a client and its server).
[[nodiscard]] bool ProcessesConnected(int first, int second);

#define SKIP_WITHOUT_WESTON()                                                                                          \
    do {                                                                                                               \
        if (!TWestonServer::Installed())                                                                               \
            GTEST_SKIP() << "weston, weston-screenshooter or Xvfb is not installed";                                   \
    } while (false)

} // namespace vork
