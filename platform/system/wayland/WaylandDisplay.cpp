/*
 * Opens the connection to the compositor, binds the globals the windows need and carries events
 * from the socket to their handlers. The registry's answers fill the members during the
 * constructor's roundtrip, and windows are then found by surface or by id. Buffer releases travel
 * on a queue of their own, which lets WaitForRelease handle them without running input, configure
 * or frame handlers in the middle of a commit. Failed flushes, reads and dispatches end in
 * ReportLoss, except a flush that merely found the socket full.
 */
#include "platform/system/wayland/internal/WaylandDisplay.h"

#include "platform/core/Exception.h"
#include "platform/system/LostConnection.h"
#include "platform/system/wayland/internal/ShmBuffer.h"
#include "platform/system/wayland/internal/WaylandNativeWindow.h"

#include <libdecor.h>
#include <wayland-client.h>
#include <xdg-decoration-unstable-v1-client-protocol.h>
#include <xdg-shell-client-protocol.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <string_view>
#include <unistd.h>

namespace vork {

namespace {

void OnGlobalAdded(void* data, wl_registry* registry, std::uint32_t name, char const* interface, std::uint32_t version)
{
    static_cast<TWaylandDisplay*>(data)->OnGlobal(registry, name, interface, version);
}

void OnGlobalRemoved(void*, wl_registry*, std::uint32_t) { }

wl_registry_listener const RegistryListener { OnGlobalAdded, OnGlobalRemoved };

// The compositor asks now and then whether we still answer; a client that does not is unresponsive.
void OnPing(void*, xdg_wm_base* base, std::uint32_t serial) { xdg_wm_base_pong(base, serial); }

xdg_wm_base_listener const WmBaseListener { OnPing };

// libwayland aborts on an event whose handler is null, so the events of no interest get empty
// handlers.
void OnOutputGeometry(void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
    char const*, char const*, std::int32_t)
{
}
void OnOutputMode(void*, wl_output*, std::uint32_t, std::int32_t, std::int32_t, std::int32_t) { }
void OnOutputDone(void*, wl_output*) { }
void OnOutputScale(void* data, wl_output*, std::int32_t scale)
{
    // A scale of 0 or less becomes 1, so sizes multiplied by it never vanish.
    static_cast<TWaylandDisplay*>(data)->NoteOutputScale(std::clamp(scale, 1, 8));
}
void OnOutputName(void*, wl_output*, char const*) { }
void OnOutputDescription(void*, wl_output*, char const*) { }

wl_output_listener const OutputListener { OnOutputGeometry, OnOutputMode, OnOutputDone, OnOutputScale, OnOutputName,
    OnOutputDescription };

// libdecor's errors are a compositor it cannot frame for, or a frame configured wrongly: the window
// shows without a frame, which the line says.
void OnFramesError(libdecor*, libdecor_error, char const* message)
{
    WriteWhole(STDERR_FILENO, std::string(program_invocation_short_name) + ": window frames: " + message + "\n");
}

libdecor_interface FramesInterface { OnFramesError, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr };

} // namespace

// The caller's name comes first, then the environment's; a variable that is set but empty counts
// as not set.
std::string WaylandDisplayName(std::string const& requested)
{
    if (!requested.empty())
        return requested;
    char const* name = std::getenv("WAYLAND_DISPLAY");
    return name && *name ? name : "wayland-0";
}

TWaylandDisplay::TWaylandDisplay(std::string const& name)
    : FName(WaylandDisplayName(name))
{
    FDisplay = wl_display_connect(FName.c_str());
    if (!FDisplay)
        throw Exception(
            "cannot open the Wayland display " + FName + ": no compositor answers (" + std::strerror(errno) + ")");
    FBufferQueue = wl_display_create_queue(FDisplay);
    FRegistry = wl_display_get_registry(FDisplay);
    wl_registry_add_listener(FRegistry, &RegistryListener, this);
    // The compositor announces its globals before it answers the roundtrip, so OnGlobal has seen
    // them all when this returns. Events of objects bound on the way, such as an output's scale,
    // may still be to come.
    if (wl_display_roundtrip(FDisplay) < 0) {
        wl_display_disconnect(FDisplay);
        throw Exception("cannot open the Wayland display " + FName + ": the compositor stopped answering");
    }
    if (!FCompositor || !FShm || !FWmBase) {
        wl_display_disconnect(FDisplay);
        throw Exception(
            "cannot open the Wayland display " + FName + ": the compositor lacks wl_compositor, wl_shm or xdg_wm_base");
    }
}

// Everything made from the connection goes before the connection does, libdecor first because it
// works on the same display. Windows must be gone by then, as their buffers sit on FBufferQueue
// and a queue may not go before its objects.
TWaylandDisplay::~TWaylandDisplay()
{
    if (FFrames)
        libdecor_unref(FFrames);
    for (wl_output* output : FOutputs)
        wl_output_destroy(output);
    if (FDecorations)
        zxdg_decoration_manager_v1_destroy(FDecorations);
    if (FSeat)
        wl_seat_destroy(FSeat);
    xdg_wm_base_destroy(FWmBase);
    wl_shm_destroy(FShm);
    wl_compositor_destroy(FCompositor);
    wl_registry_destroy(FRegistry);
    wl_event_queue_destroy(FBufferQueue);
    wl_display_flush(FDisplay);
    wl_display_disconnect(FDisplay);
}

// The first global of a kind is kept, but every output is. A version above the offered one is a
// protocol error, and one above our cap could bring events the listeners have no handler for: a
// compositor offering wl_output 4 is bound at 2, one offering 1 at 1. Version 4 of wl_compositor
// brings wl_surface_damage_buffer, which the windows use.
void TWaylandDisplay::OnGlobal(wl_registry* registry, std::uint32_t name, char const* interface, std::uint32_t version)
{
    std::string_view const which = interface;
    if (which == wl_compositor_interface.name && !FCompositor) {
        FCompositor = static_cast<wl_compositor*>(
            wl_registry_bind(registry, name, &wl_compositor_interface, std::min(version, 4U)));
    } else if (which == wl_shm_interface.name && !FShm) {
        FShm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    } else if (which == xdg_wm_base_interface.name && !FWmBase) {
        FWmBase = static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
        xdg_wm_base_add_listener(FWmBase, &WmBaseListener, this);
    } else if (which == zxdg_decoration_manager_v1_interface.name && !FDecorations) {
        FDecorations = static_cast<zxdg_decoration_manager_v1*>(
            wl_registry_bind(registry, name, &zxdg_decoration_manager_v1_interface, 1));
    } else if (which == wl_output_interface.name) {
        // Version 2 tells the output's scale.
        auto* output = static_cast<wl_output*>(
            wl_registry_bind(registry, name, &wl_output_interface, std::min(version, 2U)));
        wl_output_add_listener(output, &OutputListener, this);
        FOutputs.push_back(output);
    } else if (which == wl_seat_interface.name && !FSeat) {
        // Version 5 brings the keyboard's repeat rate and the pointer's frames.
        FSeat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, std::min(version, 5U)));
    }
}

// Made at the first call, so libdecor is not started where the compositor draws the frames.
libdecor* TWaylandDisplay::Frames()
{
    if (!FFrames)
        FFrames = libdecor_new(FDisplay, &FramesInterface);
    return FFrames;
}

void TWaylandDisplay::Post(TWindowEventKind kind, int windowId)
{
    TWindowEvent event;
    event.Kind = kind;
    event.WindowId = windowId;
    FPending.push_back(event);
}

TWaylandNativeWindow* TWaylandDisplay::WindowOf(wl_surface const* surface) const
{
    auto const found = FWindows.find(const_cast<wl_surface*>(surface));
    return found == FWindows.end() ? nullptr : found->second;
}

// The map is keyed by surface, so an id is searched for; an owner that is already gone gives null.
TWaylandNativeWindow* TWaylandDisplay::WindowById(int id) const
{
    for (auto const& [surface, window] : FWindows)
        if (window->Id() == id)
            return window;
    return nullptr;
}

void TWaylandDisplay::Flush()
{
    // A full socket (EAGAIN) keeps the rest for the next flush; a broken one (EPIPE) is the end.
    if (wl_display_flush(FDisplay) < 0 && errno != EAGAIN)
        ReportLoss();
}

// Releases are handled first, so that a frame callback which commits finds the buffers already
// free.
void TWaylandDisplay::Dispatch()
{
    if (wl_display_dispatch_queue_pending(FDisplay, FBufferQueue) < 0 || wl_display_dispatch_pending(FDisplay) < 0)
        ReportLoss();
}

// Returns true once the compositor has released the buffer, false when the time runs out. It must
// be less than a second, since the timeout below puts all of it into the nanoseconds.
bool TWaylandDisplay::WaitForRelease(TShmBuffer const& buffer, std::uint64_t microseconds)
{
    timespec start {};
    clock_gettime(CLOCK_MONOTONIC, &start);
    auto const elapsed = [&start] {
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::int64_t const nanoseconds = (now.tv_sec - start.tv_sec) * std::int64_t { 1'000'000'000 }
            + (now.tv_nsec - start.tv_nsec);
        return static_cast<std::uint64_t>(std::max<std::int64_t>(nanoseconds, 0)) / 1000U;
    };
    while (buffer.Busy()) {
        // A read can be prepared only while the queue is empty; otherwise what waits there is
        // dispatched, which may already hold the release.
        if (wl_display_prepare_read_queue(FDisplay, FBufferQueue) != 0) {
            if (wl_display_dispatch_queue_pending(FDisplay, FBufferQueue) < 0)
                ReportLoss();
            continue;
        }
        // The commit that makes the compositor let go must have left before we wait for its
        // answer.
        Flush();
        std::uint64_t const spent = elapsed();
        if (spent >= microseconds) {
            // Each prepared read has to end in a read or a cancel, or other readers of the
            // connection would block.
            wl_display_cancel_read(FDisplay);
            return false;
        }
        // With 2000 microseconds allowed and 500 spent, 1500 are left, which is 1500000
        // nanoseconds.
        std::uint64_t const left = microseconds - spent;
        timespec const timeout { 0, static_cast<long>(left * 1000U) };
        pollfd connection { wl_display_get_fd(FDisplay), POLLIN, 0 };
        if (ppoll(&connection, 1, &timeout, nullptr) <= 0) {
            wl_display_cancel_read(FDisplay);
            continue; // the time left is looked at again
        }
        // This sorts what arrived into all the queues; events for the default queue stay there
        // until Dispatch.
        if (wl_display_read_events(FDisplay) < 0)
            ReportLoss();
        if (wl_display_dispatch_queue_pending(FDisplay, FBufferQueue) < 0)
            ReportLoss();
    }
    return true;
}

void TWaylandDisplay::CheckConnection()
{
    if (wl_display_get_error(FDisplay) != 0)
        ReportLoss();
}

void TWaylandDisplay::ReportLoss() const { ExitOnLostConnection("Wayland display " + FName); }

} // namespace vork
