#pragma once

#include "platform/system/WindowSystem.h"
#include "platform/system/win32/internal/Win32EventQueue.h"

#include <cstdint>
#include <memory>

struct HWND__;
struct HDC__;
struct HBITMAP__;
struct HGDIOBJ__;

namespace vork {

// A top-level window of the Win32 window system.
//
// Implements: caption, the outer position with the exact client size (AdjustWindowRectEx), the
// sizeable frame with system menu, minimise and maximise boxes, fixed dialogs owned by their owner
// window (kept above it), show and hide, the frame buffer as a top-down 32-bit DIB section that the
// program paints into, presented by BitBlt of the changed rectangles only onto the window's own DC
// (CS_OWNDC; WM_PAINT is answered from the same section), Concealed when minimised or hidden and
// Exposed when seen again, mouse input with the system's double-click (CS_DBLCLKS) and capture
// while a button is held, keys with the shift state, Alt+letter without the system's beep, Alt+F4
// and the system menu through the system, close requests. Does not: icons, menus, scroll bars,
// text input (WM_CHAR), scaling for dense screens (the window is in the program's pixels at any DPI).
class TWin32NativeWindow : public TNativeWindow {
public:
    // Creates the window hidden. Throws Exception with the system's error code when CreateWindowExW
    // fails (with no display to open, under wine).
    TWin32NativeWindow(std::shared_ptr<TWin32EventQueue> queue, int id, HWND__* owner, TWindowParams const& params);
    ~TWin32NativeWindow() override;
    TWin32NativeWindow(TWin32NativeWindow const&) = delete;
    TWin32NativeWindow& operator=(TWin32NativeWindow const&) = delete;

    [[nodiscard]] int Id() const override { return FId; }
    void Show() override;
    void Hide() override;
    void SetCaption(std::string const& caption) override;
    [[nodiscard]] TSize ClientSize() const override;
    // The DIB section at the client size, made anew when the client size has changed.
    [[nodiscard]] TSurface& FrameBuffer() override;
    // BitBlt of each rectangle from the section onto the window.
    void PresentRects(std::span<TRect const> changed) override;
    void SetClientSize(int width, int height) override;
    // ClientToScreen of the client area's corner.
    [[nodiscard]] TPoint ClientOrigin() const override;
    void SetPosition(int left, int top) override;
    // SetCapture: the popup gets the mouse wherever it is until released.
    void SetPointerGrab(bool grab) override;

    [[nodiscard]] HWND__* Handle() const { return FWindow; }
    // The window procedure's work for this window; false when DefWindowProcW is to handle it.
    bool HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam, std::intptr_t& result);

private:
    void MakeBuffer(int width, int height);
    void Paint();
    void PushMouse(TWindowEventKind kind, TMouseButton button, int clicks, std::uintptr_t wParam, std::intptr_t lParam);
    void PushKey(TWindowEventKind kind, int key);

    std::shared_ptr<TWin32EventQueue> FQueue;
    int FId;
    HWND__* FWindow { nullptr };
    unsigned long FStyle { 0 };
    unsigned long FExStyle { 0 };
    bool FDialog { false };
    bool FPopup { false };
    bool FGrabbed { false };
    bool FTrackingLeave { false };
    int FButtonsDown { 0 };
    HDC__* FWindowDc { nullptr }; // the window's own DC, kept for its life
    // The window's pixels: a DIB section selected into FBufferDc, and the frame buffer over them.
    HDC__* FBufferDc { nullptr };
    HBITMAP__* FBuffer { nullptr };
    HGDIOBJ__* FOldBitmap { nullptr };
    TSurface FFrame;
};

// Registers the window class every TWin32NativeWindow uses (once per process). Throws Exception
// when the system refuses.
void RegisterWin32WindowClass();

} // namespace vork
