#include "platform/system/wayland/internal/WaylandNativeWindow.h"

#include "platform/system/wayland/internal/WaylandDisplay.h"

#include "platform/system/wayland/internal/LibdecorRole.h"
#include "platform/system/wayland/internal/XdgToplevelRole.h"

#include <wayland-client.h>

#include <algorithm>
#include <ctime>
#include <utility>

namespace vork {

namespace {

TWaylandNativeWindow& Window(void* data) { return *static_cast<TWaylandNativeWindow*>(data); }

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
    , FPopup(params.Popup != TPopupKind::pkNone)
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
    TWaylandRoleParams params;
    params.Title = FCaption;
    params.Size = FSize;
    params.Fixed = !FSizeable;
    params.Dialog = FDialog;
    if (FOwnerId != 0)
        if (TWaylandNativeWindow const* owner = FDisplay.WindowById(FOwnerId))
            params.Parent = owner->Role();
    // Hints and menus are drawn with their own edges and take no frame; every other window has the
    // compositor's frame where it draws them, libdecor's where it does not.
    libdecor* frames = FPopup || FDisplay.Decorations() ? nullptr : FDisplay.Frames();
    if (frames)
        FRole = std::make_unique<TLibdecorRole>(frames, *this, FSurface, params);
    else
        FRole = std::make_unique<TXdgToplevelRole>(FDisplay, *this, FSurface, params, !FPopup);
}

void TWaylandNativeWindow::DestroyRole()
{
    if (FFrameCallback)
        wl_callback_destroy(FFrameCallback);
    FFrameCallback = nullptr;
    FRole.reset();
    FConfigured = false;
}

void TWaylandNativeWindow::Show()
{
    if (FRole)
        return;
    CreateRole();
    FDisplay.Flush();
}

void TWaylandNativeWindow::Hide()
{
    if (!FRole)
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
    if (FRole) {
        FRole->SetTitle(FCaption);
        FDisplay.Flush();
    }
}

void TWaylandNativeWindow::SetClientSize(int width, int height)
{
    FSize = { std::max(1, width), std::max(1, height) };
    if (FRole)
        FRole->SetContentSize(FSize);
}

TShmBuffer& TWaylandNativeWindow::FreeBuffer(TShmBuffer const* preferred)
{
    // Buffers of an old size go as soon as the compositor lets go of them.
    TSize const size = BufferSize();
    auto const outgrown = [&](TShmBuffer const& buffer) {
        return !buffer.Busy() && buffer.Size() != size && &buffer != FPainted;
    };
    if (FShown && outgrown(*FShown))
        FShown = nullptr;
    if (preferred && outgrown(*preferred))
        preferred = nullptr;
    std::erase_if(FBuffers, [&](auto const& buffer) { return outgrown(*buffer); });
    auto const usable = [&](TShmBuffer const& buffer) {
        return !buffer.Busy() && buffer.Size() == size && &buffer != FPainted;
    };
    if (preferred && usable(*preferred))
        for (auto& buffer : FBuffers)
            if (buffer.get() == preferred)
                return *buffer;
    for (auto& buffer : FBuffers)
        if (usable(*buffer))
            return *buffer;
    FBuffers.push_back(std::make_unique<TShmBuffer>(FDisplay.Shm(), size.Width, size.Height, FDisplay.BufferQueue()));
    return *FBuffers.back();
}

TRect TWaylandNativeWindow::Scaled(TRect const& area) const
{
    return { area.Left * FScale, area.Top * FScale, area.Right * FScale, area.Bottom * FScale };
}

void TWaylandNativeWindow::PaintInto(TShmBuffer& buffer)
{
    FPainted = &buffer;
    if (FScale == 1) {
        FFrame = buffer.View();
        FFrame.SetWriteNotes(&FDrawn);
        FFrame.SetLineLog(&FLines);
    }
}

void TWaylandNativeWindow::BeforeFirstWrite(TSurface& surface)
{
    (void)surface; // FFrame, the only surface watched
    SwitchToNext();
}

void TWaylandNativeWindow::SwitchToNext()
{
    if (!FNext)
        return;
    FFrame.WatchFirstWrite(nullptr);
    TShmBuffer& next = *std::exchange(FNext, nullptr);
    if (FShown)
        next.CatchUpWith(*FShown);
    PaintInto(next);
}

TSurface& TWaylandNativeWindow::FrameBuffer()
{
    if (!FPainted || FPainted->Size() != BufferSize()) {
        // New memory of the new size, holding nothing yet: the program paints all of it again.
        FNext = nullptr;
        FFrame.WatchFirstWrite(nullptr);
        FPainted = nullptr;
        FDrawn.Reset(FScale == 1 ? FSize.Height : 0);
        FLines.Clear();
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
        Commit(true);
}

void TWaylandNativeWindow::Commit(bool mayWait)
{
    if (!FConfigured || !FPainted)
        return;
    if (FDamage.IsEmpty()) {
        // A configure acknowledged, and with libdecor the frame drawn anew for it, take effect with
        // the surface's next commit: a still window makes one without a picture.
        if (FAcknowledged && FShown) {
            wl_surface_commit(FSurface);
            FDisplay.Flush();
        }
        FAcknowledged = false;
        return;
    }
    FAcknowledged = false;
    SwitchToNext();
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
    std::uint64_t const now = WaylandClockMilliseconds();
    if (AsksForCallback(now)) {
        FFrameCallback = wl_surface_frame(FSurface);
        wl_callback_add_listener(FFrameCallback, &FrameListener, this);
        FCallbackAskedAt = now;
    }
    FCommittedAt = now;
    wl_surface_commit(FSurface);
    shown.SetBusy(true);
    for (auto& buffer : FBuffers) {
        if (buffer.get() == &shown)
            continue;
        // What was drawn, presented or not: the buffer painted next holds the whole latest picture.
        // At a scale, the blocks drawn are the presented rectangles'.
        if (FScale == 1)
            buffer->AddMissing(FDrawn, FLines);
        else
            for (TRect const& area : FDamage)
                buffer->AddMissing(Scaled(area));
    }
    FDamage.Clear();
    FDrawn.Clear();
    FLines.Clear();
    FDisplay.Flush();
    TShmBuffer* const previous = FShown;
    FShown = &shown;
    if (mayWait && previous)
        WaitForRelease(*previous);
    // From the program's first write on, it paints into a buffer the compositor does not hold,
    // brought up to date then (at a scale, at the next commit: the program paints into its own memory).
    TShmBuffer& next = FreeBuffer(previous);
    FNext = &next;
    if (FScale == 1)
        FFrame.WatchFirstWrite(this);
    // A buffer neither shown nor painted into misses ever more: it goes, and comes back if needed.
    std::erase_if(FBuffers, [&](auto const& buffer) {
        TShmBuffer const* const which = buffer.get();
        return !which->Busy() && which != &next && which != FShown;
    });
}

void TWaylandNativeWindow::WaitForRelease(TShmBuffer const& previous)
{
    // A compositor that has what it needs of a picture once the next one comes (weston reads our
    // memory as it composes, and lets the last picture go as it takes the new one) answers within a
    // fraction of a millisecond: the program paints into that buffer next, which misses only this
    // picture's changes, where a third buffer would miss two pictures' and need twice the copying.
    // One that keeps pictures longer is not waited for again for a while.
    if (!previous.Busy() || previous.Size() != BufferSize())
        return;
    if (FCommitsBeforeWaitingAgain > 0) {
        --FCommitsBeforeWaitingAgain;
        return;
    }
    if (!FDisplay.WaitForRelease(previous, ReleaseWaitMicroseconds))
        FCommitsBeforeWaitingAgain = CommitsWithoutWaitingAfterALateRelease;
}

bool TWaylandNativeWindow::AsksForCallback(std::uint64_t now) const
{
    // Presenting faster than every other refresh of a 60 Hz output is paced by callbacks; slower,
    // the compositor shows each picture before the next comes, and a callback now and then tells
    // that the window is still seen. Each callback wakes the program once more.
    bool const quick = FCommittedAt != 0 && now - FCommittedAt < PacedWithinMilliseconds;
    bool const probe = FCallbackAskedAt == 0 || now - FCallbackAskedAt >= ProbeEveryMilliseconds;
    return quick || probe;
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

TSize TWaylandNativeWindow::TakeConfiguration(TSize proposed, bool fullScreen)
{
    bool const takesSize = FSizeable && !fullScreen && proposed.Width > 0 && proposed.Height > 0;
    if (takesSize && proposed != FSize) {
        FSize = proposed;
        TWindowEvent resized;
        resized.Kind = TWindowEventKind::Resized;
        resized.WindowId = FId;
        resized.Width = FSize.Width;
        resized.Height = FSize.Height;
        FDisplay.Post(resized);
    }
    return FSize;
}

void TWaylandNativeWindow::Configured()
{
    bool const first = !FConfigured;
    FConfigured = true;
    FAcknowledged = true;
    if (first)
        FDisplay.Post(TWindowEventKind::Exposed, FId);
    else if (!FFrameCallback)
        Commit(false); // the acknowledgement travels with the next picture, or alone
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
    Commit(false);
}

} // namespace vork
