/*
 * Gives a window's surface the xdg-shell toplevel role and carries the compositor's proposals and
 * close requests back to the window. A configuration arrives in two steps: the toplevel event
 * stores the size and full-screen state, and the surface event that ends the sequence acknowledges
 * it and hands the stored values to the window. The constructor sets everything up before its
 * commit, which starts the first such sequence.
 */
#include "platform/system/wayland/internal/XdgToplevelRole.h"

#include "platform/system/wayland/internal/WaylandDisplay.h"
#include "platform/system/wayland/internal/WaylandNativeWindow.h"

#include <wayland-client.h>
#include <xdg-decoration-unstable-v1-client-protocol.h>
#include <xdg-shell-client-protocol.h>

#include <cerrno>

namespace vork {

namespace {

TXdgToplevelRole& Role(void* data) { return *static_cast<TXdgToplevelRole*>(data); }

void OnToplevelConfigure(void* data, xdg_toplevel*, std::int32_t width, std::int32_t height, wl_array* states)
{
    bool fullScreen = false;
    auto const* state = static_cast<std::uint32_t const*>(states->data);
    // The array's size is in bytes and its entries are 32-bit words, so 8 bytes hold two states.
    for (std::size_t i = 0; i < states->size / sizeof(std::uint32_t); ++i)
        fullScreen = fullScreen || state[i] == XDG_TOPLEVEL_STATE_FULLSCREEN;
    Role(data).OnToplevelConfigure(width, height, fullScreen);
}

void OnToplevelClose(void* data, xdg_toplevel*) { Role(data).OnClose(); }

// Newer versions' events (bounds, capabilities) never come: we bind version 1.
void OnToplevelBounds(void*, xdg_toplevel*, std::int32_t, std::int32_t) { }
void OnToplevelCapabilities(void*, xdg_toplevel*, wl_array*) { }

xdg_toplevel_listener const ToplevelListener { OnToplevelConfigure, OnToplevelClose, OnToplevelBounds,
    OnToplevelCapabilities };

void OnSurfaceConfigure(void* data, xdg_surface*, std::uint32_t serial) { Role(data).OnSurfaceConfigure(serial); }

xdg_surface_listener const SurfaceListener { OnSurfaceConfigure };

} // namespace

TXdgToplevelRole::TXdgToplevelRole(TWaylandDisplay& display, TWaylandNativeWindow& window, wl_surface* surface,
    TWaylandRoleParams const& params, bool framed)
    : FWindow(window)
    , FFixed(params.Fixed)
{
    FXdgSurface = xdg_wm_base_get_xdg_surface(display.WmBase(), surface);
    xdg_surface_add_listener(FXdgSurface, &SurfaceListener, this);
    FToplevel = xdg_surface_get_toplevel(FXdgSurface);
    xdg_toplevel_add_listener(FToplevel, &ToplevelListener, this);
    xdg_toplevel_set_title(FToplevel, params.Title.c_str());
    xdg_toplevel_set_app_id(FToplevel, program_invocation_short_name);
    // A parent may have no toplevel, in which case this window is left without one too.
    if (params.Parent && params.Parent->Toplevel())
        xdg_toplevel_set_parent(FToplevel, params.Parent->Toplevel());
    SetContentSize(params.Size);
    // Server-side frames are an optional extension; without its manager no decoration object is
    // made and FDecoration stays unset.
    if (framed && display.Decorations()) {
        FDecoration = zxdg_decoration_manager_v1_get_toplevel_decoration(display.Decorations(), FToplevel);
        zxdg_toplevel_decoration_v1_set_mode(FDecoration, ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
    }
    // The first commit carries no picture: the compositor answers with the first configure.
    wl_surface_commit(surface);
}

// The protocol demands this order: the decoration before its toplevel, and the toplevel before its
// xdg_surface. The wl_surface itself is not destroyed here.
TXdgToplevelRole::~TXdgToplevelRole()
{
    if (FDecoration)
        zxdg_toplevel_decoration_v1_destroy(FDecoration);
    xdg_toplevel_destroy(FToplevel);
    xdg_surface_destroy(FXdgSurface);
}

void TXdgToplevelRole::SetTitle(std::string const& title) { xdg_toplevel_set_title(FToplevel, title.c_str()); }

// Equal limits make a window unresizable: a fixed 400 by 300 has both as minimum and maximum.
// Otherwise a maximum of 0 means unlimited. The limits take effect with the surface's next commit,
// which this method leaves to others.
void TXdgToplevelRole::SetContentSize(TSize size)
{
    if (FFixed) {
        xdg_toplevel_set_min_size(FToplevel, size.Width, size.Height);
        xdg_toplevel_set_max_size(FToplevel, size.Width, size.Height);
    } else {
        xdg_toplevel_set_min_size(FToplevel, 1, 1);
        xdg_toplevel_set_max_size(FToplevel, 0, 0);
    }
}

// Only stored, since the values are not to be applied before the surface event closes the
// sequence. A width or height of 0 leaves that choice to the window.
void TXdgToplevelRole::OnToplevelConfigure(int width, int height, bool fullScreen)
{
    FProposed = { width, height };
    FFullScreen = fullScreen;
}

void TXdgToplevelRole::OnSurfaceConfigure(std::uint32_t serial)
{
    // The acknowledgement must precede the commit that answers this configuration, so it is sent
    // before the window hears of it.
    xdg_surface_ack_configure(FXdgSurface, serial);
    (void)FWindow.TakeConfiguration(FProposed, FFullScreen);
    FWindow.Configured();
}

void TXdgToplevelRole::OnClose() { FWindow.OnClose(); }

} // namespace vork
