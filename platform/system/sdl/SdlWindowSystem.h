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
class TSdlWindowSystem : public TWindowSystem {
public:
    // Opens the display named by DISPLAY. Throws Exception with a one-line reason naming DISPLAY when
    // it is not set or the display cannot be opened, and when another TSdlWindowSystem is alive (SDL's
    // event queue is one per process).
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
