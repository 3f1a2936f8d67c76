#pragma once

#include "platform/core/Export.h"
#include "platform/system/WindowSystem.h"

#include <memory>

namespace VORK_API vork {

// The Win32 window system; throws Exception when its waitable timer cannot be made.
std::unique_ptr<TWindowSystem> CreateWin32WindowSystem();

} // namespace vork
