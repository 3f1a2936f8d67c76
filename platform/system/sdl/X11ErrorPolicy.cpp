/*
 * Drops BadWindow and BadDrawable errors and passes others to the handler it replaced.
 */
#include "platform/system/sdl/internal/X11ErrorPolicy.h"

#include <X11/Xlib.h>

namespace vork {

namespace {

XErrorHandler PreviousHandler = nullptr;

int HandleError(Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow || error->error_code == BadDrawable)
        return 0;
    return PreviousHandler ? PreviousHandler(display, error) : 0;
}

} // namespace

void InstallX11ErrorPolicy()
{
    XErrorHandler const current = XSetErrorHandler(HandleError);
    // A repeated install gets HandleError back; storing it would make HandleError call itself
    // without end.
    if (current != HandleError)
        PreviousHandler = current;
}

} // namespace vork
