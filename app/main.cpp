#include "app/Intro.h"
#include "platform/system/sdl/SdlWindowSystem.h"

using namespace vork;

int main(int argc, char** argv) { return RunIntro(argc, argv, &CreateSdlWindowSystem); }
