// The Wayland window system in a real compositor (a private weston): the frame buffer handed back
// after a present is the other shared buffer, holding the whole latest picture; clicks and keys
// arrive in client coordinates with our pairing; the choice of backend follows the environment.

#include "platform/core/Exception.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/LineBatch.h"
#include "platform/system/desktop/DesktopWindowSystem.h"
#include "platform/system/wayland/internal/WaylandNativeWindow.h"
#include "platform/system/wayland/internal/WaylandWindowSystemImpl.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/WestonServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <thread>
#include <utility>

using namespace vork;

using namespace std::chrono_literals;

namespace {

void Fill(TSurface& surface, TRect const& area, TPixel colour)
{
    for (int y = area.Top; y < area.Bottom; ++y)
        std::fill(surface.Scanline(y) + area.Left, surface.Scanline(y) + area.Right, colour);
}

// The window switches to the buffer painted next at the program's first write after a present:
// one pixel written over with its own value, and the frame buffer is that buffer, brought up to date.
void TakeForWriting(TSurface& buffer) { buffer.SetPixelAt(0, 0, std::as_const(buffer).PixelAt(0, 0)); }

class WaylandWindowSystem : public testing::Test {
protected:
    void Start()
    {
        FWeston.emplace();
        for (auto const& [name, value] : FWeston->Environment())
            FVariables.push_back(std::make_unique<TScopedVariable>(name.c_str(), value));
        FSystem = std::make_unique<TWaylandWindowSystem>();
    }
    void TearDown() override
    {
        FCanvas.reset();
        FWindow.reset();
        FSystem.reset();
        FWeston.reset();
        FVariables.clear();
    }
    TNativeWindow& Open(int width, int height)
    {
        TWindowParams params;
        params.Caption = "wayland-probe";
        params.ClientWidth = width;
        params.ClientHeight = height;
        params.Sizeable = false;
        FWindow = FSystem->CreateNativeWindow(params);
        FWindow->Show();
        EXPECT_TRUE(WaitFor([](TWindowEvent const& event) { return event.Kind == TWindowEventKind::Exposed; }));
        return *FWindow;
    }
    std::optional<TWindowEvent> WaitFor(std::function<bool(TWindowEvent const&)> const& wanted)
    {
        std::uint64_t const end = FSystem->NowMilliseconds() + 10'000;
        while (FSystem->NowMilliseconds() < end)
            if (auto const event = FSystem->WaitEvent(FSystem->NowMilliseconds() + 50)) {
                FSeen += std::to_string(static_cast<int>(event->Kind)) + "@" + std::to_string(event->X) + ","
                    + std::to_string(event->Y) + " ";
                if (wanted(*event))
                    return event;
            }
        return std::nullopt;
    }
    // Turns the loop until the compositor has called back for the last picture.
    void Settle()
    {
        for (int turn = 0; turn < 10; ++turn)
            (void)FSystem->WaitEvent(FSystem->NowMilliseconds() + 20);
    }
    // A window of `width` x `height` painted all in `ground` and presented: its canvas.
    TCanvas& OpenOnGround(int width, int height, TColor ground)
    {
        TNativeWindow& window = Open(width, height);
        TSurface& buffer = window.FrameBuffer();
        FCanvas.emplace(&buffer);
        TRect const whole = buffer.Bounds();
        FCanvas->Brush().SetColor(ground);
        FCanvas->FillRect(whole);
        window.PresentRects({ &whole, 1 });
        return *FCanvas;
    }
    // Once the compositor has called back for the last picture, it shows `model`, pixel for pixel.
    void ExpectShown(TSurface const& model)
    {
        Settle();
        TSurface const screen = FWeston->Screenshot();
        TRect const place = ShownRect(screen);
        ASSERT_EQ(place.Width(), model.Width());
        for (int y = 0; y < model.Height(); ++y)
            for (int x = 0; x < model.Width(); ++x)
                ASSERT_EQ(screen.PixelAt(place.Left + x, place.Top + y), model.PixelAt(x, y))
                    << "shown at " << x << "," << y;
    }
    // Eight pictures drawn alike on the window and on `model` (each erasing the one before in the
    // ground's colour, then drawing its own), `presented` presented after each: the buffer painted
    // next must then equal the model, pixel for pixel.
    void ExpectEachPictureInTheBufferPaintedNext(TNativeWindow& window, TCanvas& onScreen, TSurface& model,
        TColor ground, TRect presented, std::function<void(TCanvas&, int picture, TColor)> const& draw)
    {
        TCanvas inMemory(&model);
        for (int picture = 1; picture <= 8; ++picture) {
            for (TCanvas* canvas : { &onScreen, &inMemory }) {
                draw(*canvas, picture - 1, ground);
                draw(*canvas, picture, static_cast<TColor>(0x102030 * picture));
            }
            window.PresentRects({ &presented, 1 });
            (void)FSystem->WaitEvent(FSystem->NowMilliseconds() + 60);
            TSurface& next = window.FrameBuffer();
            TakeForWriting(next);
            for (int y = 0; y < model.Height(); ++y)
                for (int x = 0; x < model.Width(); ++x)
                    ASSERT_EQ(next.PixelAt(x, y), model.PixelAt(x, y))
                        << "picture " << picture << " at " << x << "," << y;
        }
    }

    std::optional<TWestonServer> FWeston;
    std::vector<std::unique_ptr<TScopedVariable>> FVariables;
    std::unique_ptr<TWindowSystem> FSystem;
    std::unique_ptr<TNativeWindow> FWindow;
    std::optional<TCanvas> FCanvas; // OpenOnGround's, on the window's frame buffer
    std::string FSeen;              // every event WaitFor saw: kind@x,y
};

TEST_F(WaylandWindowSystem, AfterAPresentTheFrameBufferIsTheOtherBufferWithTheWholeLatestPicture)
{
    SKIP_WITHOUT_WESTON();
    Start();
    TNativeWindow& window = Open(120, 80);
    TSurface& buffer = window.FrameBuffer();
    Fill(buffer, buffer.Bounds(), 0x204060);
    TRect const whole = buffer.Bounds();
    TPixel const* shown = buffer.Scanline(0);
    window.PresentRects({ &whole, 1 });
    Settle();

    // Only a small part changes: the rest of the new buffer must come from the picture shown.
    TSurface& next = window.FrameBuffer();
    EXPECT_EQ(&next, &buffer) << "one frame buffer object for the window's life";
    EXPECT_NE(next.Scanline(0), shown) << "painting into the buffer the compositor holds";
    EXPECT_EQ(next.PixelAt(0, 0), 0x204060U);
    EXPECT_EQ(next.PixelAt(119, 79), 0x204060U);
    TRect const spot { 10, 10, 30, 20 };
    Fill(next, spot, 0xFF8000);
    window.PresentRects({ &spot, 1 });
    Settle();

    TSurface& third = window.FrameBuffer();
    EXPECT_EQ(third.PixelAt(15, 15), 0xFF8000U) << "the last frame's change was not copied across";
    EXPECT_EQ(third.PixelAt(50, 50), 0x204060U);

    // And the compositor shows it, the window centred on its output.
    TSurface const screen = FWeston->Screenshot();
    TRect const place = ShownRect(screen);
    ASSERT_EQ(place.Width(), 120);
    EXPECT_EQ(screen.PixelAt(place.Left + 15, place.Top + 15), 0xFF8000U);
    EXPECT_EQ(screen.PixelAt(place.Left + 50, place.Top + 50), 0x204060U);
}

// weston lets the last picture go as soon as it takes the next: the window waits that moment (a
// little while), so two buffers take turns, each brought up to date with the picture it missed. A
// compositor slow to answer (a loaded machine) gets a third buffer rather than a wait: whichever
// buffer is painted into next holds every picture so far, and there are never more than three.
// (How often two suffice is a matter of speed: bench/measure-intro --wayland shows it.)
TEST_F(WaylandWindowSystem, PresentingPictureAfterPictureTheBuffersTakeTurnsUpToDate)
{
    SKIP_WITHOUT_WESTON();
    Start();
    TNativeWindow& window = Open(120, 80);
    TSurface& buffer = window.FrameBuffer();
    Fill(buffer, buffer.Bounds(), 0x000000);
    std::set<TPixel const*> memories;
    for (int picture = 0; picture < 8; ++picture) {
        TRect const spot { picture * 10, 0, picture * 10 + 10, 10 };
        Fill(buffer, spot, 0x010101U * static_cast<TPixel>(picture + 1));
        TRect const whole = buffer.Bounds();
        window.PresentRects({ picture == 0 ? &whole : &spot, 1 });
        memories.insert(buffer.Scanline(0));
        // Every spot so far is in the buffer painted into next.
        for (int earlier = 0; earlier <= picture; ++earlier)
            ASSERT_EQ(buffer.PixelAt(earlier * 10 + 5, 5), 0x010101U * static_cast<TPixel>(earlier + 1))
                << "picture " << picture << " lacks spot " << earlier;
        (void)FSystem->WaitEvent(FSystem->NowMilliseconds() + 60);
    }
    EXPECT_GE(memories.size(), 2U) << "buffers painted into";
    EXPECT_LE(memories.size(), 3U) << "buffers painted into";
}

// The buffer painted next is brought up to date with only what the canvas drew (the frame buffer
// notes it), though the program presents a whole rectangle, as the starfield does for the streaks
// it erased and drew: picture after picture, that buffer must equal the picture drawn in plain memory.
TEST_F(WaylandWindowSystem, StreaksDrawnInAPresentedRectangleReachTheBufferPaintedNext)
{
    SKIP_WITHOUT_WESTON();
    Start();
    // Not black: the window is found on the screen by its pixels that are not.
    TColor const ground = static_cast<TColor>(0x203040);
    TCanvas& onScreen = OpenOnGround(120, 80, ground);
    TSurface model(120, 80, PixelFromColor(ground));
    auto streak = [](TCanvas& canvas, int picture, TColor colour) {
        canvas.Pen().SetColor(colour);
        canvas.Pen().SetWidth(1 + picture % 3);
        canvas.MoveTo(60 + picture, 40 - picture);
        canvas.LineTo(60 + picture * 4, 40 - picture * 3);
    };
    ExpectEachPictureInTheBufferPaintedNext(*FWindow, onScreen, model, ground, { 20, 10, 100, 70 }, streak);
    if (HasFatalFailure())
        return;
    ExpectShown(model);
}

// A line batch's lines on the frame buffer are drawn again into the buffer painted next instead
// of copied (its pen inside the clip; the others are noted and copied), and a write after them in
// the same picture is copied over them: picture after picture, the buffer painted next must equal
// the picture drawn in plain memory, and the compositor shows it.
TEST_F(WaylandWindowSystem, ALineBatchsStreaksReachTheBufferPaintedNext)
{
    SKIP_WITHOUT_WESTON();
    Start();
    TColor const ground = static_cast<TColor>(0x203040);
    TCanvas& onScreen = OpenOnGround(120, 80, ground);
    TSurface model(120, 80, PixelFromColor(ground));
    auto streaks = [](TCanvas& canvas, int picture, TColor colour) {
        {
            TLineBatch lines(canvas);
            for (int i = 0; i < 16; ++i) {
                // Widths 1 to 4, some across the window's edges.
                int const x = (picture * 7 + i * 13) % 130 - 5;
                int const y = (picture * 5 + i * 11) % 90 - 5;
                lines.Line({ x, y }, { x + i % 5 - 2, y + (i * 3) % 7 - 3 }, i % 4 + 1, colour);
            }
        }
        canvas.Brush().SetColor(colour);
        canvas.FillRect({ 40 + picture * 3, 30, 46 + picture * 3, 36 });
    };
    ExpectEachPictureInTheBufferPaintedNext(*FWindow, onScreen, model, ground, model.Bounds(), streaks);
    if (HasFatalFailure())
        return;
    ExpectShown(model);
}

// The buffer painted next is brought up to date with what was drawn in each row: marks strewn
// along wide rows, some at the rows' ends, over many pictures. Picture after picture, the buffer
// painted next must equal the picture drawn in plain memory.
TEST_F(WaylandWindowSystem, MarksStrewnAlongWideRowsReachTheBufferPaintedNext)
{
    SKIP_WITHOUT_WESTON();
    Start();
    constexpr int Width = 1020; // the output is 1,024 wide
    constexpr int Height = 24;
    TColor const ground = static_cast<TColor>(0x203040);
    TCanvas& onScreen = OpenOnGround(Width, Height, ground);
    TSurface model(Width, Height, PixelFromColor(ground));
    int const columns[] = { 0, 15, 16, 31, 47, 500, 1007, 1008, 1011, 1019 };
    auto marks = [&columns](TCanvas& canvas, int picture, TColor colour) {
        canvas.Pen().SetColor(colour);
        canvas.Brush().SetColor(colour);
        for (int i = 0; i < static_cast<int>(std::size(columns)); ++i) {
            int const x = columns[(i + picture) % std::size(columns)];
            int const y = (i * 7 + picture * 3) % Height;
            if (i % 2 == 0) {
                canvas.FillRect({ x, y, x + 1, y + 1 });
            } else {
                canvas.MoveTo(x - 2, y);
                canvas.LineTo(x + 3, y + 2);
            }
        }
    };
    ExpectEachPictureInTheBufferPaintedNext(*FWindow, onScreen, model, ground, model.Bounds(), marks);
}

// What the program draws and presents only later ("what is outside them may have changed in the
// buffer too"): the buffer painted next already holds it, and presenting it then shows it.
TEST_F(WaylandWindowSystem, PixelsDrawnBeforeTheyArePresentedAreInTheBufferPaintedNext)
{
    SKIP_WITHOUT_WESTON();
    Start();
    TNativeWindow& window = Open(120, 80);
    TSurface& buffer = window.FrameBuffer();
    TCanvas canvas(&buffer);
    TRect const whole = buffer.Bounds();
    TColor const ground = static_cast<TColor>(0x203040);
    canvas.Brush().SetColor(ground);
    canvas.FillRect(whole);
    window.PresentRects({ &whole, 1 });
    Settle();

    TRect const later { 70, 40, 90, 60 };
    TRect const now { 10, 10, 20, 20 };
    canvas.Brush().SetColor(clLime);
    canvas.FillRect(later);
    canvas.FillRect(now);
    window.PresentRects({ &now, 1 });
    Settle();
    TSurface& next = window.FrameBuffer();
    TakeForWriting(next);
    EXPECT_EQ(next.PixelAt(80, 50), PixelFromColor(clLime)) << "drawn, not yet presented, not copied across";
    EXPECT_EQ(next.PixelAt(15, 15), PixelFromColor(clLime));

    window.PresentRects({ &later, 1 });
    Settle();
    TSurface const screen = FWeston->Screenshot();
    TRect const place = ShownRect(screen);
    ASSERT_EQ(place.Width(), 120);
    EXPECT_EQ(screen.PixelAt(place.Left + 80, place.Top + 50), PixelFromColor(clLime));
    EXPECT_EQ(screen.PixelAt(place.Left + 15, place.Top + 15), PixelFromColor(clLime));
    EXPECT_EQ(screen.PixelAt(place.Left + 50, place.Top + 30), PixelFromColor(ground));
}

// The other buffer is taken, and brought up to date, only at the program's first write after a
// present, whatever writes (here a pixel set directly, no paint): turns that draw nothing leave the
// frame buffer reading the picture shown, which has all of it; the write goes into the other buffer
// alone, and presenting shows the picture with it.
TEST_F(WaylandWindowSystem, TheOtherBufferIsTakenAtTheFirstWriteAfterAPresent)
{
    SKIP_WITHOUT_WESTON();
    Start();
    TNativeWindow& window = Open(120, 80);
    TSurface& buffer = window.FrameBuffer();
    Fill(buffer, buffer.Bounds(), 0x204060);
    TRect const spot { 30, 20, 50, 40 };
    Fill(buffer, spot, 0xFF8000);
    TPixel const* const shown = std::as_const(buffer).Scanline(0);
    TRect const whole = buffer.Bounds();
    window.PresentRects({ &whole, 1 });
    Settle();

    EXPECT_EQ(std::as_const(window.FrameBuffer()).Scanline(0), shown) << "switched before anything was written";
    EXPECT_EQ(buffer.PixelAt(40, 30), 0xFF8000U);
    buffer.SetPixelAt(100, 70, 0x00FF00);
    TPixel const* const next = std::as_const(buffer).Scanline(0);
    EXPECT_NE(next, shown) << "written into the buffer the compositor holds";
    EXPECT_EQ(shown[70 * buffer.Stride() + 100], 0x204060U) << "the picture shown changed";
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x) {
            TPixel const wanted = x == 100 && y == 70 ? 0x00FF00U : spot.Contains({ x, y }) ? 0xFF8000U : 0x204060U;
            ASSERT_EQ(buffer.PixelAt(x, y), wanted) << "at " << x << "," << y;
        }

    TRect const pixel { 100, 70, 101, 71 };
    window.PresentRects({ &pixel, 1 });
    Settle();
    TSurface const screen = FWeston->Screenshot();
    TRect const place = ShownRect(screen);
    ASSERT_EQ(place.Width(), 120);
    EXPECT_EQ(screen.PixelAt(place.Left + 100, place.Top + 70), 0x00FF00U);
    EXPECT_EQ(screen.PixelAt(place.Left + 40, place.Top + 30), 0xFF8000U);
    EXPECT_EQ(screen.PixelAt(place.Left + 10, place.Top + 10), 0x204060U);
}

// The program's new size makes new buffers; the old ones go once the compositor lets go of them,
// and the compositor shows the new size.
TEST_F(WaylandWindowSystem, ANewClientSizeIsPaintedAndShownInBuffersOfThatSize)
{
    SKIP_WITHOUT_WESTON();
    Start();
    TNativeWindow& window = Open(120, 80);
    for (TSize const size : { TSize { 120, 80 }, TSize { 160, 100 }, TSize { 90, 60 } }) {
        window.SetClientSize(size.Width, size.Height);
        for (TPixel const colour : { 0x336699U, 0x996633U }) {
            TSurface& buffer = window.FrameBuffer();
            ASSERT_EQ(buffer.Bounds(), (TRect { 0, 0, size.Width, size.Height }));
            Fill(buffer, buffer.Bounds(), colour);
            TRect const whole = buffer.Bounds();
            window.PresentRects({ &whole, 1 });
            Settle();
        }
        TSurface const screen = FWeston->Screenshot();
        TRect const place = ShownRect(screen);
        EXPECT_EQ(place.Width(), size.Width);
        EXPECT_EQ(place.Height(), size.Height);
        EXPECT_EQ(screen.PixelAt(place.Left + 5, place.Top + 5), 0x996633U);
    }
}

TEST_F(WaylandWindowSystem, ClicksAndKeysArriveInClientCoordinatesWithTheirState)
{
    SKIP_WITHOUT_WESTON();
    Start();
    TNativeWindow& window = Open(200, 150);
    TSurface& buffer = window.FrameBuffer();
    Fill(buffer, buffer.Bounds(), 0xC0C0C0);
    TRect const whole = buffer.Bounds();
    window.PresentRects({ &whole, 1 });
    Settle();
    TRect const place = ShownRect(FWeston->Screenshot());
    ASSERT_EQ(place.Width(), 200);

    // The pointer comes in first, as a person's does: weston hands the seat's focus to the window.
    FWeston->X().MoveMouse(place.Left + 13, place.Top + 47);
    ASSERT_TRUE(WaitFor([](TWindowEvent const& event) {
        return event.Kind == TWindowEventKind::MouseMove && event.X == 13 && event.Y == 47;
    })) << "the pointer never reached the window; seen: "
        << FSeen;
    FWeston->X().Click(1, 2);
    std::vector<int> clicks;
    for (int press = 0; press < 2; ++press) {
        auto const down = WaitFor([](TWindowEvent const& event) { return event.Kind == TWindowEventKind::MouseDown; });
        ASSERT_TRUE(down);
        EXPECT_EQ(down->WindowId, window.Id());
        EXPECT_EQ(down->X, 13);
        EXPECT_EQ(down->Y, 47);
        EXPECT_TRUE(down->Shift.Contains(ssLeft));
        clicks.push_back(down->Clicks);
    }
    EXPECT_EQ(clicks, (std::vector { 1, 2 }));

    FWeston->X().PressKeys("alt+x");
    auto const key = WaitFor(
        [](TWindowEvent const& event) { return event.Kind == TWindowEventKind::KeyDown && event.Key == 'X'; });
    ASSERT_TRUE(key) << "Alt+X never arrived";
    EXPECT_TRUE(key->Shift.Contains(ssAlt));
    FWeston->X().PressKeys("shift+1");
    auto const digit = WaitFor(
        [](TWindowEvent const& event) { return event.Kind == TWindowEventKind::KeyDown && event.Key == '1'; });
    ASSERT_TRUE(digit) << "Shift+1 is the key 1";
    EXPECT_TRUE(digit->Shift.Contains(ssShift));
}

TEST_F(WaylandWindowSystem, HiddenIsConcealedAndShownAgainIsExposed)
{
    SKIP_WITHOUT_WESTON();
    Start();
    TNativeWindow& window = Open(80, 60);
    window.Hide();
    EXPECT_TRUE(WaitFor([](TWindowEvent const& event) { return event.Kind == TWindowEventKind::Concealed; }));
    window.Show();
    EXPECT_TRUE(WaitFor([](TWindowEvent const& event) { return event.Kind == TWindowEventKind::Exposed; }))
        << "shown again, never exposed";
}

// A held key repeats as the compositor asks (weston: after 400 ms, 40 a second), until released.
TEST_F(WaylandWindowSystem, AHeldKeyRepeatsUntilReleased)
{
    SKIP_WITHOUT_WESTON();
    Start();
    TNativeWindow& window = Open(80, 60);
    TSurface& buffer = window.FrameBuffer();
    Fill(buffer, buffer.Bounds(), 0x808080);
    TRect const whole = buffer.Bounds();
    window.PresentRects({ &whole, 1 });
    Settle();
    TRect const place = ShownRect(FWeston->Screenshot());
    ASSERT_EQ(place.Width(), 80);
    FWeston->X().ClickAt(place.Left + 5, place.Top + 5); // the keyboard follows the click
    int downs = 0;
    bool released = false;
    auto count = [&](std::uint64_t milliseconds) {
        std::uint64_t const end = FSystem->NowMilliseconds() + milliseconds;
        while (!released && FSystem->NowMilliseconds() < end) {
            auto const event = FSystem->WaitEvent(FSystem->NowMilliseconds() + 20);
            if (event && event->Key == 'A') {
                downs += event->Kind == TWindowEventKind::KeyDown ? 1 : 0;
                released = event->Kind == TWindowEventKind::KeyUp;
            }
        }
    };
    FWeston->X().HoldKeys("a");
    count(1000);
    FWeston->X().ReleaseKeys("a");
    count(3000);
    EXPECT_TRUE(released);
    EXPECT_GE(downs, 3) << "the press and at least two repeats";
    int after = 0;
    for (int turn = 0; turn < 10; ++turn)
        if (auto const event = FSystem->WaitEvent(FSystem->NowMilliseconds() + 20); event && event->Key == 'A')
            ++after;
    EXPECT_EQ(after, 0) << "repeats after the release";
}

TEST(WaylandDesktopChoice, NoCompositorIsNamedInOneLine)
{
    TScopedVariable const name("WAYLAND_DISPLAY", "vork-no-such-compositor");
    try {
        TWaylandWindowSystem system;
        ADD_FAILURE() << "a window system without a compositor";
    } catch (Exception const& error) {
        EXPECT_NE(error.Message().find("vork-no-such-compositor"), std::string::npos) << error.Message();
        EXPECT_EQ(error.Message().find('\n'), std::string::npos) << error.Message();
    }
}

TEST(WaylandDesktopChoice, AnUnknownForcedSystemIsRefusedByName)
{
    TScopedVariable const forced("VORK_WINDOW_SYSTEM", "mir");
    try {
        (void)CreateDesktopWindowSystem();
        ADD_FAILURE() << "VORK_WINDOW_SYSTEM=mir was taken";
    } catch (Exception const& error) {
        EXPECT_EQ(error.Message(), "VORK_WINDOW_SYSTEM=mir is neither wayland nor x11");
    }
}

// With no compositor answering (and no X display either) the choice falls to SDL on X11, whose
// reason is the one given.
TEST(WaylandDesktopChoice, WithoutACompositorAnsweringItIsX11)
{
    TScopedVariable const forced("VORK_WINDOW_SYSTEM", std::nullopt);
    TScopedVariable const driver("SDL_VIDEODRIVER", std::nullopt);
    TScopedVariable const name("WAYLAND_DISPLAY", "vork-no-such-compositor");
    TScopedVariable const display("DISPLAY", std::nullopt);
    try {
        (void)CreateDesktopWindowSystem();
        ADD_FAILURE() << "a window system with neither display";
    } catch (Exception const& error) {
        EXPECT_EQ(error.Message(), "cannot open the display: DISPLAY is not set");
    }
}

TEST_F(WaylandWindowSystem, ACompositorThatAnswersIsChosenByItself)
{
    SKIP_WITHOUT_WESTON();
    FWeston.emplace();
    TScopedVariable const forced("VORK_WINDOW_SYSTEM", std::nullopt);
    TScopedVariable const driver("SDL_VIDEODRIVER", std::nullopt);
    for (auto const& [name, value] : FWeston->Environment())
        FVariables.push_back(std::make_unique<TScopedVariable>(name.c_str(), value));
    FSystem = CreateDesktopWindowSystem();
    EXPECT_NE(dynamic_cast<TWaylandWindowSystem*>(FSystem.get()), nullptr);
}

} // namespace
