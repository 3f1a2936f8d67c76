#pragma once

#include "platform/system/WindowSystem.h"
#include "platform/system/sdl/SdlWindowSystem.h"
#include "platform/system/sdl/internal/ConnectionWait.h"
#include "platform/system/sdl/internal/SdlCursors.h"
#include "platform/system/sdl/internal/SdlEventTranslator.h"
#include "platform/system/sdl/internal/SdlNativeWindow.h"
#include "platform/system/sdl/internal/SdlTone.h"

#include <deque>
#include <memory>

namespace vork {

// The window system of an X11 desktop (or any display SDL2 can open), through SDL2's video and
// events and, for the beep only, its audio.
//
// Implements: native windows (TSdlNativeWindow), mouse and keys with the shift state, close requests
// (the close box, the window manager's Close and Alt+F4, also without a window manager), exposure and
// resizing, visibility (hidden and minimised windows are concealed), an idle wait that sleeps in the
// X connection until an event or the deadline to the nanosecond (epoll_pwait2, or ppoll), the
// information tone, the pointer's shape (SDL's system cursors), and scaling for dense screens: VORK_SCALE=N, or Xft.dpi
// of 192 or more in the X resources (scale dpi / 96), opens every window N times larger and presents each pixel as an N
// x N block, with mouse positions divided back. Does not: the desktop's own sound themes, clipboard, drag and drop,
// text input.
//
// SDL is set up to leave the process alone: no signal handlers, the screensaver untouched, no
// compositor bypass, no quit of its own when the last window closes.
//
// Losing the display (the X server ended) ends the process at once with one line on standard error
// (X11ConnectionLoss.h): nothing of a window can be saved or closed through a dead connection.
class TSdlWindowSystem : public TWindowSystem {
public:
    // Opens the display named by DISPLAY (or whatever SDL_VIDEODRIVER names). Throws Exception with a
    // one-line reason: DISPLAY not set or not reachable, a video driver that SDL does not have or that
    // fails, another TSdlWindowSystem alive (SDL's event queue is one per process); EOutOfResources when
    // too few file descriptors are left for the display and a window's title. With a driver that
    // shows nothing (dummy, offscreen) it says so in one line on standard error and goes on.
    TSdlWindowSystem();
    ~TSdlWindowSystem() override; // closes SDL's video, events and audio (windows still open go with it)
    TSdlWindowSystem(TSdlWindowSystem const&) = delete;
    TSdlWindowSystem& operator=(TSdlWindowSystem const&) = delete;

    std::unique_ptr<TNativeWindow> CreateNativeWindow(TWindowParams const& params) override;
    // CLOCK_MONOTONIC since the system started.
    [[nodiscard]] std::uint64_t NowMilliseconds() const override;
    // Deadline in the past: looks once. No deadline: sleeps until an event. Otherwise returns within
    // the scheduler's wake-up latency of the deadline's first nanosecond.
    std::optional<TWindowEvent> WaitEvent(std::optional<std::uint64_t> deadline) override;
    // Any type plays the same soft information tone; silent without a sound device.
    void Beep(unsigned type) override;
    // The first display's usable bounds, in the program's pixels.
    [[nodiscard]] TRect WorkArea() const override;
    // SDL's system cursor nearest to the shape (SdlCursors.cpp).
    void SetCursor(TCursor cursor) override;

    // Window pixels per pixel of the program.
    [[nodiscard]] int Scale() const { return FScale; }
    // How many times SDL has been asked to read the display connection, for tests and measurements.
    [[nodiscard]] std::uint64_t Pumps() const { return FPumps; }

private:
    [[nodiscard]] std::uint64_t NowNanoseconds() const;
    // When the wait for `deadline` (or the tone's end) is over, in NowNanoseconds(); nothing: no limit.
    [[nodiscard]] std::optional<std::uint64_t> WakeAt(std::optional<std::uint64_t> deadline) const;
    // False when the sleep ran to its end with nothing arriving on the connection.
    bool SleepUntil(std::uint64_t wakeNanoseconds);
    // True unless SDL can have nothing new: see the definition.
    [[nodiscard]] bool SdlMayHaveNews() const;
    void FillInKeyboardWindow(TWindowEvent& event) const;

    TSdlEventTranslator FTranslator;
    std::deque<TWindowEvent> FPending;
    TSdlTone FTone;
    std::unique_ptr<TSdlCursors> FCursors; // made on first use; freed before SDL's video closes
    int FScale { 1 };
    TConnectionWait FConnectionWait; // on the X connection, once a window has shown which it is
    std::shared_ptr<TSdlCalls> FCalls { std::make_shared<TSdlCalls>() }; // counted by the windows too
    // SDL's queue was found empty after a pump, with FCalls at FCallsWhenDrained, and every sleep
    // since ended with nothing to read; FPumpedAt is when SDL last pumped.
    bool FDrained { false };
    std::uint64_t FCallsWhenDrained { 0 };
    std::uint64_t FPumpedAt { 0 };
    std::uint64_t FPumps { 0 };
    std::uint64_t FStartNanoseconds { 0 };
};

} // namespace vork
