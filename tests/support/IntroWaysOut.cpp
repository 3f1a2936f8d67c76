/*
 * Holds a fixed table of captureless lambdas, each performing one way of closing the window
 * through the test server, so a parameterised test can run through them.
 */
#include "tests/support/IntroWaysOut.h"

namespace vork {

std::array<TWayOut, 4> const& IntroWaysOut()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static std::array<TWayOut, 4> const ways {
        TWayOut {
            "ExitButton", [](TXServer& server, TXWindowId, TPoint button) { server.ClickAt(button.X, button.Y); } },
        TWayOut { "AltX",
            [](TXServer& server, TXWindowId window, TPoint) {
                server.FocusWindow(window);
                server.PressKeys("alt+x");
            } },
        TWayOut {
            "WindowManagerClose", [](TXServer& server, TXWindowId window, TPoint) { server.RequestClose(window); } },
        TWayOut { "AltF4",
            [](TXServer& server, TXWindowId window, TPoint) {
                server.FocusWindow(window);
                server.PressKeys("alt+F4");
            } },
    };
    return ways;
}

} // namespace vork
