#pragma once

#include "platform/system/WindowSystem.h"

#include <SDL_events.h>

#include <cstdint>
#include <deque>

namespace vork {

// Turns SDL's events into the window system's, one SDL event at a time and in order, keeping the
// modifier and button state as the events themselves report it (not as SDL's state is when the event
// is read), so a click made while Shift and Ctrl were held carries them even if the keys were already
// released by the time the click is read.
class TSdlEventTranslator {
public:
    // Appends to `events` what `event` means for the application:
    // - mouse buttons and motion in client coordinates with the shift state; Clicks is 1 for a single
    //   press and 2 for the second press of a double-click (a third press starts a new pair: 1, 2, 1, 2);
    // - keys with a virtual-key code, KeyDown repeated while a key is held; Alt+F4 that reaches the
    //   window (no window manager took it) is followed by a CloseRequest for that window;
    // - the close box -> CloseRequest; shown, uncovered, restored -> Exposed (not queued twice while an
    //   Exposed for that window is the latest of its Exposed and Concealed still waiting in `events`);
    //   hidden, minimised -> Concealed; a new client size -> Resized;
    // - SDL_QUIT -> Quit, except right after a window's CloseRequest, which already said it.
    // Everything else appends nothing.
    void Translate(SDL_Event const& event, std::deque<TWindowEvent>& events);
    // Window pixels per pixel of the program (1 by default): mouse positions and client sizes are
    // divided by it, rounding down.
    void SetScale(int scale) { FScale = scale < 1 ? 1 : scale; }

private:
    void TranslateMouseButton(SDL_MouseButtonEvent const& button, bool down, std::deque<TWindowEvent>& events);
    void TranslateMouseMotion(SDL_MouseMotionEvent const& motion, std::deque<TWindowEvent>& events);
    void TranslateKey(SDL_KeyboardEvent const& key, bool down, std::deque<TWindowEvent>& events);
    void TranslateWindowEvent(SDL_WindowEvent const& window, std::deque<TWindowEvent>& events);
    [[nodiscard]] TShiftState CurrentShift() const;
    [[nodiscard]] int Unscaled(int windowPixels) const;

    std::uint16_t FKeyMod { 0 };
    std::uint32_t FButtons { 0 };
    bool FLastWasCloseRequest { false };
    int FScale { 1 };
};

} // namespace vork
