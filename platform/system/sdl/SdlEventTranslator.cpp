#include "platform/system/sdl/internal/SdlEventTranslator.h"

#include "platform/system/sdl/internal/SdlKeyMap.h"

#include <algorithm>
#include <optional>

namespace vork {

namespace {

std::optional<TMouseButton> MouseButtonFromSdl(std::uint8_t button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return mbLeft;
    case SDL_BUTTON_RIGHT:
        return mbRight;
    case SDL_BUTTON_MIDDLE:
        return mbMiddle;
    default:
        return std::nullopt; // the side buttons have no classic message
    }
}

// The classic platform reports presses in pairs: the second of two quick presses is the double-click,
// a third one is an ordinary press again.
int ClicksOfPress(std::uint8_t sdlClicks) { return sdlClicks >= 2 && sdlClicks % 2 == 0 ? 2 : 1; }

// Whether the latest visibility change of the window still waiting is an Exposed: another would only
// repaint it twice. After a Concealed it is needed, or the window would stay unpainted.
bool ExposedWaiting(std::deque<TWindowEvent> const& events, int windowId)
{
    auto latest = std::find_if(events.rbegin(), events.rend(), [windowId](TWindowEvent const& event) {
        return event.WindowId == windowId
            && (event.Kind == TWindowEventKind::Exposed || event.Kind == TWindowEventKind::Concealed);
    });
    return latest != events.rend() && latest->Kind == TWindowEventKind::Exposed;
}

TWindowEvent WindowEvent(TWindowEventKind kind, std::uint32_t windowId)
{
    TWindowEvent event;
    event.Kind = kind;
    event.WindowId = static_cast<int>(windowId);
    return event;
}

} // namespace

void TSdlEventTranslator::Translate(SDL_Event const& event, std::deque<TWindowEvent>& events)
{
    bool const wasCloseRequest = FLastWasCloseRequest;
    FLastWasCloseRequest = false;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        TranslateMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN, events);
        break;
    case SDL_MOUSEMOTION:
        TranslateMouseMotion(event.motion, events);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKey(event.key, event.type == SDL_KEYDOWN, events);
        break;
    case SDL_WINDOWEVENT:
        TranslateWindowEvent(event.window, events);
        break;
    case SDL_QUIT:
        // Without the hint that stops it, SDL follows the last window's close with a quit of its own.
        if (!wasCloseRequest)
            events.push_back(WindowEvent(TWindowEventKind::Quit, 0));
        break;
    default:
        break;
    }
}

int TSdlEventTranslator::Unscaled(int windowPixels) const
{
    // Rounded down, also left of and above the window (a captured drag).
    int const quotient = windowPixels / FScale;
    return windowPixels % FScale < 0 ? quotient - 1 : quotient;
}

TShiftState TSdlEventTranslator::CurrentShift() const { return ShiftStateFromSdl(FKeyMod, FButtons); }

void TSdlEventTranslator::TranslateMouseButton(
    SDL_MouseButtonEvent const& button, bool down, std::deque<TWindowEvent>& events)
{
    auto const which = MouseButtonFromSdl(button.button);
    if (!which)
        return;
    if (down)
        FButtons |= SDL_BUTTON(button.button);
    else
        FButtons &= ~SDL_BUTTON(button.button);

    TWindowEvent translated = WindowEvent(
        down ? TWindowEventKind::MouseDown : TWindowEventKind::MouseUp, button.windowID);
    translated.X = Unscaled(button.x);
    translated.Y = Unscaled(button.y);
    translated.Button = *which;
    translated.Clicks = down ? ClicksOfPress(button.clicks) : 1;
    translated.Shift = CurrentShift();
    if (down && translated.Clicks == 2)
        translated.Shift.Include(ssDouble);
    events.push_back(translated);
}

void TSdlEventTranslator::TranslateMouseMotion(SDL_MouseMotionEvent const& motion, std::deque<TWindowEvent>& events)
{
    FButtons = motion.state;
    TWindowEvent translated = WindowEvent(TWindowEventKind::MouseMove, motion.windowID);
    translated.X = Unscaled(motion.x);
    translated.Y = Unscaled(motion.y);
    translated.Shift = CurrentShift();
    events.push_back(translated);
}

void TSdlEventTranslator::TranslateKey(SDL_KeyboardEvent const& key, bool down, std::deque<TWindowEvent>& events)
{
    // SDL stamps each key event with the modifiers as they are after it (Shift's own press includes Shift).
    FKeyMod = key.keysym.mod;
    int const virtualKey = VirtualKeyFromSdl(key.keysym.sym);
    if (virtualKey == 0)
        return;
    TWindowEvent translated = WindowEvent(down ? TWindowEventKind::KeyDown : TWindowEventKind::KeyUp, key.windowID);
    translated.Key = virtualKey;
    translated.Shift = CurrentShift();
    events.push_back(translated);

    // A window manager takes Alt+F4 for itself; when one reaches us there is none that does, and the
    // window closes as the classic platform's would. Ctrl+Alt+F4 is the console switch, not a close.
    bool const altOnly = (FKeyMod & KMOD_ALT) && !(FKeyMod & KMOD_CTRL);
    if (down && !key.repeat && virtualKey == VK_F4 && altOnly) {
        events.push_back(WindowEvent(TWindowEventKind::CloseRequest, key.windowID));
        FLastWasCloseRequest = true;
    }
}

void TSdlEventTranslator::TranslateWindowEvent(SDL_WindowEvent const& window, std::deque<TWindowEvent>& events)
{
    switch (window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        events.push_back(WindowEvent(TWindowEventKind::CloseRequest, window.windowID));
        FLastWasCloseRequest = true;
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
        if (!ExposedWaiting(events, static_cast<int>(window.windowID)))
            events.push_back(WindowEvent(TWindowEventKind::Exposed, window.windowID));
        break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
        events.push_back(WindowEvent(TWindowEventKind::Concealed, window.windowID));
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        // SDL_WINDOWEVENT_RESIZED says the same for outside resizes only; this one comes for every change.
        TWindowEvent resized = WindowEvent(TWindowEventKind::Resized, window.windowID);
        resized.Width = Unscaled(window.data1);
        resized.Height = Unscaled(window.data2);
        events.push_back(resized);
        break;
    }
    case SDL_WINDOWEVENT_LEAVE:
        events.push_back(WindowEvent(TWindowEventKind::MouseLeave, window.windowID));
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Keys let go while another window has the focus would otherwise stay down here.
        FKeyMod = 0;
        FButtons = 0;
        break;
    default:
        break;
    }
}

} // namespace vork
