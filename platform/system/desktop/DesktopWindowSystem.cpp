/*
 * Picks the window system from the environment: a forced choice first, then SDL's driver variable,
 * then a Wayland compositor that answers, with SDL as the fallback.
 */
#include "platform/system/desktop/DesktopWindowSystem.h"

#include "platform/core/Exception.h"
#include "platform/system/sdl/SdlWindowSystem.h"
#include "platform/system/wayland/WaylandWindowSystem.h"

#include <cstdlib>
#include <string>

namespace vork {

namespace {

std::string Variable(char const* name)
{
    char const* value = std::getenv(name);
    // An unset variable reads as empty, so unset and empty count the same below.
    return value ? value : "";
}

} // namespace

std::unique_ptr<TWindowSystem> CreateDesktopWindowSystem()
{
    std::string const forced = Variable("VORK_WINDOW_SYSTEM");
    if (forced == "wayland")
        return CreateWaylandWindowSystem();
    if (forced == "x11")
        return CreateSdlWindowSystem();
    if (!forced.empty())
        throw Exception("VORK_WINDOW_SYSTEM=" + forced + " is neither wayland nor x11");
    // The compositor is tried only when SDL_VIDEODRIVER is empty.
    if (Variable("SDL_VIDEODRIVER").empty() && WaylandCompositorAnswers())
        return CreateWaylandWindowSystem();
    return CreateSdlWindowSystem();
}

} // namespace vork
