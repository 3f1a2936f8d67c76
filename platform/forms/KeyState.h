#pragma once

#include "platform/core/Export.h"
#include "platform/core/Input.h"

#include <cstdint>

namespace VORK_API vork {

// The state of a key as the application last saw it: the high bit (0x8000) is set while it is down.
// For VK_SHIFT, VK_CONTROL and VK_MENU this is the modifier state of the latest input event (mouse or
// key) that the application received; other keys read as up.
[[nodiscard]] std::int16_t GetKeyState(int virtualKey);

// Message box types: one button set, optionally one icon. <windows.h> defines these and the answers
// below, of the same values, as macros: included before this header, its macros stand in for them.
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
