#pragma once

#include <cstdint>

inline constexpr int VK_SHIFT = 0x10;
inline constexpr int VK_CONTROL = 0x11;
inline constexpr int VK_MENU = 0x12;

// The state of a key as the application last saw it: the high bit (0x8000) is set while it is down.
[[nodiscard]] std::int16_t GetKeyState(int virtualKey);

inline constexpr unsigned MB_OK = 0x00000000;
inline constexpr unsigned MB_ICONINFORMATION = 0x00000040;
inline constexpr int IDOK = 1;

// Plays the desktop's sound for `type` where there is one, else a short tone; silent without sound.
void MessageBeep(unsigned type);
