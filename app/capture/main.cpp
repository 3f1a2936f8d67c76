#include "app/capture/Capture.h"

int main(int argc, char** argv) { return RunCapture(argc, argv); }
