#pragma once

namespace vork {

// Xlib's answer to a lost connection (the X server ended or was killed) is to print a line and call
// exit(), which runs the static destructors; those close windows through the dead connection, and
// one of them waits there for a reply for ever. Installed, the handler writes one line on standard
// error, "<program>: lost the connection to the X display <name>", and ends the process at once with
// status 1 without running any destructor. Only the first report is written, whichever thread or
// connection meets the loss first. Idempotent.
void InstallX11ConnectionLossHandler();

} // namespace vork
