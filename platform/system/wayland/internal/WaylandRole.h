#pragma once

#include "platform/draw/Rect.h"

#include <string>

struct libdecor_frame;
struct xdg_toplevel;

namespace vork {

// What makes a wl_surface a top-level window of the desktop, and its frame: the part of a window the
// compositor's shell deals with. Two kinds: a bare xdg_toplevel, framed by the compositor where it
// offers xdg-decoration (XdgToplevelRole.h), and a libdecor frame that draws the title bar itself
// where the compositor draws none (LibdecorRole.h).
//
// A role tells its window what the compositor configures (TWaylandNativeWindow::TakeConfiguration,
// then Configured) and when it asks to close; the window answers with pictures on its surface.
class TWaylandRole {
public:
    virtual ~TWaylandRole() = default;

    virtual void SetTitle(std::string const& title) = 0;
    // The program gave the client area a new size: a fixed window's size rules follow it, and so
    // does the frame around it.
    virtual void SetContentSize(TSize size) = 0;
    [[nodiscard]] virtual xdg_toplevel* Toplevel() const = 0;
    // The libdecor frame, for the windows whose parent this one is; nothing for a bare toplevel.
    [[nodiscard]] virtual libdecor_frame* Frame() const { return nullptr; }
};

// What a window's role is made with.
struct TWaylandRoleParams {
    std::string Title;
    TSize Size;                             // the client area's
    bool Fixed { false };                   // the size is the program's alone (minimum = maximum)
    bool Dialog { false };                  // a box: no minimise
    TWaylandRole const* Parent { nullptr }; // the owner's role, shown below this one
};

} // namespace vork
