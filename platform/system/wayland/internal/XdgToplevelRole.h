#pragma once

#include "platform/system/wayland/internal/WaylandRole.h"

#include <cstdint>

struct wl_surface;
struct xdg_surface;
struct zxdg_toplevel_decoration_v1;

namespace vork {

class TWaylandDisplay;
class TWaylandNativeWindow;

// A bare xdg_toplevel: the compositor's own frame around it where it offers xdg-decoration, none
// where it does not (popups, and compositors without either it or libdecor's plugins).
class TXdgToplevelRole : public TWaylandRole {
public:
    TXdgToplevelRole(TWaylandDisplay& display, TWaylandNativeWindow& window, wl_surface* surface,
        TWaylandRoleParams const& params, bool framed);
    ~TXdgToplevelRole() override;
    TXdgToplevelRole(TXdgToplevelRole const&) = delete;
    TXdgToplevelRole& operator=(TXdgToplevelRole const&) = delete;

    void SetTitle(std::string const& title) override;
    void SetContentSize(TSize size) override;
    [[nodiscard]] xdg_toplevel* Toplevel() const override { return FToplevel; }

    // The compositor's side, from the listeners.
    void OnToplevelConfigure(int width, int height, bool fullScreen);
    void OnSurfaceConfigure(std::uint32_t serial);
    void OnClose();

private:
    TWaylandNativeWindow& FWindow;
    bool FFixed { false };
    xdg_surface* FXdgSurface { nullptr };
    xdg_toplevel* FToplevel { nullptr };
    zxdg_toplevel_decoration_v1* FDecoration { nullptr };
    TSize FProposed;
    bool FFullScreen { false };
};

} // namespace vork
