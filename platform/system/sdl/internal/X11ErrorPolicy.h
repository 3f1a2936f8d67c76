#pragma once

namespace vork {

// Xlib's own answer to a protocol error is to print it and end the process. A window that the
// window manager, SDL and we are all talking about can be gone by the time a request about it
// reaches the server (the main window closing while the window manager activates it, say); such a
// BadWindow or BadDrawable is a race with no harm in it. Installed, the policy lets those pass
// silently and hands every other error to the handler that was there before.
// A connection that breaks is X11ConnectionLoss.h's business.
void InstallX11ErrorPolicy();

} // namespace vork
