/*
 * Asks the window manager, by a property on the X window, for a frame with border, title and menu
 * that offers moving and closing; outside X11 it does nothing.
 */
#include "platform/system/sdl/internal/X11DialogFrame.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace vork {

namespace {

// The Motif window manager hints, as the window managers read them: five longs.
struct TMotifHints {
    unsigned long Flags;
    unsigned long Functions;
    unsigned long Decorations;
    long InputMode;
    unsigned long State;
};

constexpr unsigned long HintsFunctions = 1ul << 0;
constexpr unsigned long HintsDecorations = 1ul << 1;
constexpr unsigned long FunctionMove = 1ul << 2;
constexpr unsigned long FunctionClose = 1ul << 5;
constexpr unsigned long DecorBorder = 1ul << 1;
constexpr unsigned long DecorTitle = 1ul << 3;
constexpr unsigned long DecorMenu = 1ul << 4;

} // namespace

void AskForDialogFrame(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL checks this version before it fills in info; left unset, the query can fail.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    Display* display = info.info.x11.display;
    Atom const hintsAtom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    TMotifHints hints { HintsFunctions | HintsDecorations, FunctionMove | FunctionClose,
        DecorBorder | DecorTitle | DecorMenu, 0, 0 };
    // Format 32 makes Xlib read an array of C longs, even where a long has 64 bits, so the five
    // fields count as 5 elements.
    XChangeProperty(display, info.info.x11.window, hintsAtom, hintsAtom, 32, PropModeReplace,
        reinterpret_cast<unsigned char const*>(&hints), 5);
    XFlush(display);
}

} // namespace vork
