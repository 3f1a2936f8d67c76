#pragma once

#include "platform/system/WindowSystem.h"

#include <cstdint>

struct SDL_Window;

// A top-level window of the SDL window system, drawn through SDL's window surface (the X server's
// shared-memory image where there is one): no GPU, no renderer, one copy of the frame per Present.
//
// Implements: caption, position, exact client size, sizeable frame with minimise and maximise, fixed
// dialogs (kept above their owner), show and hide, present. Does not: icons, menus, scroll bars.
class TSdlNativeWindow : public TNativeWindow {
public:
    // Creates the window hidden, with its client area `params.ClientWidth` x `params.ClientHeight` and
    // its frame at `params.Left`, `params.Top` as the window manager places frames (no window manager:
    // the client area is there). A dialog is not resizable and is kept above `params.OwnerWindowId`
    // when that names a window. Throws Exception with SDL's reason when the window cannot be made.
    explicit TSdlNativeWindow(TWindowParams const& params);
    ~TSdlNativeWindow() override;
    TSdlNativeWindow(TSdlNativeWindow const&) = delete;
    TSdlNativeWindow& operator=(TSdlNativeWindow const&) = delete;

    // SDL's window id; events name their window by it.
    [[nodiscard]] int Id() const override;
    void Show() override;
    void Hide() override;
    void SetCaption(std::string const& caption) override;
    [[nodiscard]] TSize ClientSize() const override;
    // Copies the part of `frame` that fits the client area onto the screen; what the frame does not
    // cover keeps its old pixels. Does nothing while SDL has no surface for the window (minimised).
    void Present(TSurface const& frame) override;
    // The same for `changed` only (client coordinates): only those pixels are copied and sent to the
    // X server, which is most of what presenting costs.
    void PresentRect(TSurface const& frame, TRect const& changed) override;
    // Several rectangles at once: one update of the window for all of them.
    void PresentRects(TSurface const& frame, std::span<TRect const> changed) override;

private:
    SDL_Window* FWindow { nullptr };
    std::uint32_t FId { 0 };
    bool FDialog { false };
};
