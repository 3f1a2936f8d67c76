/*
 * Runs the intro with the desktop window system's factory.
 */
#include "app/Intro.h"
#include "platform/system/desktop/DesktopWindowSystem.h"

using namespace vork;

int main(int argc, char** argv) { return RunIntro(argc, argv, &CreateDesktopWindowSystem); }
