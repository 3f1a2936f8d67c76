#pragma once

// <windows.h>, lean and without its min/max macros. Include it after every platform header: it
// defines names the platform uses too (VK_*, MB_*, MessageBox, TextOut) as macros.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
