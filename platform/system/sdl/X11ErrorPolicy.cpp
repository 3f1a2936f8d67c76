#include "platform/system/sdl/X11ErrorPolicy.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <unistd.h>

namespace {

XErrorHandler PreviousHandler = nullptr;

int HandleError(Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow || error->error_code == BadDrawable)
        return 0;
    return PreviousHandler ? PreviousHandler(display, error) : 0;
}

[[noreturn]] int HandleBrokenConnection(Display* display)
{
    char line[160];
    int const length = std::snprintf(line, sizeof line, "X connection to %s broken (explicit kill or server shutdown).\n",
        display ? DisplayString(display) : "the display");
    if (length > 0)
        (void)!write(STDERR_FILENO, line, static_cast<std::size_t>(length) < sizeof line ? static_cast<std::size_t>(length) : sizeof line - 1);
    _exit(1);
}

} // namespace

void InstallX11ErrorPolicy()
{
    XErrorHandler const current = XSetErrorHandler(HandleError);
    if (current != HandleError)
        PreviousHandler = current;
    XSetIOErrorHandler(HandleBrokenConnection);
}
