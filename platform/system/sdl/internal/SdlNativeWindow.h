#pragma once

#include "platform/system/WindowSystem.h"

#include <cstdint>
#include <memory>

struct SDL_Window;
struct SDL_Surface;

namespace vork {

// How many times windows have asked SDL to act: such a call can queue an event of SDL's own (a
// window shown) or send the display requests whose replies bring events in, without the display
// connection having anything new to read. The window system skips looking at SDL while this stays
// unchanged and the connection stays quiet.
struct TSdlCalls {
    std::uint64_t Count { 0 };
    void Note() { ++Count; }
};

// A top-level window of the SDL window system, drawn through SDL's window surface (the X server's
// shared-memory image where there is one): no GPU, no renderer.
//
// At scale 1, with a 32-bit screen, the frame buffer is SDL's window surface itself: the program
// paints into the X server's image and presenting copies nothing here. At a scale of N (a dense
// screen), or on a screen of another pixel format, the frame buffer is memory of the program's size
// and presenting copies each changed pixel once onto the window surface, as an N x N block.
//
// Implements: caption, position, exact client size, sizeable frame with minimise and maximise, fixed
// dialogs (kept above their owner), popup windows for hints and menus (override-redirect, the pointer
// grabbed for a menu), show and hide, the frame buffer and presenting. Does not: icons,
// menus, scroll bars, resizing from the program.
class TSdlNativeWindow : public TNativeWindow {
public:
    // Creates the window hidden, with its client area `params.ClientWidth` x `params.ClientHeight`
    // times `scale` and its frame at `params.Left`, `params.Top` times `scale` as the window manager
    // places frames (no window manager: the client area is there). A dialog is not resizable and is
    // kept above `params.OwnerWindowId` when that names a window. Throws Exception with SDL's reason
    // when the window cannot be made.
    // Every call into SDL that may queue an event or reach the display is counted in `calls`.
    TSdlNativeWindow(TWindowParams const& params, int scale, std::shared_ptr<TSdlCalls> calls);
    ~TSdlNativeWindow() override;
    TSdlNativeWindow(TSdlNativeWindow const&) = delete;
    TSdlNativeWindow& operator=(TSdlNativeWindow const&) = delete;

    // SDL's window id; events name their window by it.
    [[nodiscard]] int Id() const override;
    void Show() override;
    void Hide() override;
    void SetCaption(std::string const& caption) override;
    // In the program's pixels (the window's divided by the scale, rounded down).
    [[nodiscard]] TSize ClientSize() const override;
    // SDL's window position (the client area's, X11 placing frames around it), in the program's pixels.
    [[nodiscard]] TPoint ClientOrigin() const override;
    void SetPosition(int left, int top) override;
    // An X pointer grab on the window (nothing on other video drivers).
    void SetPointerGrab(bool grab) override;
    // SDL's window surface, or memory of the program's size (see above); 0 x 0 while SDL has none.
    [[nodiscard]] TSurface& FrameBuffer() override;
    // One SDL_UpdateWindowSurfaceRects for all of `changed` (scaled, after copying them onto the
    // window surface when the frame buffer is not that surface).
    void PresentRects(std::span<TRect const> changed) override;

    [[nodiscard]] SDL_Window* Handle() const { return FWindow; }

private:
    [[nodiscard]] bool PaintsStraightInto(SDL_Surface const* screen) const;
    void CopyOnto(SDL_Surface* screen, TRect const& area) const;

    std::shared_ptr<TSdlCalls> FCalls;
    SDL_Window* FWindow { nullptr };
    std::uint32_t FId { 0 };
    bool FDialog { false };
    int FScale { 1 };
    TSurface FBuffer;
    SDL_Surface* FScreen { nullptr }; // the surface FBuffer is a view of, when it is one
};

} // namespace vork
