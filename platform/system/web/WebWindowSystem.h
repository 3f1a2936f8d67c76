#pragma once

#include "platform/system/WindowSystem.h"

#include <memory>
#include <string>

namespace vork {

// The window system of a web page, for a program built with emscripten: every top-level window is
// a <canvas> of the page. The page chooses the clock (`Module.vork.virtualClock`: a clock that moves
// only when the page asks, for tests) before the program starts.
std::unique_ptr<TWindowSystem> CreateWebWindowSystem();

// An option the page gave the program in `Module.vork` (its query's name=value pairs: "seed" for
// ?seed=1997), as text; empty when the page gave none.
[[nodiscard]] std::string PageOption(char const* name);

// Tells the page that the program has ended with `status`: the page says so and offers to start it
// again.
void ReportProgramEnded(int status);

} // namespace vork
