#pragma once

#include "platform/core/Export.h"
#include "platform/system/WindowSystem.h"

#include <memory>

namespace VORK_API vork {

// The window system of the Linux desktop the program runs on:
//  - VORK_WINDOW_SYSTEM=wayland or x11 forces the native Wayland one or SDL2 on X11 (another value
//    is refused with an Exception naming the two);
//  - otherwise SDL2 when the user chose one of SDL's video drivers (SDL_VIDEODRIVER set: SDL is
//    what was asked for, its Wayland driver too);
//  - otherwise the native Wayland one when WAYLAND_DISPLAY names a compositor that answers, else
//    SDL2 on the X display.
std::unique_ptr<TWindowSystem> CreateDesktopWindowSystem();

} // namespace vork
