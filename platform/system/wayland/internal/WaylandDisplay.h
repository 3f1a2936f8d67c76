#pragma once

#include "platform/system/WindowSystem.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

struct libdecor;
struct wl_compositor;
struct wl_display;
struct wl_event_queue;
struct wl_output;
struct wl_registry;
struct wl_seat;
struct wl_shm;
struct wl_surface;
struct xdg_wm_base;
struct zxdg_decoration_manager_v1;

namespace vork {

class TShmBuffer;
class TWaylandNativeWindow;

// The connection to a Wayland compositor and what the backend shares over it: the compositor's
// globals, the events read and not yet taken, and which of our windows each wl_surface is.
//
// The connection lost (the compositor ended or refused us) ends the process at once with one line
// on standard error and status 1: nothing of a window can be saved or closed through it.
class TWaylandDisplay {
public:
    // Connects to `name` (WAYLAND_DISPLAY's form: wayland-0, or a path) or, when empty, to the
    // compositor of WAYLAND_DISPLAY, and learns its globals. Throws Exception with a one-line reason
    // when it does not answer or lacks what every window needs (wl_compositor, wl_shm, xdg_wm_base).
    explicit TWaylandDisplay(std::string const& name = {});
    ~TWaylandDisplay();
    TWaylandDisplay(TWaylandDisplay const&) = delete;
    TWaylandDisplay& operator=(TWaylandDisplay const&) = delete;

    [[nodiscard]] wl_display* Display() const { return FDisplay; }
    [[nodiscard]] wl_compositor* Compositor() const { return FCompositor; }
    [[nodiscard]] wl_shm* Shm() const { return FShm; }
    // The queue the shared buffers' releases come on, dispatched with the others by Dispatch.
    [[nodiscard]] wl_event_queue* BufferQueue() const { return FBufferQueue; }
    [[nodiscard]] xdg_wm_base* WmBase() const { return FWmBase; }
    // Nothing where the compositor draws no frames around windows.
    [[nodiscard]] zxdg_decoration_manager_v1* Decorations() const { return FDecorations; }
    // libdecor, which frames windows where the compositor does not (no xdg-decoration): made at the
    // first window that asks, as it looks for its plugin and binds globals of its own.
    [[nodiscard]] libdecor* Frames();
    // Nothing on a compositor without input (a headless one).
    [[nodiscard]] wl_seat* Seat() const { return FSeat; }
    [[nodiscard]] std::string const& Name() const { return FName; }
    // The largest integer scale of the outputs (2 on a dense screen); 1 when none says.
    [[nodiscard]] int OutputScale() const { return FOutputScale; }
    void NoteOutputScale(int scale) { FOutputScale = std::max(FOutputScale, scale); }

    // The events read and not yet handed to the program, oldest first.
    std::deque<TWindowEvent>& Pending() { return FPending; }
    void Post(TWindowEvent const& event) { FPending.push_back(event); }
    void Post(TWindowEventKind kind, int windowId);

    void Register(wl_surface* surface, TWaylandNativeWindow* window) { FWindows[surface] = window; }
    void Unregister(wl_surface* surface) { FWindows.erase(surface); }
    // Our window of `surface`, or nothing (a cursor's surface, one already gone).
    [[nodiscard]] TWaylandNativeWindow* WindowOf(wl_surface const* surface) const;
    [[nodiscard]] TWaylandNativeWindow* WindowById(int id) const;
    [[nodiscard]] std::map<wl_surface*, TWaylandNativeWindow*> const& Windows() const { return FWindows; }

    // Sends what is queued; a connection found dead reports and ends the process.
    void Flush();
    // Dispatches every event read and not yet dispatched, the buffers' releases too.
    void Dispatch();
    // Reads the connection for up to `microseconds` until `buffer` is released, dispatching only the
    // buffers' releases (everything else read waits for Dispatch); false when the time ran out.
    bool WaitForRelease(TShmBuffer const& buffer, std::uint64_t microseconds);
    // Ends the process unless the connection is still good (after any call that returned -1).
    void CheckConnection();
    [[noreturn]] void ReportLoss() const;

    void OnGlobal(wl_registry* registry, std::uint32_t name, char const* interface, std::uint32_t version);

private:
    wl_display* FDisplay { nullptr };
    wl_registry* FRegistry { nullptr };
    wl_event_queue* FBufferQueue { nullptr };
    wl_compositor* FCompositor { nullptr };
    wl_shm* FShm { nullptr };
    xdg_wm_base* FWmBase { nullptr };
    zxdg_decoration_manager_v1* FDecorations { nullptr };
    libdecor* FFrames { nullptr };
    wl_seat* FSeat { nullptr };
    std::vector<wl_output*> FOutputs;
    int FOutputScale { 1 };
    std::string FName;
    std::deque<TWindowEvent> FPending;
    std::map<wl_surface*, TWaylandNativeWindow*> FWindows;
};

// The name a connection to `requested` (or, when empty, to WAYLAND_DISPLAY's compositor) goes by.
[[nodiscard]] std::string WaylandDisplayName(std::string const& requested);

} // namespace vork
