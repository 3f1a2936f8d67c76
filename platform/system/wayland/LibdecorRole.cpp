#include "platform/system/wayland/internal/LibdecorRole.h"

#include "platform/system/wayland/internal/WaylandNativeWindow.h"

#include <libdecor.h>
#include <wayland-client.h>

#include <cerrno>

namespace vork {

namespace {

TLibdecorRole& Role(void* data) { return *static_cast<TLibdecorRole*>(data); }

void OnConfigure(libdecor_frame*, libdecor_configuration* configuration, void* data)
{
    Role(data).OnConfigure(configuration);
}
void OnClose(libdecor_frame*, void* data) { Role(data).OnClose(); }
void OnCommit(libdecor_frame*, void* data) { Role(data).OnCommit(); }
// Our windows open no popups of libdecor's kind (xdg_popup grabs): nothing to dismiss.
void OnDismissPopup(libdecor_frame*, char const*, void*) { }

libdecor_frame_interface FrameInterface { OnConfigure, OnClose, OnCommit, OnDismissPopup, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr };

} // namespace

TLibdecorRole::TLibdecorRole(
    libdecor* frames, TWaylandNativeWindow& window, wl_surface* surface, TWaylandRoleParams const& params)
    : FWindow(window)
    , FSurface(surface)
    , FFixed(params.Fixed)
{
    FFrame = libdecor_decorate(frames, surface, &FrameInterface, this);
    libdecor_frame_set_title(FFrame, params.Title.c_str());
    libdecor_frame_set_app_id(FFrame, program_invocation_short_name);
    if (params.Parent && params.Parent->Frame())
        libdecor_frame_set_parent(FFrame, params.Parent->Frame());
    if (FFixed)
        libdecor_frame_unset_capabilities(
            FFrame, static_cast<libdecor_capabilities>(LIBDECOR_ACTION_RESIZE | LIBDECOR_ACTION_FULLSCREEN));
    if (params.Dialog)
        libdecor_frame_unset_capabilities(FFrame, LIBDECOR_ACTION_MINIMIZE);
    SetSizeRules(params.Size);
    // Mapping commits the surface without a picture; the first configure follows.
    libdecor_frame_map(FFrame);
}

TLibdecorRole::~TLibdecorRole() { libdecor_frame_unref(FFrame); }

void TLibdecorRole::SetTitle(std::string const& title) { libdecor_frame_set_title(FFrame, title.c_str()); }

void TLibdecorRole::SetSizeRules(TSize size)
{
    if (FFixed) {
        libdecor_frame_set_min_content_size(FFrame, size.Width, size.Height);
        libdecor_frame_set_max_content_size(FFrame, size.Width, size.Height);
    } else {
        libdecor_frame_set_min_content_size(FFrame, 1, 1);
        libdecor_frame_set_max_content_size(FFrame, 0, 0);
    }
}

void TLibdecorRole::SetContentSize(TSize size)
{
    SetSizeRules(size);
    if (!FConfigured)
        return; // the first configure gives the frame its size
    // The frame is drawn anew around the program's size; the window's next picture carries it.
    libdecor_state* state = libdecor_state_new(size.Width, size.Height);
    libdecor_frame_commit(FFrame, state, nullptr);
    libdecor_state_free(state);
}

xdg_toplevel* TLibdecorRole::Toplevel() const { return libdecor_frame_get_xdg_toplevel(FFrame); }

void TLibdecorRole::OnConfigure(libdecor_configuration* configuration)
{
    int width = 0;
    int height = 0;
    if (!libdecor_configuration_get_content_size(configuration, FFrame, &width, &height))
        width = height = 0; // no size proposed: the window keeps its own
    libdecor_window_state state = LIBDECOR_WINDOW_STATE_NONE;
    bool const known = libdecor_configuration_get_window_state(configuration, &state);
    bool const fullScreen = known && (state & LIBDECOR_WINDOW_STATE_FULLSCREEN) != 0;
    TSize const size = FWindow.TakeConfiguration({ width, height }, fullScreen);
    // The frame's state acknowledges the configure; the window's next picture carries both.
    libdecor_state* content = libdecor_state_new(size.Width, size.Height);
    libdecor_frame_commit(FFrame, content, configuration);
    libdecor_state_free(content);
    FConfigured = true;
    FWindow.Configured();
}

void TLibdecorRole::OnClose() { FWindow.OnClose(); }

// The frame's parts are synchronised subsurfaces: what they drew shows when our surface commits.
void TLibdecorRole::OnCommit() { wl_surface_commit(FSurface); }

} // namespace vork
