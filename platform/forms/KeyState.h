#pragma once

#include "platform/core/Export.h"
#include "platform/core/Input.h"

#include <cstdint>

namespace VORK_API vork {

// The state of a key as the application last saw it: the high bit (0x8000) is set while it is down.
// For VK_SHIFT, VK_CONTROL and VK_MENU this is the modifier state of the latest input event (mouse or
// key) that the application received; other keys read as up.
[[nodiscard]] std::int16_t GetKeyState(int virtualKey);

} // namespace vork
