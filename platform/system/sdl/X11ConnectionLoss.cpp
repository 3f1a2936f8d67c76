#include "platform/system/sdl/internal/X11ConnectionLoss.h"

#include "platform/system/LostConnection.h"

#include <X11/Xlib.h>

#include <atomic>
#include <string>
#include <unistd.h>

namespace vork {

namespace {

std::atomic_flag Reported = ATOMIC_FLAG_INIT;

[[noreturn]] int HandleConnectionLoss(Display* display)
{
    // A second report (SDL's other connection, another thread) waits for the first one's _exit.
    if (Reported.test_and_set())
        for (;;)
            pause();
    // DisplayString only reads the name kept in the Display: nothing goes over the connection.
    std::string const name = display ? DisplayString(display) : "";
    ExitOnLostConnection("X display " + name);
}

} // namespace

void InstallX11ConnectionLossHandler() { XSetIOErrorHandler(HandleConnectionLoss); }

} // namespace vork
