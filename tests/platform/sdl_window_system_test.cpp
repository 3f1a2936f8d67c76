// The SDL window system on a real X server (a private Xvfb): windows where they were asked for, frames
// on the screen pixel for pixel, and the user's clicks, keys and closes arriving as the application
// expects them.

#include "platform/core/Exception.h"
#include "platform/system/sdl/internal/SdlWindowSystemImpl.h"
#include "tests/support/XServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace vork;

using namespace std::chrono_literals;

namespace {

// Runs the SDL window system against a private X server and checks it from both ends: what the
// server shows on its screen, and what WaitEvent reports after input made on the server. A test on
// the fixture calls StartServer first, then OpenWindow, which returns once the window has been
// exposed. Input goes in through FServer and comes back through WaitFor, which drops the events it
// passes over, so a test must wait for events in the order they arrive. Dropped events remain as
// text in FSeen for failure messages. Frames go from RingedFrame through PaintAndPresent to the
// screen, where ExpectFrameAt compares them.
constexpr TPixel Outside = 0x00FF00;    // the ring just around the client area must not have this
// ExpectFrameAt looks for this colour just outside the client area, so nothing else on the screen
// beside the window may have it.
constexpr TPixel Edge = 0xFF0000;       // the client's outermost pixels
constexpr TPixel JustInside = 0x0000FF; // the ring one pixel in
constexpr TPixel Middle = 0xFFFF00;

// A frame whose outermost ring and the ring inside it have distinct colours, so a copy shifted or cut
// by one pixel shows.
TSurface RingedFrame(int width, int height)
{
    TSurface frame(width, height, Middle);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distance to the nearest side, 0 on the outermost pixels. In a 40 by 30 frame, pixel
            // 38,10 gives min(38, 10, 1, 19) = 1 and is JustInside, while 20,15 gives 14 and stays
            // Middle.
            int const ring = std::min({ x, y, width - 1 - x, height - 1 - y });
            if (ring == 0)
                frame.SetPixelAt(x, y, Edge);
            else if (ring == 1)
                frame.SetPixelAt(x, y, JustInside);
        }
    }
    return frame;
}

std::string Describe(TWindowEvent const& event)
{
    std::ostringstream text;
    text << "kind " << static_cast<int>(event.Kind) << " window " << event.WindowId << " at " << event.X << ","
         << event.Y << " clicks " << event.Clicks << " key " << event.Key << " shift " << event.Shift.Bits();
    return text.str();
}

// Holds the server, the window system and the windows of one test. StartServer is left to the test
// body because the tests differ in whether they want a window manager.
class SdlWindowSystemOnX : public testing::Test {
protected:
    void StartServer(bool windowManager)
    {
        // The display must be exported before the window system is created, since creation reads
        // DISPLAY and throws when it is not set.
        FServer = std::make_unique<TXServer>(TXServerOptions { .WindowManager = windowManager });
        FServer->ExportDisplay();
        FSystem = CreateSdlWindowSystem();
    }

    void TearDown() override
    {
        // Windows go before the system that made them, and the system before the server it is
        // connected to. After a test that ended before StartServer the pointers are null and
        // resetting them does nothing.
        FWindows.clear();
        FSystem.reset();
        FServer.reset();
    }

    TNativeWindow& OpenWindow(TWindowParams const& params)
    {
        // FWindows owns the window through a pointer, so the returned reference stays good when
        // the vector grows for another window.
        FWindows.push_back(FSystem->CreateNativeWindow(params));
        TNativeWindow& window = *FWindows.back();
        window.Show();
        int const id = window.Id();
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // Events that come before the exposure are used up here.
        EXPECT_TRUE(WaitFor([id](TWindowEvent const& event) {
            return event.Kind == TWindowEventKind::Exposed && event.WindowId == id;
        })) << "the window was never exposed";
        return window;
    }

    TNativeWindow& OpenWindow(int left, int top, int width, int height)
    {
        TWindowParams params;
        params.Caption = "sdl-probe";
        params.Left = left;
        params.Top = top;
        params.ClientWidth = width;
        params.ClientHeight = height;
        return OpenWindow(params);
    }

    TXWindowId XWindow() const
    {
        // The anchors make the caption match as a whole. It must stay the one OpenWindow gives its
        // windows.
        auto const window = FServer->FindWindow("^sdl-probe$");
        if (!window)
            throw std::runtime_error("the SDL window is not on the X server");
        return *window;
    }

    // Reads events until one satisfies `wanted` (returned) or `timeout` passes (nothing; every event seen
    // is then in Seen() for the failure message).
    std::optional<TWindowEvent> WaitFor(
        std::function<bool(TWindowEvent const&)> const& wanted, std::chrono::milliseconds timeout = 10s)
    {
        // The deadline is on the system's own clock, the same one WaitEvent takes its deadlines
        // from. Waiting goes in slices of 50 ms, so a call may overrun a little: with 500 ms asked
        // for at 1000 the end is 1500, and a slice begun at 1499 lasts until 1549.
        std::uint64_t const end = FSystem->NowMilliseconds() + static_cast<std::uint64_t>(timeout.count());
        while (FSystem->NowMilliseconds() < end) {
            auto const event = FSystem->WaitEvent(FSystem->NowMilliseconds() + 50);
            if (!event)
                continue;
            // Noted before the test for `wanted`, so the text also has the event that matched. It
            // grows over all waits of a test and is not cleared between them.
            FSeen += Describe(*event) + "\n";
            if (wanted(*event))
                return event;
        }
        return std::nullopt;
    }

    std::optional<TWindowEvent> WaitForKind(TWindowEventKind kind, std::chrono::milliseconds timeout = 10s)
    {
        return WaitFor([kind](TWindowEvent const& event) { return event.Kind == kind; }, timeout);
    }

    std::string const& Seen() const { return FSeen; }

    // Declared in order of dependence: members are destroyed in reverse, which gives the same
    // order as TearDown.
    std::unique_ptr<TXServer> FServer;
    std::unique_ptr<TWindowSystem> FSystem;
    std::vector<std::unique_ptr<TNativeWindow>> FWindows;
    std::string FSeen;
};

// The presented frame is on the screen exactly at the client area, and nothing of it outside.
void ExpectFrameAt(TSurface const& screen, TSurface const& frame, TRect const& client)
{
    ASSERT_EQ(client.Width(), frame.Width());
    ASSERT_EQ(client.Height(), frame.Height());
    int wrong = 0;
    // The count goes up for each wrong pixel, but just the first five are reported, so a frame
    // that is wrong throughout does not flood the log. The sixth raises `wrong` to 6 and adds no
    // message.
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            if (screen.PixelAt(client.Left + x, client.Top + y) != frame.PixelAt(x, y) && ++wrong <= 5)
                ADD_FAILURE() << "client pixel " << x << "," << y << " is " << std::hex
                              << screen.PixelAt(client.Left + x, client.Top + y);
    EXPECT_EQ(wrong, 0);
    // Right and Bottom are the first column and row past the client area. For a 40 by 30 client at
    // 100,80 the loop takes x from 99 to 140 in rows 79 and 110, corners included. The client must
    // therefore lie at least one pixel inside the screen.
    for (int x = client.Left - 1; x <= client.Right; ++x) {
        EXPECT_NE(screen.PixelAt(x, client.Top - 1), Edge) << "above, x " << x;
        EXPECT_NE(screen.PixelAt(x, client.Bottom), Edge) << "below, x " << x;
    }
    for (int y = client.Top - 1; y <= client.Bottom; ++y) {
        EXPECT_NE(screen.PixelAt(client.Left - 1, y), Edge) << "left, y " << y;
        EXPECT_NE(screen.PixelAt(client.Right, y), Edge) << "right, y " << y;
    }
}

// Paints `frame` into the window's frame buffer, as the program's controls do, and presents all of it.
void PaintAndPresent(TNativeWindow& window, TSurface const& frame)
{
    TSurface& buffer = window.FrameBuffer();
    // Guards the copy below, which would run past the rows of a smaller buffer. It also shows that
    // the buffer has followed a resize.
    ASSERT_EQ(buffer.Bounds(), frame.Bounds());
    for (int y = 0; y < frame.Height(); ++y)
        std::copy(frame.Scanline(y), frame.Scanline(y) + frame.Width(), buffer.Scanline(y));
    TRect const whole = frame.Bounds();
    window.PresentRects({ &whole, 1 });
}

TEST(SdlWindowSystem, WithoutDisplayCreationSaysSoInOneLine)
{
    char const* previous = std::getenv("DISPLAY");
    // Copied because changing the environment may invalidate the pointer getenv gave. From here on
    // `previous` serves just to tell an unset variable from an empty one.
    std::string const saved = previous ? previous : "";
    unsetenv("DISPLAY");
    try {
        auto system = CreateSdlWindowSystem();
        ADD_FAILURE() << "a window system without a display";
    } catch (Exception const& error) {
        EXPECT_EQ(error.Message(), "cannot open the display: DISPLAY is not set");
    }
    if (previous)
        setenv("DISPLAY", saved.c_str(), 1);
}

TEST(SdlWindowSystem, UnreachableDisplayIsNamedInOneLine)
{
    char const* previous = std::getenv("DISPLAY");
    std::string const saved = previous ? previous : "";
    setenv("DISPLAY", ":64999", 1);
    try {
        auto system = CreateSdlWindowSystem();
        ADD_FAILURE() << "a window system on a display that does not exist";
    } catch (Exception const& error) {
        EXPECT_NE(error.Message().find("DISPLAY=:64999"), std::string::npos) << error.Message();
        EXPECT_EQ(error.Message().find('\n'), std::string::npos) << error.Message();
    }
    // A variable that was unset has to be removed again, or the made-up display would stay for
    // later tests in this process.
    if (previous)
        setenv("DISPLAY", saved.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

TEST_F(SdlWindowSystemOnX, OnlyOneSystemAtATime)
{
    SKIP_WITHOUT_XVFB();
    StartServer(false);
    // The third creation succeeding also shows that this refused one left nothing behind that
    // blocks a new system.
    EXPECT_THROW(CreateSdlWindowSystem(), Exception);
    FSystem.reset();
    EXPECT_NO_THROW(FSystem = CreateSdlWindowSystem());
}

TEST_F(SdlWindowSystemOnX, FrameAppearsExactlyAtTheDesignedPosition)
{
    SKIP_WITHOUT_XVFB();
    StartServer(false);
    TNativeWindow& window = OpenWindow(100, 80, 40, 30);
    EXPECT_EQ(window.ClientSize(), (TSize { 40, 30 }));
    TSurface const frame = RingedFrame(40, 30);
    PaintAndPresent(window, frame);

    // The client rectangle comes from the server and not from the window, so the position is
    // checked independently of what SDL believes.
    TRect const client = FServer->ClientRect(XWindow());
    EXPECT_EQ(client, Bounds(100, 80, 40, 30)) << "without a window manager the client area is where it was asked for";
    ExpectFrameAt(FServer->Screenshot(), frame, client);
}

TEST_F(SdlWindowSystemOnX, UnderAWindowManagerTheFrameIsAtThePositionAndTheClientKeepsItsSize)
{
    SKIP_WITHOUT_XVFB();
    StartServer(true);
    TNativeWindow& window = OpenWindow(213, 130, 432, 345);
    TSurface const frame = RingedFrame(432, 345);
    PaintAndPresent(window, frame);

    TXWindowId const x = XWindow();
    TRect const client = FServer->ClientRect(x);
    TRect const outer = FServer->FrameRect(x);
    EXPECT_EQ(client.Width(), 432);
    EXPECT_EQ(client.Height(), 345);
    // The position asked for is that of the outer frame, so the client area lies further down by
    // the height of the caption. Where exactly depends on the window manager, which is why the
    // pixels are compared at the rectangle the server reports.
    EXPECT_EQ(outer.Left, 213);
    EXPECT_EQ(outer.Top, 130);
    EXPECT_GT(client.Top, outer.Top) << "a caption above the client area";
    ExpectFrameAt(FServer->Screenshot(), frame, client);
}

TEST_F(SdlWindowSystemOnX, ResizedBringsTheNewClientSizeAndTheLargerFrameShows)
{
    SKIP_WITHOUT_XVFB();
    StartServer(true);
    TNativeWindow& window = OpenWindow(50, 50, 60, 40);
    TXWindowId const x = XWindow();
    FServer->RunTool("xdotool", { "windowsize", std::to_string(x), "90", "70" });
    auto const resized = WaitForKind(TWindowEventKind::Resized);
    ASSERT_TRUE(resized) << Seen();
    EXPECT_EQ(resized->Width, 90);
    EXPECT_EQ(resized->Height, 70);
    // By the time the event is delivered the window must already answer with the new size, since
    // the program lays itself out in response to it.
    EXPECT_EQ(window.ClientSize(), (TSize { 90, 70 }));

    TSurface const frame = RingedFrame(90, 70);
    PaintAndPresent(window, frame);
    ExpectFrameAt(FServer->Screenshot(), frame, FServer->ClientRect(x));
}

TEST_F(SdlWindowSystemOnX, HiddenAndShownAgainIsExposed)
{
    SKIP_WITHOUT_XVFB();
    StartServer(true);
    TNativeWindow& window = OpenWindow(50, 50, 60, 40);
    window.Hide();
    // The hiding has to reach the server before Show is called, so that the window really leaves
    // the screen and comes back.
    ASSERT_TRUE(FServer->WaitForWindowGone("^sdl-probe$"));
    window.Show();
    EXPECT_TRUE(WaitForKind(TWindowEventKind::Exposed)) << Seen();
}

TEST_F(SdlWindowSystemOnX, ClickArrivesInClientCoordinates)
{
    SKIP_WITHOUT_XVFB();
    StartServer(true);
    TNativeWindow& window = OpenWindow(120, 90, 80, 60);
    TRect const client = FServer->ClientRect(XWindow());
    // Unequal offsets reveal swapped axes, and a position that counted the window's border or
    // caption would not come out as 13,47.
    FServer->ClickAt(client.Left + 13, client.Top + 47);

    auto const down = WaitForKind(TWindowEventKind::MouseDown);
    ASSERT_TRUE(down) << Seen();
    EXPECT_EQ(down->WindowId, window.Id());
    EXPECT_EQ(down->X, 13);
    EXPECT_EQ(down->Y, 47);
    EXPECT_EQ(down->Button, mbLeft);
    EXPECT_EQ(down->Clicks, 1);
    auto const up = WaitForKind(TWindowEventKind::MouseUp);
    ASSERT_TRUE(up) << Seen();
    EXPECT_EQ(up->X, 13);
    EXPECT_EQ(up->Y, 47);
}

TEST_F(SdlWindowSystemOnX, SecondPressOfADoubleClickHasTwoClicks)
{
    SKIP_WITHOUT_XVFB();
    StartServer(true);
    OpenWindow(120, 90, 80, 60);
    TRect const client = FServer->ClientRect(XWindow());
    FServer->ClickAt(client.Left + 40, client.Top + 30, 1, 2);

    auto const first = WaitForKind(TWindowEventKind::MouseDown);
    ASSERT_TRUE(first) << Seen();
    EXPECT_EQ(first->Clicks, 1);
    // The release between the two presses is skipped by this wait, as it is of another kind.
    auto const second = WaitForKind(TWindowEventKind::MouseDown);
    ASSERT_TRUE(second) << Seen();
    EXPECT_EQ(second->Clicks, 2);
    EXPECT_TRUE(second->Shift.Contains(ssDouble));
}

TEST_F(SdlWindowSystemOnX, ShiftAndCtrlHeldArriveWithTheClick)
{
    SKIP_WITHOUT_XVFB();
    StartServer(true);
    OpenWindow(120, 90, 80, 60);
    TXWindowId const x = XWindow();
    // Keys go to the window with the focus, so without this the modifiers and their release might
    // not reach it.
    FServer->FocusWindow(x);
    TRect const client = FServer->ClientRect(x);
    // The pointer is placed before the keys go down, so that both presses fall on the same spot
    // and count as a double click.
    FServer->MoveMouse(client.Left + 20, client.Top + 20);
    FServer->HoldKeys("shift+ctrl");
    FServer->Click(1, 2);
    FServer->ReleaseKeys("shift+ctrl");

    auto const first = WaitForKind(TWindowEventKind::MouseDown);
    ASSERT_TRUE(first) << Seen();
    auto const second = WaitForKind(TWindowEventKind::MouseDown);
    ASSERT_TRUE(second) << Seen();
    for (auto const& down : { *first, *second }) {
        EXPECT_TRUE(down.Shift.Contains(ssShift)) << Describe(down);
        EXPECT_TRUE(down.Shift.Contains(ssCtrl)) << Describe(down);
        EXPECT_FALSE(down.Shift.Contains(ssAlt)) << Describe(down);
    }
    EXPECT_EQ(second->Clicks, 2);
    // A key's release carries the state after it: the KeyUp of Shift no longer contains ssShift.
    auto const released = WaitFor(
        [](TWindowEvent const& event) { return event.Kind == TWindowEventKind::KeyUp && event.Key == VK_SHIFT; });
    ASSERT_TRUE(released) << Seen();
    EXPECT_FALSE(released->Shift.Contains(ssShift));
}

TEST_F(SdlWindowSystemOnX, WindowManagersCloseRequestArrivesOnce)
{
    SKIP_WITHOUT_XVFB();
    StartServer(true);
    TNativeWindow& window = OpenWindow(120, 90, 80, 60);
    FServer->RequestClose(XWindow());

    auto const close = WaitForKind(TWindowEventKind::CloseRequest);
    ASSERT_TRUE(close) << Seen();
    EXPECT_EQ(close->WindowId, window.Id());
    // SDL follows the close of its last window with a quit event of its own, which must not come
    // through as a second request. Proving an absence costs the full timeout, hence the short 500
    // ms.
    EXPECT_FALSE(WaitFor(
        [](TWindowEvent const& event) {
            return event.Kind == TWindowEventKind::CloseRequest || event.Kind == TWindowEventKind::Quit;
        },
        500ms))
        << "one close, no quit after it: " << Seen();
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in testing::Test a second
// time beside the fixture's.
class SdlAltF4 : public SdlWindowSystemOnX, public testing::WithParamInterface<bool> { };

TEST_P(SdlAltF4, ClosesTheWindowWithOrWithoutAWindowManager)
{
    SKIP_WITHOUT_XVFB();
    StartServer(GetParam());
    TNativeWindow& window = OpenWindow(120, 90, 80, 60);
    TXWindowId const x = XWindow();
    TRect const client = FServer->ClientRect(x);
    FServer->MoveMouse(client.Left + 10, client.Top + 10); // without a manager the focus follows the pointer
    FServer->FocusWindow(x);
    // A window manager may take this combination for itself and send the window a close request.
    // Without one, the keys have to be turned into the request on the application's side.
    FServer->PressKeys("alt+F4");

    auto const close = WaitForKind(TWindowEventKind::CloseRequest);
    ASSERT_TRUE(close) << Seen();
    EXPECT_EQ(close->WindowId, window.Id());
    // Two requests would come if both the window manager's close and the keys themselves were
    // acted on.
    EXPECT_FALSE(WaitForKind(TWindowEventKind::CloseRequest, 500ms)) << "closed twice: " << Seen();
}

// Test names may hold just letters, digits and underscores, and must differ within the suite.
INSTANTIATE_TEST_SUITE_P(Managers, SdlAltF4, testing::Values(false, true),
    [](auto const& info) { return info.param ? std::string("WithWindowManager") : std::string("Bare"); });

TEST_F(SdlWindowSystemOnX, AltXArrivesAsTheLetterWithAlt)
{
    SKIP_WITHOUT_XVFB();
    StartServer(true);
    OpenWindow(120, 90, 80, 60);
    FServer->FocusWindow(XWindow());
    FServer->PressKeys("alt+x");
    // The code names the key and not the character typed, so it is the capital even though Shift
    // is not held.
    auto const key = WaitFor(
        [](TWindowEvent const& event) { return event.Kind == TWindowEventKind::KeyDown && event.Key == 'X'; });
    ASSERT_TRUE(key) << Seen();
    EXPECT_TRUE(key->Shift.Contains(ssAlt));
    EXPECT_FALSE(key->Shift.Contains(ssShift));
}

TEST_F(SdlWindowSystemOnX, IdleWaitWithAPastDeadlineReturnsNothing)
{
    SKIP_WITHOUT_XVFB();
    StartServer(false);
    OpenWindow(10, 10, 20, 20);
    // A deadline of 0 has long passed, so WaitEvent hands over what is there without sleeping.
    // This empties the queue of the events left from opening the window.
    while (FSystem->WaitEvent(0)) { }
    FSystem->Beep(0x40); // no sound device here: silent, and the loop goes on
    EXPECT_FALSE(FSystem->WaitEvent(0));
    EXPECT_FALSE(FSystem->WaitEvent(FSystem->NowMilliseconds() + 20));
}

// An idle loop (a minimised window's timer turns) leaves SDL alone while nothing can have reached it,
// and still gets input the moment it arrives, even when the program was busy and never slept.
TEST_F(SdlWindowSystemOnX, IdleTurnsLeaveSdlAloneAndInputStillArrives)
{
    SKIP_WITHOUT_XVFB();
    StartServer(false);
    TNativeWindow& window = OpenWindow(120, 90, 80, 60);
    // The pump counter belongs to the SDL class and not to the interface. The cast throws if the
    // system is of another type.
    auto const& sdl = dynamic_cast<TSdlWindowSystem const&>(*FSystem);
    // The server may still be sending the new window's first events (mapping, properties): settled
    // once 60 ms pass without SDL being asked to read.
    for (std::uint64_t before = ~0ULL; before != sdl.Pumps();) {
        // Taken before the wait, so the loop ends after a pass that leaves the count alone: 12
        // rising to 14 calls for another pass, 14 staying 14 ends it. The start value differs from
        // any real count, so at least one pass is made.
        before = sdl.Pumps();
        // Each event that arrives starts a new wait of 60 ms.
        while (FSystem->WaitEvent(FSystem->NowMilliseconds() + 60)) { }
    }
    // The three turns take about 60 ms. The limit of 400 ms stays below the half second with room
    // for the quiet pass before it, during which SDL was not asked either.
    auto const began = std::chrono::steady_clock::now();
    std::uint64_t const pumps = sdl.Pumps();
    for (int turn = 0; turn < 3; ++turn)
        EXPECT_FALSE(FSystem->WaitEvent(FSystem->NowMilliseconds() + 20));
    // SDL is asked again at least every half second for work of its own; a slow machine may get there.
    if (std::chrono::steady_clock::now() - began < 400ms) {
        EXPECT_EQ(sdl.Pumps(), pumps) << "nothing arrived and nothing was asked of SDL";
    }

    TRect const whole { 0, 0, 80, 60 };
    window.PresentRects({ &whole, 1 });
    // Presenting leads to a look at SDL, but no event for the program comes of it.
    EXPECT_FALSE(FSystem->WaitEvent(0));
    EXPECT_GT(sdl.Pumps(), pumps) << "presenting sends requests whose replies can bring events";

    // Busy, not waiting: the click and its release reach the socket meanwhile.
    TRect const client = FServer->ClientRect(XWindow());
    FServer->ClickAt(client.Left + 13, client.Top + 47);
    // Long enough for press and release both to be waiting when the loop below begins. That loop
    // does not sleep and stops at the first empty answer, so a release held back for a later look
    // would be missed.
    std::this_thread::sleep_for(200ms);
    std::vector<TWindowEventKind> buttons;
    while (auto const event = FSystem->WaitEvent(0)) {
        // Noted by hand, because these events do not pass through WaitFor.
        FSeen += Describe(*event) + "\n";
        // Other events, such as the pointer's move to the spot, may come in between and are left
        // out of the comparison.
        if (event->Kind == TWindowEventKind::MouseDown || event->Kind == TWindowEventKind::MouseUp)
            buttons.push_back(event->Kind);
    }
    EXPECT_EQ(buttons, (std::vector { TWindowEventKind::MouseDown, TWindowEventKind::MouseUp }))
        << "all that arrived is delivered without waiting for a later look\n"
        << Seen();
}

} // namespace
