#pragma once

#include "platform/draw/Rect.h"
#include "tests/support/XServer.h"

#include <array>
#include <ostream>

namespace vork {

// The four ways a person ends the intro, for the end-to-end tests of every build of it: each takes
// the server, the main window and the Exit button's place on the screen.
struct TWayOut {
    char const* Name;
    void (*Do)(TXServer&, TXWindowId, TPoint exitButton);
};

// Test names and failure messages show the way out by its name.
inline void PrintTo(TWayOut const& way, std::ostream* out) { *out << way.Name; }

// The Exit button clicked, Alt+X, the window manager's close request, Alt+F4.
[[nodiscard]] std::array<TWayOut, 4> const& IntroWaysOut();

} // namespace vork
