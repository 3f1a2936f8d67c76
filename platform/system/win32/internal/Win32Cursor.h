#pragma once

#include "platform/core/Cursor.h"

namespace vork {

// The pointer's shape over the program's windows. Windows asks each window for it at every move
// (WM_SETCURSOR); the shape is one for the whole process, as on the classic platform.

// Shows `cursor` now and from now on over every client area (crNone: no pointer).
void ShowWin32Cursor(TCursor cursor);
// Puts the shape last shown back, as WM_SETCURSOR asks over a client area; false while the
// program has chosen none (the window class's arrow stands).
bool RestoreWin32Cursor();
// The system's stock cursor id (IDC_*) for a classic shape; 0 for crNone.
[[nodiscard]] unsigned Win32CursorId(TCursor cursor);

} // namespace vork
