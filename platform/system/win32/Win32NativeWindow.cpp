#include "platform/system/win32/internal/Win32NativeWindow.h"
#include "platform/system/win32/internal/Win32Cursor.h"

#include "platform/core/Exception.h"
#include "platform/draw/gdi/WideText.h"

#include "platform/draw/gdi/Win32Api.h"
#include <windowsx.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace vork {

namespace {

wchar_t const WindowClassName[] = L"VorkPlatformWindow";

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto const* create = reinterpret_cast<CREATESTRUCTW const*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* owner = reinterpret_cast<TWin32NativeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    std::intptr_t result = 0;
    if (owner && owner->Handle() == window && owner->HandleMessage(message, wParam, lParam, result))
        return result;
    return DefWindowProcW(window, message, wParam, lParam);
}

TShiftState ModifierState()
{
    TShiftState shift;
    if (GetKeyState(VK_SHIFT) < 0)
        shift.Include(ssShift);
    if (GetKeyState(VK_CONTROL) < 0)
        shift.Include(ssCtrl);
    if (GetKeyState(VK_MENU) < 0)
        shift.Include(ssAlt);
    return shift;
}

// The state a mouse message carries (its wParam), with Alt, which it does not carry, as the
// message queue had it when the message was posted.
TShiftState MouseShiftState(WPARAM wParam)
{
    TShiftState shift;
    if (wParam & MK_SHIFT)
        shift.Include(ssShift);
    if (wParam & MK_CONTROL)
        shift.Include(ssCtrl);
    if (GetKeyState(VK_MENU) < 0)
        shift.Include(ssAlt);
    if (wParam & MK_LBUTTON)
        shift.Include(ssLeft);
    if (wParam & MK_RBUTTON)
        shift.Include(ssRight);
    if (wParam & MK_MBUTTON)
        shift.Include(ssMiddle);
    return shift;
}

struct TStyles {
    DWORD Style;
    DWORD ExStyle;
};

TStyles StylesFor(TWindowParams const& params)
{
    // Popups never take the focus (WS_EX_NOACTIVATE) nor show in the taskbar (WS_EX_TOOLWINDOW);
    // the classic hint window has a one-pixel frame of its own, which the program draws.
    if (params.Popup != TPopupKind::pkNone)
        return { WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE };
    if (params.Dialog)
        return { WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME };
    if (params.Sizeable)
        return { WS_OVERLAPPEDWINDOW, 0 };
    return { WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0 };
}

// The outer rectangle around a client area `width` x `height` at 0,0 with these styles: its left
// and top are the frame's (negative) offsets from the client's corner.
RECT OuterRect(int width, int height, DWORD style, DWORD exStyle)
{
    RECT rect { 0, 0, width, height };
    AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    return rect;
}

// The outer top-left that centres `outer` over the owner window, or in the work area without one.
POINT CenteredPosition(SIZE outer, HWND owner)
{
    RECT area {};
    if (owner && IsWindowVisible(owner))
        GetWindowRect(owner, &area);
    else
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return { area.left + (area.right - area.left - outer.cx) / 2, area.top + (area.bottom - area.top - outer.cy) / 2 };
}

} // namespace

void RegisterWin32WindowClass()
{
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    // CS_DBLCLKS: the system pairs presses into double-clicks with its own time and distance.
    // CS_OWNDC: each window keeps one DC for its life, so presenting asks for none (under wine a
    // GetDC and its ReleaseDC cost more than the BitBlt of a small rectangle).
    windowClass.style = CS_DBLCLKS | CS_OWNDC;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    // The program's own icon (resource 1) where it has one, the system's plain one otherwise.
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
    if (!windowClass.hIcon)
        windowClass.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    windowClass.lpszClassName = WindowClassName;
    if (!RegisterClassExW(&windowClass))
        throw Exception("cannot register the window class (error " + std::to_string(GetLastError()) + ")");
    registered = true;
}

TWin32NativeWindow::TWin32NativeWindow(
    std::shared_ptr<TWin32EventQueue> queue, int id, HWND__* owner, TWindowParams const& params)
    : FQueue(std::move(queue))
    , FId(id)
    , FDialog(params.Dialog)
    , FPopup(params.Popup != TPopupKind::pkNone)
{
    TStyles const styles = StylesFor(params);
    FStyle = styles.Style;
    FExStyle = styles.ExStyle;
    RECT const frame = OuterRect(std::max(1, params.ClientWidth), std::max(1, params.ClientHeight), FStyle, FExStyle);
    SIZE const outer { frame.right - frame.left, frame.bottom - frame.top };
    // Left and Top place the client area, as on the other window systems (SDL's windows are placed by
    // their client area): the frame the styles give goes around it, up and to the left.
    POINT const position = params.Centered ? CenteredPosition(outer, owner)
                                           : POINT { params.Left + frame.left, params.Top + frame.top };
    std::wstring const caption = WideFromUtf8(params.Caption);
    FWindow = CreateWindowExW(FExStyle, WindowClassName, caption.c_str(), FStyle, position.x, position.y, outer.cx,
        outer.cy, owner, nullptr, GetModuleHandleW(nullptr), this);
    if (!FWindow) {
        // Under wine a missing display is the usual cause, and it leaves no error code.
        DWORD const error = GetLastError();
        throw Exception(error ? "cannot create a window (error " + std::to_string(error) + ")"
                              : std::string("cannot create a window: no display to show it on"));
    }
    FWindowDc = GetDC(FWindow); // the window's own (CS_OWNDC): never released, gone with the window
}

TWin32NativeWindow::~TWin32NativeWindow()
{
    if (FWindow) {
        SetWindowLongPtrW(FWindow, GWLP_USERDATA, 0);
        DestroyWindow(FWindow);
    }
    if (FBufferDc) {
        if (FBuffer) {
            SelectObject(FBufferDc, FOldBitmap);
            DeleteObject(FBuffer);
        }
        DeleteDC(FBufferDc);
    }
}

void TWin32NativeWindow::Show()
{
    if (FPopup) {
        ShowWindow(FWindow, SW_SHOWNOACTIVATE);
        return;
    }
    ShowWindow(FWindow, SW_SHOWNORMAL);
    if (FDialog)
        SetForegroundWindow(FWindow); // a box that just opened takes the keyboard
}

void TWin32NativeWindow::Hide() { ShowWindow(FWindow, SW_HIDE); }

void TWin32NativeWindow::SetCaption(std::string const& caption)
{
    SetWindowTextW(FWindow, WideFromUtf8(caption).c_str());
}

TSize TWin32NativeWindow::ClientSize() const
{
    RECT client {};
    GetClientRect(FWindow, &client);
    return { client.right - client.left, client.bottom - client.top };
}

TPoint TWin32NativeWindow::ClientOrigin() const
{
    POINT origin { 0, 0 };
    ClientToScreen(FWindow, &origin);
    return { origin.x, origin.y };
}

void TWin32NativeWindow::SetPosition(int left, int top)
{
    RECT const frame = OuterRect(1, 1, FStyle, FExStyle);
    SetWindowPos(
        FWindow, nullptr, left + frame.left, top + frame.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWin32NativeWindow::SetPointerGrab(bool grab)
{
    FGrabbed = grab;
    if (grab)
        SetCapture(FWindow);
    else if (GetCapture() == FWindow)
        ReleaseCapture();
}

void TWin32NativeWindow::SetClientSize(int width, int height)
{
    if (ClientSize() == TSize { width, height })
        return;
    RECT const frame = OuterRect(width, height, FStyle, FExStyle);
    SetWindowPos(FWindow, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TSurface& TWin32NativeWindow::FrameBuffer()
{
    TSize const size = ClientSize();
    if (!FBufferDc || FFrame.Width() != size.Width || FFrame.Height() != size.Height)
        MakeBuffer(size.Width, size.Height);
    return FFrame;
}

void TWin32NativeWindow::MakeBuffer(int width, int height)
{
    if (!FBufferDc) {
        FBufferDc = CreateCompatibleDC(nullptr);
    } else if (FBuffer) {
        SelectObject(FBufferDc, FOldBitmap);
        DeleteObject(FBuffer);
        FBuffer = nullptr;
    }
    FFrame = TSurface();
    if (width <= 0 || height <= 0)
        return; // minimised: nothing to paint into
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down, as a TSurface
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    FBuffer = CreateDIBSection(FBufferDc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (!FBuffer)
        throw Exception("cannot make the window's pixel buffer (error " + std::to_string(GetLastError()) + ")");
    FOldBitmap = static_cast<HGDIOBJ__*>(SelectObject(FBufferDc, FBuffer));
    // A 32-bit BI_RGB pixel is 0x00RRGGBB in a little-endian word, as ours; rows are DWORD-aligned,
    // so the stride is the width.
    FFrame = TSurface::Over(static_cast<TPixel*>(pixels), width, height, width);
}

// All of presenting: those rectangles of the section onto the window.
void TWin32NativeWindow::PresentRects(std::span<TRect const> changed)
{
    if (FFrame.IsEmpty())
        return;
    GdiFlush(); // the program's writes into the section are done before GDI reads it
    for (TRect const& part : changed) {
        TRect const area = part.Intersected(FFrame.Bounds());
        if (!area.IsEmpty())
            BitBlt(
                FWindowDc, area.Left, area.Top, area.Width(), area.Height(), FBufferDc, area.Left, area.Top, SRCCOPY);
    }
}

void TWin32NativeWindow::Paint()
{
    PAINTSTRUCT paint;
    HDC const window = BeginPaint(FWindow, &paint);
    RECT const& area = paint.rcPaint;
    if (FBuffer)
        BitBlt(window, area.left, area.top, area.right - area.left, area.bottom - area.top, FBufferDc, area.left,
            area.top, SRCCOPY);
    else
        FillRect(window, &area, GetSysColorBrush(COLOR_BTNFACE));
    EndPaint(FWindow, &paint);
    // The section holds the last frame; the form repaints what it shows all the same, as an uncovered
    // window of the classic platform does (and it may have painted nothing while concealed).
    FQueue->PushExposed(FId);
}

void TWin32NativeWindow::PushMouse(TWindowEventKind kind, TMouseButton button, int clicks, WPARAM wParam, LPARAM lParam)
{
    TWindowEvent event { .Kind = kind,
        .WindowId = FId,
        .X = GET_X_LPARAM(lParam),
        .Y = GET_Y_LPARAM(lParam),
        .Button = button,
        .Clicks = clicks,
        .Shift = MouseShiftState(wParam) };
    if (clicks == 2)
        event.Shift.Include(ssDouble);
    FQueue->Push(event);
    // Held buttons keep the mouse: a drag that leaves the window still ends here.
    if (kind == TWindowEventKind::MouseDown && FButtonsDown++ == 0)
        SetCapture(FWindow);
    if (kind == TWindowEventKind::MouseUp && FButtonsDown > 0 && --FButtonsDown == 0 && !FGrabbed)
        ReleaseCapture();
}

void TWin32NativeWindow::PushKey(TWindowEventKind kind, int key)
{
    FQueue->Push({ .Kind = kind, .WindowId = FId, .Key = key, .Shift = ModifierState() });
}

bool TWin32NativeWindow::HandleMessage(
    unsigned message, std::uintptr_t wParam, std::intptr_t lParam, std::intptr_t& result)
{
    result = 0;
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        PushMouse(TWindowEventKind::MouseDown, mbLeft, message == WM_LBUTTONDBLCLK ? 2 : 1, wParam, lParam);
        return true;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        PushMouse(TWindowEventKind::MouseDown, mbRight, message == WM_RBUTTONDBLCLK ? 2 : 1, wParam, lParam);
        return true;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        PushMouse(TWindowEventKind::MouseDown, mbMiddle, message == WM_MBUTTONDBLCLK ? 2 : 1, wParam, lParam);
        return true;
    case WM_LBUTTONUP:
        PushMouse(TWindowEventKind::MouseUp, mbLeft, 1, wParam, lParam);
        return true;
    case WM_RBUTTONUP:
        PushMouse(TWindowEventKind::MouseUp, mbRight, 1, wParam, lParam);
        return true;
    case WM_MBUTTONUP:
        PushMouse(TWindowEventKind::MouseUp, mbMiddle, 1, wParam, lParam);
        return true;
    case WM_MOUSEMOVE:
        if (!FTrackingLeave) {
            TRACKMOUSEEVENT track { sizeof track, TME_LEAVE, FWindow, 0 };
            FTrackingLeave = TrackMouseEvent(&track) != FALSE;
        }
        PushMouse(TWindowEventKind::MouseMove, mbLeft, 1, wParam, lParam);
        return true;
    case WM_CAPTURECHANGED:
        FButtonsDown = 0;
        return true;
    case WM_KEYDOWN:
        PushKey(TWindowEventKind::KeyDown, static_cast<int>(wParam));
        return true;
    case WM_KEYUP:
        PushKey(TWindowEventKind::KeyUp, static_cast<int>(wParam));
        return true;
    case WM_SYSKEYDOWN:
        // Alt+F4 goes to the system, which closes through WM_SYSCOMMAND and WM_CLOSE; Alt with a
        // letter is ours (the accelerators).
        if (wParam == VK_F4)
            return false;
        PushKey(TWindowEventKind::KeyDown, static_cast<int>(wParam));
        return false;
    case WM_SYSKEYUP:
        PushKey(TWindowEventKind::KeyUp, static_cast<int>(wParam));
        return false;
    case WM_SYSCHAR:
        // Alt+letter would otherwise look for a menu to open and beep at finding none; Alt+Space
        // still opens the system menu.
        return wParam != L' ';
    case WM_MOUSELEAVE:
        FTrackingLeave = false;
        FQueue->Push({ .Kind = TWindowEventKind::MouseLeave, .WindowId = FId });
        return true;
    case WM_MOUSEACTIVATE:
        // A click on a popup leaves the focus where it is.
        if (!FPopup)
            return false;
        result = MA_NOACTIVATE;
        return true;
    case WM_CLOSE:
        FQueue->Push({ .Kind = TWindowEventKind::CloseRequest, .WindowId = FId });
        return true;
    case WM_SIZE:
        // Minimised, no one sees it: nothing need be painted until it is restored (WM_PAINT).
        if (wParam == SIZE_MINIMIZED)
            FQueue->Push({ .Kind = TWindowEventKind::Concealed, .WindowId = FId });
        else
            FQueue->Push({ .Kind = TWindowEventKind::Resized,
                .WindowId = FId,
                .Width = LOWORD(lParam),
                .Height = HIWORD(lParam) });
        return true;
    case WM_SHOWWINDOW:
        if (!wParam)
            FQueue->Push({ .Kind = TWindowEventKind::Concealed, .WindowId = FId });
        return false;
    case WM_SETCURSOR:
        // Over the client area the program's shape; the frame's edges keep the system's own.
        if (LOWORD(lParam) == HTCLIENT && RestoreWin32Cursor()) {
            result = TRUE;
            return true;
        }
        return false;
    case WM_ERASEBKGND:
        result = 1; // the whole client area is ours to paint
        return true;
    case WM_PAINT:
        Paint();
        return true;
    default:
        return false;
    }
}

} // namespace vork
