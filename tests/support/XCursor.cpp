// The one part of TXServer that speaks to the X server itself rather than through its tools:
// xdotool and xwininfo cannot say which pointer shape is shown.
#include "tests/support/XServer.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <stdexcept>

namespace vork {

std::string TXServer::CursorName() const
{
    ::Display* display = XOpenDisplay(FDisplay.c_str());
    if (!display)
        throw std::runtime_error("cannot open " + FDisplay);
    std::string name;
    if (XFixesCursorImage* image = XFixesGetCursorImage(display)) {
        if (image->name)
            name = image->name;
        XFree(image);
    }
    XCloseDisplay(display);
    return name;
}

} // namespace vork
