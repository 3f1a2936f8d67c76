// The Win32 window system's loop and clock, which need no display (its windows are met end to end,
// tests/windows/).

#include "platform/system/win32/internal/Win32WindowSystemImpl.h"

#include "platform/draw/gdi/Win32Api.h"

#include <gtest/gtest.h>

using namespace vork;

namespace {

TEST(Win32WindowSystem, WaitingEndsAtTheDeadlineAndNotBefore)
{
    TWin32WindowSystem system;
    for (std::uint64_t wait : { 0, 1, 20, 55 }) {
        std::uint64_t const deadline = system.NowMilliseconds() + wait;
        EXPECT_FALSE(system.WaitEvent(deadline)) << wait;
        EXPECT_GE(system.NowMilliseconds(), deadline) << wait;
    }
}

TEST(Win32WindowSystem, ADeadlineInThePastLooksOnce)
{
    TWin32WindowSystem system;
    std::uint64_t const now = system.NowMilliseconds();
    EXPECT_FALSE(system.WaitEvent(now > 100 ? now - 100 : 0));
}

TEST(Win32WindowSystem, AQuitMessageIsTheSessionsQuit)
{
    TWin32WindowSystem system;
    PostQuitMessage(0);
    auto const event = system.WaitEvent(system.NowMilliseconds() + 1000);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->Kind, TWindowEventKind::Quit);
}

// The loop takes messages only when a wait has said some came: a message posted after the last wait
// ended must still be met by the next call, whether it waits or only looks.
TEST(Win32WindowSystem, AMessagePostedAfterAWaitEndedIsMetByTheNextCall)
{
    struct TCase {
        char const* Name;
        bool DeadlinePast; // the next call only looks
    };
    for (TCase const& test : { TCase { "waiting", false }, TCase { "looking", true } }) {
        TWin32WindowSystem system;
        EXPECT_FALSE(system.WaitEvent(system.NowMilliseconds() + 5)) << test.Name;
        PostQuitMessage(0);
        std::uint64_t const now = system.NowMilliseconds();
        auto const event = system.WaitEvent(test.DeadlinePast ? now : now + 10000);
        ASSERT_TRUE(event) << test.Name;
        EXPECT_EQ(event->Kind, TWindowEventKind::Quit) << test.Name;
        EXPECT_FALSE(system.WaitEvent(system.NowMilliseconds())) << test.Name << ": taken once";
    }
}

TEST(Win32WindowSystem, TheClockNeverGoesBack)
{
    TWin32WindowSystem system;
    std::uint64_t previous = system.NowMilliseconds();
    for (int i = 0; i < 1000; ++i) {
        std::uint64_t const now = system.NowMilliseconds();
        ASSERT_GE(now, previous);
        previous = now;
    }
}

} // namespace
