#include "platform/system/sdl/SdlWindowSystem.h"

#include "platform/core/Exception.h"
#include "platform/system/sdl/SdlNativeWindow.h"
#include "platform/system/sdl/X11ErrorPolicy.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

namespace {

// SDL's event queue and video state are the process's; two systems would take each other's events.
bool SystemAlive = false;

void SetQuietHints()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifdef SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
#endif
    // The click that gives a window the focus is a click like any other, as on the classic desktop;
    // SDL would drop a press read within a few milliseconds of the focus change, which is every press
    // when the loop reads the two together.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The window surface is the X server's own image; the texture path would draw through OpenGL,
    // which under a server without a GPU is a software renderer doing the same copy more slowly.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL would otherwise fall back to other drivers (the console's KMS) when X is not there. A user's
    // SDL_VIDEODRIVER still wins over this default.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}

std::string DisplayName()
{
    char const* display = std::getenv("DISPLAY");
    return display ? display : "";
}

} // namespace

TSdlWindowSystem::TSdlWindowSystem()
{
    if (SystemAlive)
        throw Exception("cannot open the display twice: an SDL window system is already running");
    std::string const display = DisplayName();
    if (display.empty())
        throw Exception("cannot open the display: DISPLAY is not set");
    SetQuietHints();
    // Before SDL's video starts: SDL keeps the handler it finds and puts it back when its video
    // stops, and it closes its second connection (the one it wakes a waiting loop through) only
    // after that, when an error about a window gone meanwhile can still arrive.
    InstallX11ErrorPolicy();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::string const reason = SDL_GetError();
        SDL_Quit();
        throw Exception("cannot open the display: DISPLAY=" + display + " cannot be reached (" + reason + ")");
    }
    SystemAlive = true;
}

TSdlWindowSystem::~TSdlWindowSystem()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
    SystemAlive = false;
}

std::unique_ptr<TNativeWindow> TSdlWindowSystem::CreateNativeWindow(TWindowParams const& params)
{
    return std::make_unique<TSdlNativeWindow>(params);
}

std::uint64_t TSdlWindowSystem::NowMilliseconds() const
{
    return SDL_GetTicks64();
}

int TSdlWindowSystem::WaitMilliseconds(std::optional<std::uint64_t> deadline) const
{
    std::optional<std::uint64_t> until = deadline;
    if (FTone.DevicePending())
        until = std::min(until.value_or(UINT64_MAX), FTone.CloseAt());
    if (!until)
        return -1;
    std::uint64_t const now = NowMilliseconds();
    if (*until <= now)
        return 0;
    return static_cast<int>(std::min<std::uint64_t>(*until - now, INT_MAX));
}

// SDL names no window on a key event while no window of ours has the keyboard focus in its eyes
// (possible without a window manager, where the focus follows the pointer).
void TSdlWindowSystem::FillInKeyboardWindow(TWindowEvent& event) const
{
    bool const keyboard = event.Kind == TWindowEventKind::KeyDown || event.Kind == TWindowEventKind::KeyUp
        || event.Kind == TWindowEventKind::CloseRequest;
    if (!keyboard || event.WindowId != 0)
        return;
    if (SDL_Window* focus = SDL_GetKeyboardFocus())
        event.WindowId = static_cast<int>(SDL_GetWindowID(focus));
    else if (SDL_Window* pointer = SDL_GetMouseFocus())
        event.WindowId = static_cast<int>(SDL_GetWindowID(pointer));
}

std::optional<TWindowEvent> TSdlWindowSystem::WaitEvent(std::optional<std::uint64_t> deadline)
{
    for (;;) {
        if (!FPending.empty()) {
            TWindowEvent event = FPending.front();
            FPending.pop_front();
            FillInKeyboardWindow(event);
            return event;
        }
        int const timeout = WaitMilliseconds(deadline);
        SDL_Event event;
        bool const got = timeout == 0 ? SDL_PollEvent(&event) == 1
            : timeout < 0             ? SDL_WaitEvent(&event) == 1
                                      : SDL_WaitEventTimeout(&event, timeout) == 1;
        FTone.Idle(NowMilliseconds());
        if (got) {
            FTranslator.Translate(event, FPending);
            continue;
        }
        if (deadline && NowMilliseconds() >= *deadline)
            return std::nullopt;
    }
}

void TSdlWindowSystem::Beep(unsigned)
{
    FTone.Play(NowMilliseconds());
}

std::unique_ptr<TWindowSystem> CreateSdlWindowSystem()
{
    return std::make_unique<TSdlWindowSystem>();
}
