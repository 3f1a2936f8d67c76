#pragma once

#include "app/IntroClasses.h"
#include "platform/forms/Application.h"

#include <functional>

namespace vork {

// The intro program: starts the platform, runs the banner unit's start-up step, creates the main
// window from its layout and runs the message loop until the window closes. Returns the exit status;
// a failure to start (no display) is reported in one line on standard error and returns 1.
// `windowSystem` starts the program's window system on first use (the banner's notice box may come
// before any window): CreateSdlWindowSystem on Linux, CreateWin32WindowSystem on Windows.
// `mainFormMade`, when given, runs once the main window exists, before it is shown (the web page's
// fixed seed for its virtual-clock mode).
int RunIntro(int argc, char const* const* argv, TApplication::TWindowSystemFactory windowSystem,
    std::function<void()> const& mainFormMade = {});

} // namespace vork
