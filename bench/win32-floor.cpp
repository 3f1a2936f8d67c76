// The same-work floor's Win32 twin: a bare Win32 program of the intro's client size (432 x 345) that
// does the intro's animations' work the plainest way (SameWorkFloor.h) on the intro's schedule, and
// nothing else. Every 50 ms it erases and draws the starfield's 255 streaks in 200 x 160, every
// 100 ms it also writes both banners' strips; then it presents exactly the rectangles the intro
// presents, in its order (the starfield, Banner2, Banner1), by BitBlt from a DIB section.
//
//   win32-floor [seconds]     runs for that long (default: until closed)
//
// What a native program would use and no more: one window with a DC of its own (CS_OWNDC, so no
// GetDC per present), a DIB section selected into one memory DC once, the performance counter for
// the clock (no system call), and one MsgWaitForMultipleObjects per turn whose timeout is the next
// due time; messages are only looked at when that wait says some arrived. The due times are fixed in
// advance, so the schedule does not drift with each wake-up's lateness as a SetTimer period would.

#include "bench/SameWorkFloor.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace vork;

namespace {

constexpr int ClientWidth = 432, ClientHeight = 345;
constexpr int ClientLeft = 213, ClientTop = 130;
// The intro's strips, as in sdl-floor: Banner2's line of text and Banner1's.
constexpr int LowerStripWidth = 797, LowerStripHeight = 17;
constexpr int UpperStripWidth = 388, UpperStripHeight = 37;
constexpr std::uint32_t ButtonFace = 0xC0C0C0;

struct TFrame {
    HDC Memory { nullptr };
    std::uint32_t* Pixels { nullptr };
};

samework::TPixelArea PixelsOf(TFrame const& frame, RECT const& area)
{
    return { frame.Pixels + static_cast<std::ptrdiff_t>(area.top) * ClientWidth + area.left, ClientWidth,
        area.right - area.left, area.bottom - area.top };
}

// A top-down 32-bit section the size of the client area, selected into a memory DC for good.
TFrame MakeFrame()
{
    TFrame frame;
    frame.Memory = CreateCompatibleDC(nullptr);
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = ClientWidth;
    info.bmiHeader.biHeight = -ClientHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    HBITMAP const section = CreateDIBSection(frame.Memory, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (!section)
        std::exit(1);
    SelectObject(frame.Memory, section);
    frame.Pixels = static_cast<std::uint32_t*>(pixels);
    for (int i = 0; i < ClientWidth * ClientHeight; ++i)
        frame.Pixels[i] = ButtonFace;
    return frame;
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto const* create = reinterpret_cast<CREATESTRUCTW const*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    switch (message) {
    case WM_PAINT: {
        // Uncovered parts come back from the section, which holds the last frame.
        auto const* frame = reinterpret_cast<TFrame const*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        PAINTSTRUCT paint;
        HDC const dc = BeginPaint(window, &paint);
        RECT const& area = paint.rcPaint;
        BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, frame->Memory, area.left,
            area.top, SRCCOPY);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

HWND MakeWindow(TFrame& frame)
{
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = L"VorkWin32Floor";
    RegisterClassExW(&windowClass);
    // The intro's main window: a sizeable frame around the client area at the intro's place.
    RECT outer { 0, 0, ClientWidth, ClientHeight };
    AdjustWindowRectEx(&outer, WS_OVERLAPPEDWINDOW, FALSE, 0);
    return CreateWindowExW(0, windowClass.lpszClassName, L"win32-floor", WS_OVERLAPPEDWINDOW, ClientLeft + outer.left,
        ClientTop + outer.top, outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
        windowClass.hInstance, &frame);
}

// Milliseconds of the performance counter, which wine reads without asking its server.
std::uint64_t NowMilliseconds()
{
    static LONGLONG const frequency = [] {
        LARGE_INTEGER value {};
        QueryPerformanceFrequency(&value);
        return value.QuadPart;
    }();
    LARGE_INTEGER counter {};
    QueryPerformanceCounter(&counter);
    auto const ticks = static_cast<std::uint64_t>(counter.QuadPart);
    auto const perSecond = static_cast<std::uint64_t>(frequency);
    return ticks / perSecond * 1000 + ticks % perSecond * 1000 / perSecond;
}

// Takes every waiting message; false once the window has been closed.
bool DispatchMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            return false;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    double const seconds = argc > 1 ? std::atof(argv[1]) : 0.0;
    // The system's timer period otherwise rounds each wait up to its next 15.6 ms tick, as for the intro.
    timeBeginPeriod(1);
    TFrame frame = MakeFrame();
    HWND const window = MakeWindow(frame);
    if (!window)
        return 1;
    HDC const screen = GetDC(window); // the window's own DC (CS_OWNDC): kept, never released per present

    RECT const starfieldArea { 112, 80, 312, 240 };
    RECT const lowerArea { 8, 256, 425, 281 };
    RECT const upperArea { 16, 8, 417, 57 };
    samework::TBareStarfield starfield(200, 160);
    samework::TBareBanner lower(
        samework::TBareBanner::TAxis::Horizontal, 417, 25, LowerStripWidth, LowerStripHeight, 6);
    samework::TBareBanner upper(samework::TBareBanner::TAxis::Vertical, 401, 49, UpperStripWidth, UpperStripHeight, 4);
    samework::TPixelArea const field = PixelsOf(frame, starfieldArea);
    for (int y = 0; y < field.Height; ++y)
        for (int x = 0; x < field.Width; ++x)
            field.Origin[y * field.Pitch + x] = 0;
    ShowWindow(window, SW_SHOWNORMAL);

    std::uint64_t const start = NowMilliseconds();
    std::uint64_t const end = seconds > 0 ? start + static_cast<std::uint64_t>(seconds * 1000) : UINT64_MAX;
    std::uint64_t starfieldDue = start + 50, bannersDue = start + 100;
    bool running = DispatchMessages();
    while (running) {
        std::uint64_t const now = NowMilliseconds();
        if (now >= end)
            break;
        bool const starfieldTurn = starfieldDue <= now, bannersTurn = bannersDue <= now;
        if (starfieldTurn || bannersTurn) {
            if (starfieldTurn)
                starfield.Step(field);
            if (bannersTurn) {
                lower.Tick(PixelsOf(frame, lowerArea));
                upper.Tick(PixelsOf(frame, upperArea));
            }
            GdiFlush();
            for (RECT const* area : { &starfieldArea, &lowerArea, &upperArea }) {
                if (area == &starfieldArea ? starfieldTurn : bannersTurn)
                    BitBlt(screen, area->left, area->top, area->right - area->left, area->bottom - area->top,
                        frame.Memory, area->left, area->top, SRCCOPY);
            }
            // Keep to the schedule; after a stall, skip missed periods instead of bursting.
            while (starfieldDue <= now)
                starfieldDue += 50;
            while (bannersDue <= now)
                bannersDue += 100;
        }
        std::uint64_t const nextDue = std::min({ starfieldDue, bannersDue, end });
        std::uint64_t const later = NowMilliseconds();
        auto const timeout = static_cast<DWORD>(nextDue > later ? nextDue - later : 0);
        if (MsgWaitForMultipleObjects(0, nullptr, FALSE, timeout, QS_ALLINPUT) == WAIT_OBJECT_0)
            running = DispatchMessages();
    }
    timeEndPeriod(1);
    return 0;
}
