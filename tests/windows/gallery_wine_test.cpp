// The Windows gallery as a person meets it: banner-gallery.exe under wine, in a private X server with
// a window manager: the hint after resting on a banner, the starfield's popup menu at the pointer.

#include "tests/support/XServer.h"

#include "platform/draw/Color.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

using namespace vork;

using namespace std::chrono_literals;

namespace {

// Pixels of `color` in `rect` of `shot` (clipped to the shot).
int CountColor(TSurface const& shot, TRect const& rect, TColor color)
{
    TRect const inside = rect.Intersected({ 0, 0, shot.Width(), shot.Height() });
    int count = 0;
    for (int y = inside.Top; y < inside.Bottom; ++y)
        for (int x = inside.Left; x < inside.Right; ++x)
            count += RGBFromPixel(shot.PixelAt(x, y)) == color;
    return count;
}

class WineGallery : public testing::Test {
protected:
    void SetUp() override
    {
        if (!std::ifstream(VORK_WINDOWS_GALLERY_PATH))
            GTEST_SKIP() << "no Windows build at " << VORK_WINDOWS_GALLERY_PATH << " (tools/build-windows makes it)";
        FServer.emplace(TXServerOptions { .WindowManager = true });
        FServer->Start(VORK_WINE_RUN_PATH, { VORK_WINDOWS_GALLERY_PATH });
        // Wine's first window of a session takes a few seconds.
        auto window = FServer->FindWindow("^Banner gallery$", 30000ms);
        if (!window)
            throw std::runtime_error("the gallery's window did not appear");
        FWindow = *window;
        std::this_thread::sleep_for(1500ms);
    }
    [[nodiscard]] TPoint OnScreen(TPoint client) const
    {
        TRect const area = FServer->ClientRect(FWindow);
        return { area.Left + client.X, area.Top + client.Y };
    }

    std::optional<TXServer> FServer;
    TXWindowId FWindow {};
};

} // namespace

TEST_F(WineGallery, AHintAppearsAfterRestingOnABannerAndGoesAfterTheHidePause)
{
    TColor const pale = ColorToRGB(0x80FFFF);
    TPoint const pointer = OnScreen({ 480, 38 });
    TRect const below { pointer.X - 4, pointer.Y + 10, pointer.X + 300, pointer.Y + 60 };
    FServer->MoveMouse(pointer.X, pointer.Y);
    std::this_thread::sleep_for(1200ms);
    EXPECT_GT(CountColor(FServer->Screenshot(), below, pale), 300);
    std::this_thread::sleep_for(2500ms);
    TSurface const gone = FServer->Screenshot();
    EXPECT_EQ(CountColor(gone, { 0, 0, gone.Width(), gone.Height() }, pale), 0);
}

TEST_F(WineGallery, TheStarfieldsMenuOpensAtThePointerAndEscapeClosesIt)
{
    TPoint const at = OnScreen({ 60, 300 });
    TRect const menu { at.X + 3, at.Y + 3, at.X + 60, at.Y + 40 };
    TColor const grey = ColorToRGB(clMenu);
    EXPECT_EQ(CountColor(FServer->Screenshot(), menu, grey), 0);
    FServer->ClickAt(at.X, at.Y, 3);
    std::this_thread::sleep_for(1000ms);
    EXPECT_GT(CountColor(FServer->Screenshot(), menu, grey), 400);
    // Onto "Speed": the sub-menu opens at the right of the menu.
    FServer->MoveMouse(at.X + 30, at.Y + 12);
    std::this_thread::sleep_for(800ms);
    TSurface const sub = FServer->Screenshot();
    EXPECT_GT(CountColor(sub, { at.X + 30, at.Y + 3, at.X + 70, at.Y + 20 }, ColorToRGB(clHighlight)), 200);
    FServer->PressKeys("Escape");
    FServer->PressKeys("Escape");
    std::this_thread::sleep_for(800ms);
    EXPECT_EQ(CountColor(FServer->Screenshot(), menu, grey), 0);
}
