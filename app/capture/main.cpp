/*
 * Hands the command line to RunCapture and returns its exit status.
 */
#include "app/capture/Capture.h"

using namespace vork;

int main(int argc, char** argv) { return RunCapture(argc, argv); }
