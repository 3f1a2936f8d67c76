// A request about a window that is already gone must not end the program; other errors still reach
// the handler that was there before.

#include "platform/system/sdl/internal/X11ErrorPolicy.h"
#include "tests/support/XServer.h"

#include <X11/Xlib.h>

#include <gtest/gtest.h>

using namespace vork;

namespace {

int OtherErrors = 0;
int CountError(Display*, XErrorEvent*)
{
    ++OtherErrors;
    return 0;
}

} // namespace

TEST(X11ErrorPolicy, AVanishedWindowPassesAndOtherErrorsReachThePreviousHandler)
{
    SKIP_WITHOUT_XVFB();
    TXServer server;
    Display* display = XOpenDisplay(server.Display().c_str());
    ASSERT_NE(display, nullptr);
    XErrorHandler const original = XSetErrorHandler(CountError);
    InstallX11ErrorPolicy();

    // A window that was created and destroyed: a message to it is a BadWindow, as in a close race.
    Window const gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(display, gone);
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = gone;
    event.xclient.format = 32;
    XSendEvent(display, gone, False, NoEventMask, &event);
    XSync(display, False);
    EXPECT_EQ(OtherErrors, 0);

    // A bad atom is no race: it goes on to the handler installed before.
    XGetAtomName(display, static_cast<Atom>(0x7FFFFFF));
    XSync(display, False);
    EXPECT_EQ(OtherErrors, 1);

    XSetErrorHandler(original);
    XCloseDisplay(display);
}
