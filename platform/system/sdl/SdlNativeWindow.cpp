#include "platform/system/sdl/SdlNativeWindow.h"

#include "platform/core/Exception.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace {

std::uint32_t WindowFlags(TWindowParams const& params)
{
    std::uint32_t flags = SDL_WINDOW_HIDDEN;
    if (params.Sizeable && !params.Dialog)
        flags |= SDL_WINDOW_RESIZABLE; // SDL gives a resizable frame the minimise and maximise boxes
    return flags;
}

} // namespace

TSdlNativeWindow::TSdlNativeWindow(TWindowParams const& params)
    : FDialog(params.Dialog)
{
    int const width = std::max(1, params.ClientWidth);
    int const height = std::max(1, params.ClientHeight);
    int const left = params.Centered ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : params.Left;
    int const top = params.Centered ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : params.Top;
    FWindow = SDL_CreateWindow(params.Caption.c_str(), left, top, width, height, WindowFlags(params));
    if (!FWindow)
        throw Exception(std::string("cannot create a window: ") + SDL_GetError());
    FId = SDL_GetWindowID(FWindow);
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

int TSdlNativeWindow::Id() const
{
    return static_cast<int>(FId);
}

void TSdlNativeWindow::Show()
{
    SDL_ShowWindow(FWindow);
    if (FDialog)
        SDL_RaiseWindow(FWindow); // a box that just opened takes the keyboard, as the classic one does
}

void TSdlNativeWindow::Hide()
{
    SDL_HideWindow(FWindow);
}

void TSdlNativeWindow::SetCaption(std::string const& caption)
{
    SDL_SetWindowTitle(FWindow, caption.c_str());
}

TSize TSdlNativeWindow::ClientSize() const
{
    TSize size;
    SDL_GetWindowSize(FWindow, &size.Width, &size.Height);
    return size;
}

void TSdlNativeWindow::Present(TSurface const& frame)
{
    PresentRect(frame, frame.Bounds());
}

void TSdlNativeWindow::PresentRect(TSurface const& frame, TRect const& changed)
{
    PresentRects(frame, std::span<TRect const>(&changed, 1));
}

void TSdlNativeWindow::PresentRects(TSurface const& frame, std::span<TRect const> changed)
{
    SDL_Surface* screen = SDL_GetWindowSurface(FWindow);
    if (!screen || frame.IsEmpty())
        return;
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0)
        return;
    std::vector<SDL_Rect> rects;
    rects.reserve(changed.size());
    int const bytesPerPixel = screen->format->BytesPerPixel;
    for (TRect const& part : changed) {
        // A frame composed for the old size can still arrive just after a resize: copy what fits.
        TRect const area = part.Intersected(frame.Bounds()).Intersected({ 0, 0, screen->w, screen->h });
        if (area.IsEmpty())
            continue;
        // Our pixels are 0x00RRGGBB words, SDL's XRGB8888; SDL converts if the screen differs.
        auto* target = static_cast<unsigned char*>(screen->pixels) + area.Top * screen->pitch + area.Left * bytesPerPixel;
        SDL_ConvertPixels(area.Width(), area.Height(), SDL_PIXELFORMAT_XRGB8888, frame.Scanline(area.Top) + area.Left,
            frame.Width() * static_cast<int>(sizeof(TPixel)), screen->format->format, target, screen->pitch);
        rects.push_back({ area.Left, area.Top, area.Width(), area.Height() });
    }
    if (SDL_MUSTLOCK(screen))
        SDL_UnlockSurface(screen);
    if (!rects.empty())
        SDL_UpdateWindowSurfaceRects(FWindow, rects.data(), static_cast<int>(rects.size()));
}
