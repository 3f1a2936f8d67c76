#pragma once

#include "platform/core/Export.h"
#include "platform/system/WindowSystem.h"

#include <memory>
#include <string>

namespace VORK_API vork {

// The native window system of the Wayland compositor named by WAYLAND_DISPLAY (wayland-0 when
// unset); throws Exception with a one-line reason when none answers or it lacks xdg-shell.
std::unique_ptr<TWindowSystem> CreateWaylandWindowSystem();

// Whether a Wayland compositor answers at WAYLAND_DISPLAY (set, and accepting a connection).
[[nodiscard]] bool WaylandCompositorAnswers();

} // namespace vork
