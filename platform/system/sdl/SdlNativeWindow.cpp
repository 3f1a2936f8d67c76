#include "platform/system/sdl/internal/SdlNativeWindow.h"
#include "platform/system/sdl/internal/X11DialogFrame.h"

#include "platform/core/Exception.h"
#include "platform/draw/DisjointRectSet.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace vork {

namespace {

std::uint32_t WindowFlags(TWindowParams const& params)
{
    std::uint32_t flags = SDL_WINDOW_HIDDEN;
    // On X11 both popup kinds are override-redirect windows, which the window manager neither frames
    // nor focuses; SDL also leaves them out of the taskbar.
    if (params.Popup == TPopupKind::Hint)
        return flags | SDL_WINDOW_TOOLTIP | SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP;
    if (params.Popup == TPopupKind::Menu)
        return flags | SDL_WINDOW_POPUP_MENU | SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP;
    if (params.Sizeable && !params.Dialog)
        flags |= SDL_WINDOW_RESIZABLE; // SDL gives a resizable frame the minimise and maximise boxes
    return flags;
}

// Our pixels are 0x00RRGGBB words; X ignores the top byte of a 24-bit visual's 32-bit pixel.
bool SamePixels(SDL_PixelFormat const* format)
{
    return format->BytesPerPixel == 4 && format->Rmask == 0x00FF0000 && format->Gmask == 0x0000FF00
        && format->Bmask == 0x000000FF;
}

} // namespace

TSdlNativeWindow::TSdlNativeWindow(TWindowParams const& params, int scale, std::shared_ptr<TSdlCalls> calls)
    : FCalls(std::move(calls))
    , FDialog(params.Dialog)
    , FScale(std::max(scale, 1))
{
    FCalls->Note();
    int const width = std::max(1, params.ClientWidth) * FScale;
    int const height = std::max(1, params.ClientHeight) * FScale;
    int const left = params.Centered ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : params.Left * FScale;
    int const top = params.Centered ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : params.Top * FScale;
    // A box is a dialog to the window manager (_NET_WM_WINDOW_TYPE_DIALOG: no minimise or maximise
    // box, kept above its owner); SDL reads the type from a hint when it creates the window.
    SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, params.Dialog ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_NORMAL");
    FWindow = SDL_CreateWindow(params.Caption.c_str(), left, top, width, height, WindowFlags(params));
    if (!FWindow)
        throw Exception(std::string("cannot create a window: ") + SDL_GetError());
    FId = SDL_GetWindowID(FWindow);
    if (params.Dialog)
        AskForDialogFrame(FWindow);
    // Transient for its owner (WM_TRANSIENT_FOR, which SDL sets for a modal window).
    if (params.OwnerWindowId != 0) {
        if (SDL_Window* owner = SDL_GetWindowFromID(static_cast<std::uint32_t>(params.OwnerWindowId)))
            SDL_SetWindowModalFor(FWindow, owner);
    }
}

TSdlNativeWindow::~TSdlNativeWindow()
{
    // When SDL's video was shut down first, SDL freed the window with it: only a window SDL still
    // knows by our id and address is ours to destroy.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetWindowFromID(FId) == FWindow)
        SDL_DestroyWindow(FWindow);
}

int TSdlNativeWindow::Id() const { return static_cast<int>(FId); }

void TSdlNativeWindow::Show()
{
    FCalls->Note();
    SDL_ShowWindow(FWindow);
    if (FDialog)
        SDL_RaiseWindow(FWindow); // a box that just opened takes the keyboard, as the classic one does
}

void TSdlNativeWindow::Hide()
{
    FCalls->Note();
    SDL_HideWindow(FWindow);
}

void TSdlNativeWindow::SetCaption(std::string const& caption)
{
    FCalls->Note();
    SDL_SetWindowTitle(FWindow, caption.c_str());
}

TPoint TSdlNativeWindow::ClientOrigin() const
{
    TPoint origin;
    SDL_GetWindowPosition(FWindow, &origin.X, &origin.Y);
    return { origin.X / FScale, origin.Y / FScale };
}

void TSdlNativeWindow::SetPosition(int left, int top)
{
    FCalls->Note();
    SDL_SetWindowPosition(FWindow, left * FScale, top * FScale);
}

void TSdlNativeWindow::SetPointerGrab(bool grab)
{
    FCalls->Note();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(FWindow, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    Display* display = info.info.x11.display;
    if (grab) {
        // Not confined: the pointer moves freely and a press anywhere comes here, as to a menu.
        // The window was only just mapped; the grab waits for that.
        XSync(display, False);
        unsigned const mask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
        XGrabPointer(display, info.info.x11.window, False, mask, GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
    } else {
        XUngrabPointer(display, CurrentTime);
    }
    XFlush(display);
}

TSize TSdlNativeWindow::ClientSize() const
{
    TSize size;
    SDL_GetWindowSize(FWindow, &size.Width, &size.Height);
    return { size.Width / FScale, size.Height / FScale };
}

bool TSdlNativeWindow::PaintsStraightInto(SDL_Surface const* screen) const
{
    return FScale == 1 && SamePixels(screen->format) && screen->pitch % 4 == 0 && !SDL_MUSTLOCK(screen);
}

TSurface& TSdlNativeWindow::FrameBuffer()
{
    // SDL makes a new surface after a size change, when asked for it; until then the old one stays.
    FCalls->Note();
    SDL_Surface* screen = SDL_GetWindowSurface(FWindow);
    if (!screen) {
        FScreen = nullptr;
        FBuffer = TSurface();
        return FBuffer;
    }
    if (PaintsStraightInto(screen)) {
        if (screen != FScreen || FBuffer.Scanline(0) != screen->pixels || FBuffer.Width() != screen->w
            || FBuffer.Height() != screen->h)
            FBuffer = TSurface::Over(static_cast<TPixel*>(screen->pixels), screen->w, screen->h, screen->pitch / 4);
        FScreen = screen;
        return FBuffer;
    }
    int const width = screen->w / FScale;
    int const height = screen->h / FScale;
    if (FScreen || FBuffer.Width() != width || FBuffer.Height() != height) {
        FBuffer = TSurface(width, height);
        FScreen = nullptr;
    }
    return FBuffer;
}

void TSdlNativeWindow::CopyOnto(SDL_Surface* screen, TRect const& area) const
{
    auto* const pixels = static_cast<unsigned char*>(screen->pixels);
    if (FScale == 1) {
        SDL_ConvertPixels(area.Width(), area.Height(), SDL_PIXELFORMAT_XRGB8888, FBuffer.Scanline(area.Top) + area.Left,
            FBuffer.Stride() * static_cast<int>(sizeof(TPixel)), screen->format->format,
            pixels + static_cast<std::ptrdiff_t>(area.Top) * screen->pitch
                + static_cast<std::ptrdiff_t>(area.Left) * screen->format->BytesPerPixel,
            screen->pitch);
        return;
    }
    if (!SamePixels(screen->format))
        return; // blocks are drawn on 32-bit screens only, which is what X servers give today
    // Nearest neighbour: each row is widened once, then repeated for the block's other rows.
    std::size_t const rowBytes = static_cast<std::size_t>(area.Width()) * FScale * sizeof(TPixel);
    for (int y = area.Top; y < area.Bottom; ++y) {
        TPixel const* source = FBuffer.Scanline(y) + area.Left;
        auto* first = reinterpret_cast<TPixel*>(pixels + static_cast<std::ptrdiff_t>(y) * FScale * screen->pitch)
            + static_cast<std::ptrdiff_t>(area.Left) * FScale;
        TPixel* target = first;
        for (int x = 0; x < area.Width(); ++x, target += FScale)
            std::fill(target, target + FScale, source[x]);
        for (int repeat = 1; repeat < FScale; ++repeat)
            std::memcpy(pixels + (static_cast<std::ptrdiff_t>(y) * FScale + repeat) * screen->pitch
                    + static_cast<std::ptrdiff_t>(area.Left) * FScale * sizeof(TPixel),
                first, rowBytes);
    }
}

void TSdlNativeWindow::PresentRects(std::span<TRect const> changed)
{
    FCalls->Note();
    SDL_Surface* screen = SDL_GetWindowSurface(FWindow);
    if (!screen)
        return;
    bool const straight = FScreen == screen; // FrameBuffer made the buffer a view of this surface
    // A frame buffer of another size (the window changed, the program has not yet asked again) is
    // presented as far as it fits.
    TRect const fits = FBuffer.Bounds().Intersected({ 0, 0, screen->w / FScale, screen->h / FScale });
    bool const locked = !straight && SDL_MUSTLOCK(screen);
    if (locked && SDL_LockSurface(screen) != 0)
        return;
    std::array<SDL_Rect, TDisjointRectSet::Capacity> rects;
    int count = 0;
    auto flush = [&] {
        if (count > 0)
            SDL_UpdateWindowSurfaceRects(FWindow, rects.data(), count);
        count = 0;
    };
    for (TRect const& part : changed) {
        TRect const area = part.Intersected(fits);
        if (area.IsEmpty())
            continue;
        if (!straight)
            CopyOnto(screen, area);
        if (count == static_cast<int>(rects.size()))
            flush();
        rects[static_cast<std::size_t>(count++)] = { area.Left * FScale, area.Top * FScale, area.Width() * FScale,
            area.Height() * FScale };
    }
    if (locked)
        SDL_UnlockSurface(screen);
    flush();
}

} // namespace vork
