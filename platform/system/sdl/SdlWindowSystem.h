#pragma once

#include "platform/core/Export.h"
#include "platform/system/WindowSystem.h"

#include <memory>

namespace VORK_API vork {

// The SDL window system for the display in DISPLAY; throws Exception when SDL or the display cannot be opened.
std::unique_ptr<TWindowSystem> CreateSdlWindowSystem();

} // namespace vork
