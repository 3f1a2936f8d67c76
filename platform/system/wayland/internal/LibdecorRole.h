#pragma once

#include "platform/system/wayland/internal/WaylandRole.h"

struct libdecor;
struct libdecor_configuration;
struct wl_surface;

namespace vork {

class TWaylandNativeWindow;

// A toplevel framed by libdecor, where the compositor draws no frames (weston, GNOME): libdecor's
// plugin puts a title bar with the caption, minimise and close around the client area, on
// surfaces of its own, so the client size stays the form's and the frame lies around it, as on
// X11. A fixed window loses resizing and full screen from its frame; a box loses minimise too.
class TLibdecorRole : public TWaylandRole {
public:
    TLibdecorRole(
        libdecor* frames, TWaylandNativeWindow& window, wl_surface* surface, TWaylandRoleParams const& params);
    ~TLibdecorRole() override;
    TLibdecorRole(TLibdecorRole const&) = delete;
    TLibdecorRole& operator=(TLibdecorRole const&) = delete;

    void SetTitle(std::string const& title) override;
    void SetContentSize(TSize size) override;
    [[nodiscard]] xdg_toplevel* Toplevel() const override;
    [[nodiscard]] libdecor_frame* Frame() const override { return FFrame; }

    // libdecor's side, from the frame's interface.
    void OnConfigure(libdecor_configuration* configuration);
    void OnClose();
    void OnCommit();

private:
    void SetSizeRules(TSize size);

    TWaylandNativeWindow& FWindow;
    wl_surface* FSurface { nullptr };
    bool FFixed { false };
    libdecor_frame* FFrame { nullptr };
    bool FConfigured { false };
};

} // namespace vork
