#pragma once

#include "app/IntroClasses.h"

// The intro program: starts the platform, runs the banner unit's start-up step, creates the main
// window from its layout and runs the message loop until the window closes. Returns the exit status;
// a failure to start (no display) is reported in one line on standard error and returns 1.
int RunIntro(int argc, char const* const* argv);
