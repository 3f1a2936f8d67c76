#include "platform/system/wayland/internal/WaylandNativeWindow.h"

#include "platform/system/wayland/internal/WaylandDisplay.h"

#include <wayland-client.h>
#include <xdg-decoration-unstable-v1-client-protocol.h>
#include <xdg-shell-client-protocol.h>

#include <algorithm>
#include <ctime>

namespace vork {

namespace {

TWaylandNativeWindow& Window(void* data) { return *static_cast<TWaylandNativeWindow*>(data); }

void OnToplevelConfigure(void* data, xdg_toplevel*, std::int32_t width, std::int32_t height, wl_array* states)
{
    bool fullScreen = false;
    auto const* state = static_cast<std::uint32_t const*>(states->data);
    for (std::size_t i = 0; i < states->size / sizeof(std::uint32_t); ++i)
        fullScreen = fullScreen || state[i] == XDG_TOPLEVEL_STATE_FULLSCREEN;
    Window(data).OnToplevelConfigure(width, height, fullScreen);
}

void OnToplevelClose(void* data, xdg_toplevel*) { Window(data).OnClose(); }

// Newer versions' events (bounds, capabilities) never come: we bind version 1.
void OnToplevelBounds(void*, xdg_toplevel*, std::int32_t, std::int32_t) { }
void OnToplevelCapabilities(void*, xdg_toplevel*, wl_array*) { }

xdg_toplevel_listener const ToplevelListener { OnToplevelConfigure, OnToplevelClose, OnToplevelBounds,
    OnToplevelCapabilities };

void OnSurfaceConfigure(void* data, xdg_surface*, std::uint32_t serial) { Window(data).OnSurfaceConfigure(serial); }

xdg_surface_listener const SurfaceListener { OnSurfaceConfigure };

void OnFrameDone(void* data, wl_callback*, std::uint32_t) { Window(data).OnFrameDone(); }

wl_callback_listener const FrameListener { OnFrameDone };

} // namespace

std::uint64_t WaylandClockMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000U + static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000U;
}

TWaylandNativeWindow::TWaylandNativeWindow(TWaylandDisplay& display, TWindowParams const& params, int id, int scale)
    : FDisplay(display)
    , FId(id)
    , FCaption(params.Caption)
    , FSizeable(params.Sizeable && !params.Dialog)
    , FDialog(params.Dialog)
    , FOwnerId(params.OwnerWindowId)
    , FScale(std::max(scale, 1))
    , FSize { std::max(1, params.ClientWidth), std::max(1, params.ClientHeight) }
{
    FSurface = wl_compositor_create_surface(FDisplay.Compositor());
    if (FScale > 1)
        wl_surface_set_buffer_scale(FSurface, FScale);
    FDisplay.Register(FSurface, this);
}

TWaylandNativeWindow::~TWaylandNativeWindow()
{
    DestroyRole();
    FBuffers.clear();
    FDisplay.Unregister(FSurface);
    wl_surface_destroy(FSurface);
    FDisplay.Flush();
}

void TWaylandNativeWindow::CreateRole()
{
    FXdgSurface = xdg_wm_base_get_xdg_surface(FDisplay.WmBase(), FSurface);
    xdg_surface_add_listener(FXdgSurface, &SurfaceListener, this);
    FToplevel = xdg_surface_get_toplevel(FXdgSurface);
    xdg_toplevel_add_listener(FToplevel, &ToplevelListener, this);
    xdg_toplevel_set_title(FToplevel, FCaption.c_str());
    xdg_toplevel_set_app_id(FToplevel, program_invocation_short_name);
    if (FOwnerId != 0)
        if (TWaylandNativeWindow* owner = FDisplay.WindowById(FOwnerId); owner && owner->Toplevel())
            xdg_toplevel_set_parent(FToplevel, owner->Toplevel());
    ApplySizeRules();
    if (FDisplay.Decorations()) {
        FDecoration = zxdg_decoration_manager_v1_get_toplevel_decoration(FDisplay.Decorations(), FToplevel);
        zxdg_toplevel_decoration_v1_set_mode(FDecoration, ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
    }
    // TODO(libdecor): a compositor without xdg-decoration (weston, GNOME) leaves the frame to us;
    // libdecor would draw the title bar with the caption, close and minimise.
    // The first commit carries no picture: the compositor answers with the first configure.
    wl_surface_commit(FSurface);
}

void TWaylandNativeWindow::DestroyRole()
{
    if (FFrameCallback)
        wl_callback_destroy(FFrameCallback);
    FFrameCallback = nullptr;
    if (FDecoration)
        zxdg_toplevel_decoration_v1_destroy(FDecoration);
    if (FToplevel)
        xdg_toplevel_destroy(FToplevel);
    if (FXdgSurface)
        xdg_surface_destroy(FXdgSurface);
    FDecoration = nullptr;
    FToplevel = nullptr;
    FXdgSurface = nullptr;
    FConfigured = false;
}

void TWaylandNativeWindow::ApplySizeRules()
{
    if (!FToplevel)
        return;
    if (FSizeable) {
        xdg_toplevel_set_min_size(FToplevel, 1, 1);
        xdg_toplevel_set_max_size(FToplevel, 0, 0);
    } else {
        xdg_toplevel_set_min_size(FToplevel, FSize.Width, FSize.Height);
        xdg_toplevel_set_max_size(FToplevel, FSize.Width, FSize.Height);
    }
}

void TWaylandNativeWindow::Show()
{
    if (FToplevel)
        return;
    CreateRole();
    FDisplay.Flush();
}

void TWaylandNativeWindow::Hide()
{
    if (!FToplevel)
        return;
    // A null picture unmaps the surface; the role goes with it, and Show starts afresh.
    wl_surface_attach(FSurface, nullptr, 0, 0);
    wl_surface_commit(FSurface);
    DestroyRole();
    for (auto& buffer : FBuffers)
        buffer->AddMissing(Scaled({ 0, 0, FSize.Width, FSize.Height }));
    FDamage.Clear();
    FDisplay.Flush();
    FDisplay.Post(TWindowEventKind::Concealed, FId);
}

void TWaylandNativeWindow::SetCaption(std::string const& caption)
{
    FCaption = caption;
    if (FToplevel) {
        xdg_toplevel_set_title(FToplevel, FCaption.c_str());
        FDisplay.Flush();
    }
}

void TWaylandNativeWindow::SetClientSize(int width, int height)
{
    FSize = { std::max(1, width), std::max(1, height) };
    ApplySizeRules();
}

TShmBuffer& TWaylandNativeWindow::FreeBuffer()
{
    // Buffers of an old size go as soon as the compositor lets go of them.
    TSize const size = BufferSize();
    std::erase_if(FBuffers,
        [&](auto const& buffer) { return !buffer->Busy() && buffer->Size() != size && buffer.get() != FPainted; });
    for (auto& buffer : FBuffers)
        if (!buffer->Busy() && buffer->Size() == size && buffer.get() != FPainted)
            return *buffer;
    FBuffers.push_back(std::make_unique<TShmBuffer>(FDisplay.Shm(), size.Width, size.Height));
    return *FBuffers.back();
}

TRect TWaylandNativeWindow::Scaled(TRect const& area) const
{
    return { area.Left * FScale, area.Top * FScale, area.Right * FScale, area.Bottom * FScale };
}

void TWaylandNativeWindow::PaintInto(TShmBuffer& buffer)
{
    FPainted = &buffer;
    if (FScale == 1)
        FFrame = buffer.View();
}

TSurface& TWaylandNativeWindow::FrameBuffer()
{
    if (!FPainted || FPainted->Size() != BufferSize()) {
        // New memory of the new size, holding nothing yet: the program paints all of it again.
        FPainted = nullptr;
        PaintInto(FreeBuffer());
        FPainted->ForgetMissing();
        if (FScale > 1)
            FFrame = TSurface(FSize.Width, FSize.Height);
        FDamage.Clear();
    }
    return FFrame;
}

namespace {

// Nearest neighbour: each row of `area` is widened once into `to`, then repeated for the block's
// other rows.
void DrawBlocks(TSurface const& from, TSurface& to, TRect const& area, int scale)
{
    std::size_t const rowPixels = static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(scale);
    for (int y = area.Top; y < area.Bottom; ++y) {
        TPixel const* source = from.Scanline(y) + area.Left;
        TPixel* first = to.Scanline(y * scale) + static_cast<std::ptrdiff_t>(area.Left) * scale;
        for (int x = 0; x < area.Width(); ++x)
            std::fill(first + static_cast<std::ptrdiff_t>(x) * scale,
                first + static_cast<std::ptrdiff_t>(x + 1) * scale, source[x]);
        for (int repeat = 1; repeat < scale; ++repeat)
            std::copy(first, first + rowPixels,
                to.Scanline(y * scale + repeat) + static_cast<std::ptrdiff_t>(area.Left) * scale);
    }
}

} // namespace

void TWaylandNativeWindow::PresentRects(std::span<TRect const> changed)
{
    if (!FPainted)
        return;
    TRect const client = FFrame.Bounds();
    for (TRect const& part : changed)
        if (TRect const area = part.Intersected(client); !area.IsEmpty())
            FDamage.Add(area);
    if (!FFrameCallback)
        Commit();
}

void TWaylandNativeWindow::Commit()
{
    if (!FConfigured || !FPainted || FDamage.IsEmpty())
        return;
    TShmBuffer& shown = *FPainted;
    if (FScale > 1) {
        TSurface blocks = shown.View();
        for (TRect const& area : FDamage)
            DrawBlocks(FFrame, blocks, area, FScale);
    }
    wl_surface_attach(FSurface, shown.Buffer(), 0, 0);
    for (TRect const& area : FDamage) {
        TRect const damaged = Scaled(area);
        wl_surface_damage_buffer(FSurface, damaged.Left, damaged.Top, damaged.Width(), damaged.Height());
    }
    FFrameCallback = wl_surface_frame(FSurface);
    wl_callback_add_listener(FFrameCallback, &FrameListener, this);
    FCallbackAskedAt = WaylandClockMilliseconds();
    wl_surface_commit(FSurface);
    shown.SetBusy(true);
    for (auto& buffer : FBuffers)
        if (buffer.get() != &shown)
            for (TRect const& area : FDamage)
                buffer->AddMissing(Scaled(area));
    FDamage.Clear();
    FDisplay.Flush();
    // From now on the program paints into a buffer the compositor does not hold, brought up to date.
    TShmBuffer& next = FreeBuffer();
    next.CatchUpWith(shown);
    PaintInto(next);
}

std::optional<std::uint64_t> TWaylandNativeWindow::CheckCallback(std::uint64_t now)
{
    if (!FFrameCallback || FConcealed)
        return std::nullopt;
    std::uint64_t const due = FCallbackAskedAt + ConcealedAfterMilliseconds;
    if (now < due)
        return due;
    FConcealed = true;
    FDisplay.Post(TWindowEventKind::Concealed, FId);
    return std::nullopt;
}

void TWaylandNativeWindow::OnToplevelConfigure(int width, int height, bool fullScreen)
{
    FConfiguredSize = { width, height };
    FFullScreen = fullScreen;
}

void TWaylandNativeWindow::OnSurfaceConfigure(std::uint32_t serial)
{
    xdg_surface_ack_configure(FXdgSurface, serial);
    bool const first = !FConfigured;
    FConfigured = true;
    bool const takesSize = FSizeable && !FFullScreen && FConfiguredSize.Width > 0 && FConfiguredSize.Height > 0;
    if (takesSize && FConfiguredSize != FSize) {
        FSize = FConfiguredSize;
        TWindowEvent resized;
        resized.Kind = TWindowEventKind::Resized;
        resized.WindowId = FId;
        resized.Width = FSize.Width;
        resized.Height = FSize.Height;
        FDisplay.Post(resized);
    }
    if (first)
        FDisplay.Post(TWindowEventKind::Exposed, FId);
    else if (!FFrameCallback)
        Commit(); // the acknowledgement travels with the next picture; a still window sends none
}

void TWaylandNativeWindow::OnClose() { FDisplay.Post(TWindowEventKind::CloseRequest, FId); }

void TWaylandNativeWindow::OnFrameDone()
{
    wl_callback_destroy(FFrameCallback);
    FFrameCallback = nullptr;
    if (FConcealed) {
        FConcealed = false;
        FDisplay.Post(TWindowEventKind::Exposed, FId);
    }
    Commit();
}

} // namespace vork
