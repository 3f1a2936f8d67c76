#pragma once

#include "platform/system/WindowSystem.h"

#include <memory>

namespace vork {

// The SDL window system for the display in DISPLAY; throws Exception when SDL or the display cannot be opened.
std::unique_ptr<TWindowSystem> CreateSdlWindowSystem();

} // namespace vork
