/*
 * Checks the window system that runs without a desktop: input is queued by calls such as KeyDown
 * and read back with WaitEvent, while time is a counter that starts at 0 and not the real clock.
 * Each test builds its own system, so no events, windows or beeps carry over. A created window
 * belongs to the caller, and the system finds it by id only as long as it lives.
 */
#include "platform/system/headless/HeadlessWindowSystem.h"

#include <gtest/gtest.h>

using namespace vork;

TEST(HeadlessWindowSystem, WaitEventReturnsQueuedEventsInOrderWithoutMovingTheClock)
{
    THeadlessWindowSystem system;
    system.KeyDown(1, 'A');
    system.MouseDown(1, 3, 4, { ssShift }, 2);
    // Both events are already queued, so neither wait has to run to its deadline of 1000.
    auto first = system.WaitEvent(1000);
    auto second = system.WaitEvent(1000);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Kind, TWindowEventKind::KeyDown);
    EXPECT_EQ(first->Key, 'A');
    EXPECT_EQ(second->Kind, TWindowEventKind::MouseDown);
    EXPECT_EQ(second->Clicks, 2);
    EXPECT_TRUE(second->Shift.Contains(ssShift));
    EXPECT_EQ(system.NowMilliseconds(), 0u);
}

TEST(HeadlessWindowSystem, TheClockMovesOnlyTowardsARunTarget)
{
    THeadlessWindowSystem system;
    EXPECT_FALSE(system.WaitEvent(500).has_value());
    EXPECT_EQ(system.NowMilliseconds(), 0u); // nobody asked for time to pass
    // A wait that finds no event moves the clock to its deadline or to the target, whichever comes
    // first: to 120, then to 300 instead of 900.
    system.SetRunTarget(300);
    EXPECT_FALSE(system.WaitEvent(120).has_value());
    EXPECT_EQ(system.NowMilliseconds(), 120u); // to the deadline
    EXPECT_FALSE(system.WaitEvent(900).has_value());
    EXPECT_EQ(system.NowMilliseconds(), 300u); // no further than the target
    // Without a deadline and with the target already reached, the wait comes back empty instead of
    // blocking.
    EXPECT_FALSE(system.WaitEvent(std::nullopt).has_value());
    EXPECT_EQ(system.NowMilliseconds(), 300u);
}

TEST(HeadlessWindowSystem, WindowsKeepWhatWasPaintedInTheirFrameBufferAndForgetTheSystemWhenDestroyed)
{
    THeadlessWindowSystem system;
    TWindowParams params;
    params.Caption = "W";
    params.ClientWidth = 4;
    params.ClientHeight = 3;
    auto native = system.CreateNativeWindow(params);
    auto* window = system.FindWindow(native->Id());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(native->ClientSize(), (TSize { 4, 3 }));
    TSurface& buffer = native->FrameBuffer();
    ASSERT_EQ(buffer.Bounds(), Rect(0, 0, 4, 3));
    buffer.SetPixelAt(3, 2, 0x123456);
    // The two rectangles lie in opposite corners, so the one around both is the whole 4 x 3 frame.
    // One call counts as one present, however many rectangles it gets.
    TRect const changed[] = { Rect(3, 2, 4, 3), Rect(0, 0, 1, 1) };
    native->PresentRects(changed);
    EXPECT_EQ(window->PresentCount(), 1);
    EXPECT_EQ(window->LastChangedRect(), Rect(0, 0, 4, 3));
    EXPECT_EQ(window->Frame().PixelAt(3, 2), 0x123456u);
    system.Resize(native->Id(), 6, 2);
    EXPECT_EQ(&native->FrameBuffer(), &buffer) << "one buffer object for the window's life";
    EXPECT_EQ(buffer.Bounds(), Rect(0, 0, 6, 2));
    // Read before the reset, because native is null afterwards. Neither window nor buffer may be
    // used from then on.
    int id = native->Id();
    native.reset();
    EXPECT_EQ(system.FindWindow(id), nullptr);
}

TEST(HeadlessWindowSystem, ResizeChangesTheClientSizeAndPostsTheEvent)
{
    THeadlessWindowSystem system;
    auto native = system.CreateNativeWindow({});
    system.Resize(native->Id(), 50, 60);
    EXPECT_EQ(native->ClientSize(), (TSize { 50, 60 }));
    // Resize has already queued its event, so this wait needs neither a deadline nor a run target.
    auto event = system.WaitEvent(std::nullopt);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->Kind, TWindowEventKind::Resized);
    EXPECT_EQ(event->Width, 50);
    EXPECT_EQ(event->Height, 60);
}

TEST(HeadlessWindowSystem, RecordsBeeps)
{
    THeadlessWindowSystem system;
    system.Beep(0x40);
    EXPECT_EQ(system.Beeps(), (std::vector<unsigned> { 0x40 }));
}
