#pragma once

#include "platform/system/WindowSystem.h"

#include <memory>

namespace vork {

// The Win32 window system; throws Exception when its waitable timer cannot be made.
std::unique_ptr<TWindowSystem> CreateWin32WindowSystem();

} // namespace vork
