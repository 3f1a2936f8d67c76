#pragma once

#include "platform/system/WindowSystem.h"
#include "platform/system/sdl/SdlEventTranslator.h"
#include "platform/system/sdl/SdlTone.h"

#include <deque>
#include <memory>

// The window system of an X11 desktop (or any display SDL2 can open), through SDL2's video and
// events and, for the beep only, its audio.
//
// Implements: native windows (TSdlNativeWindow), mouse and keys with the shift state, close requests
// (the close box, the window manager's Close and Alt+F4, also without a window manager), exposure and
// resizing, an idle wait that sleeps in the X connection until an event or the deadline, the
// information tone. Does not: the desktop's own sound themes, clipboard, drag and drop, text input.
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
    [[nodiscard]] std::uint64_t NowMilliseconds() const override;
    // Deadline in the past: looks once. No deadline: sleeps until an event.
    std::optional<TWindowEvent> WaitEvent(std::optional<std::uint64_t> deadline) override;
    // Any type plays the same soft information tone; silent without a sound device.
    void Beep(unsigned type) override;

private:
    [[nodiscard]] int WaitMilliseconds(std::optional<std::uint64_t> deadline) const;
    void FillInKeyboardWindow(TWindowEvent& event) const;

    TSdlEventTranslator FTranslator;
    std::deque<TWindowEvent> FPending;
    TSdlTone FTone;
};

// The SDL window system for the display in DISPLAY; throws Exception as TSdlWindowSystem does.
std::unique_ptr<TWindowSystem> CreateSdlWindowSystem();
