#pragma once

// The types and answers of a message box (TApplication::MessageBox), with the classic values, and
// the beep that goes with a box's icon.

#include "platform/core/Export.h"

namespace VORK_API vork {

// Message box types: one button set, optionally one icon. <windows.h> defines these names (and the
// answers below) with the same values as macros, each group at once: a program that included it
// first reads them through its macros.
#ifndef MB_OK
inline constexpr unsigned MB_OK = 0x00000000;
inline constexpr unsigned MB_OKCANCEL = 0x00000001;
inline constexpr unsigned MB_YESNO = 0x00000004;
inline constexpr unsigned MB_ICONSTOP = 0x00000010;
inline constexpr unsigned MB_ICONERROR = MB_ICONSTOP;
inline constexpr unsigned MB_ICONINFORMATION = 0x00000040;
inline constexpr unsigned MB_TYPEMASK = 0x0000000F;
inline constexpr unsigned MB_ICONMASK = 0x000000F0;
#endif

#ifndef IDOK
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
#endif

// Plays the desktop's sound for `type` where there is one, else a short tone; silent without sound.
// Goes to the application's window system (started on first use).
void MessageBeep(unsigned type);

} // namespace vork
