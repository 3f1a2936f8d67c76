// The window surface SDL replaces behind the program's back: when the window changes size, SDL frees
// the surface the frame buffer shows at its next SDL_GetWindowSurface. A present that comes between
// the change and the program's next FrameBuffer() must neither read the freed pixels nor leave the
// frame buffer pointing at them.

#include "platform/system/sdl/internal/SdlNativeWindow.h"
#include "platform/system/sdl/internal/SdlWindowSystemImpl.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/XServer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace vork;

using namespace std::chrono_literals;

namespace {

constexpr TPixel Painted = 0x3366CC;

void Paint(TSurface& buffer, TPixel colour)
{
    for (int y = 0; y < buffer.Height(); ++y)
        std::fill(buffer.Scanline(y), buffer.Scanline(y) + buffer.Width(), colour);
}

// The frame buffer is a view of exactly the surface SDL now has for the window.
void ExpectViewOfTheCurrentSurface(TSdlNativeWindow& window, TSurface const& buffer, int width, int height)
{
    SDL_Surface* const screen = SDL_GetWindowSurface(window.Handle());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(buffer.Width(), width);
    EXPECT_EQ(buffer.Height(), height);
    EXPECT_EQ(buffer.Scanline(0), screen->pixels) << "the frame buffer still shows the freed surface";
}

TWindowParams Params(int width, int height)
{
    TWindowParams params;
    params.Caption = "surface-probe";
    params.Left = 40;
    params.Top = 40;
    params.ClientWidth = width;
    params.ClientHeight = height;
    return params;
}

// SDL's dummy driver keeps its window surfaces in plain memory and replaces one on every size change,
// the way a compositor that resizes the window does: no server needed.
TEST(SdlSurfaceChange, PresentBetweenAResizeAndTheNextFrameBufferTakesTheNewSurface)
{
    TScopedVariable const driver("SDL_VIDEODRIVER", "dummy");
    TScopedVariable const scale("VORK_SCALE", "1");
    TSdlWindowSystem system;
    auto window = system.CreateNativeWindow(Params(40, 30));
    auto& sdl = dynamic_cast<TSdlNativeWindow&>(*window);
    window->Show();
    TSurface& buffer = window->FrameBuffer();
    ASSERT_EQ(buffer.Width(), 40);
    Paint(buffer, Painted);

    SDL_SetWindowSize(sdl.Handle(), 70, 50); // as if the compositor resized it
    TRect const painted { 0, 0, 40, 30 };
    window->PresentRects({ &painted, 1 });
    ExpectViewOfTheCurrentSurface(sdl, buffer, 70, 50);

    EXPECT_EQ(&window->FrameBuffer(), &buffer) << "one frame buffer object for the window's life";
    Paint(buffer, Painted);
    TRect const whole { 0, 0, 70, 50 };
    window->PresentRects({ &whole, 1 });
    ExpectViewOfTheCurrentSurface(sdl, buffer, 70, 50);
}

// The same on a real X server under openbox: the window manager resizes the window while a painted
// frame waits to be presented; the present shows nothing, and the next frame shows at the new size.
TEST(SdlSurfaceChange, WindowManagersResizeBeforeThePresentIsSurvivedAndTheNextFrameShows)
{
    SKIP_WITHOUT_XVFB();
    TXServer server({ .WindowManager = true });
    server.ExportDisplay();
    TScopedVariable const driver("SDL_VIDEODRIVER", std::nullopt);
    TScopedVariable const scale("VORK_SCALE", "1");
    TSdlWindowSystem system;
    auto window = system.CreateNativeWindow(Params(60, 40));
    auto& sdl = dynamic_cast<TSdlNativeWindow&>(*window);
    window->Show();
    auto const x = server.FindWindow("^surface-probe$");
    ASSERT_TRUE(x);
    TSurface& buffer = window->FrameBuffer();
    Paint(buffer, 0x000000);

    server.RunTool("xdotool", { "windowsize", std::to_string(*x), "90", "70" });
    bool resized = false;
    for (std::uint64_t const end = system.NowMilliseconds() + 10'000; !resized && system.NowMilliseconds() < end;)
        if (auto const event = system.WaitEvent(system.NowMilliseconds() + 50))
            resized = event->Kind == TWindowEventKind::Resized && event->Width == 90;
    ASSERT_TRUE(resized) << "openbox never resized the window";

    TRect const painted { 0, 0, 60, 40 };
    window->PresentRects({ &painted, 1 });
    ExpectViewOfTheCurrentSurface(sdl, buffer, 90, 70);

    TSurface& next = window->FrameBuffer();
    Paint(next, Painted);
    TRect const whole { 0, 0, 90, 70 };
    window->PresentRects({ &whole, 1 });
    TSurface const shot = server.Screenshot(*x);
    ASSERT_EQ(shot.Width(), 90);
    ASSERT_EQ(shot.Height(), 70);
    for (TPoint const corner : { TPoint { 0, 0 }, TPoint { 89, 0 }, TPoint { 0, 69 }, TPoint { 89, 69 } })
        EXPECT_EQ(shot.PixelAt(corner.X, corner.Y), Painted) << corner.X << "," << corner.Y;
}

} // namespace
