#include "platform/core/Exception.h"
#include "platform/core/TemporaryChange.h"
#include "platform/forms/MessageBox.h"
#include "platform/testing/HeadlessApplication.h"
#include "platform/timers/Timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace vork;

namespace {
struct Timers : ::testing::Test {
    THeadlessApplication App;
    TTimer Timer { nullptr };
    std::vector<std::uint64_t> Ticks;

    Timers()
    {
        Timer.SetEnabled(false);
        Timer.OnTimer = TNotifyEvent([this](TObject*) { Ticks.push_back(App.Now()); });
    }

    void Start(unsigned interval)
    {
        Timer.SetInterval(interval);
        Timer.SetEnabled(true);
    }
};
}

TEST_F(Timers, TickOnTimeEveryInterval)
{
    Start(100);
    App.AdvanceTime(450);
    EXPECT_EQ(Ticks, (std::vector<std::uint64_t> { 100, 200, 300, 400 }));
}

TEST_F(Timers, ALateTickDoesNotShiftTheSchedule)
{
    Start(100);
    // The first handler takes 30 ms: the next tick is still due at 200.
    Timer.OnTimer = TNotifyEvent([this](TObject*) {
        Ticks.push_back(App.Now());
        if (Ticks.size() == 1)
            App.System().Advance(30);
    });
    App.AdvanceTime(350);
    EXPECT_EQ(Ticks, (std::vector<std::uint64_t> { 100, 200, 300 }));
}

TEST_F(Timers, AStallGivesOneTickAndTheScheduleRestartsFromThen)
{
    Start(100);
    Timer.OnTimer = TNotifyEvent([this](TObject*) {
        Ticks.push_back(App.Now());
        if (Ticks.size() == 1)
            App.System().Advance(350); // three due times go by during the handler
    });
    App.AdvanceTime(700);
    // 100 (the long one, ending at 450), one late tick at 450 instead of 200, 300 and 400, then
    // every 100 from there.
    EXPECT_EQ(Ticks, (std::vector<std::uint64_t> { 100, 450, 550, 650 }));
}

TEST_F(Timers, IntervalZeroGivesNoTicks)
{
    Start(0);
    App.AdvanceTime(5000);
    EXPECT_TRUE(Ticks.empty());
    EXPECT_TRUE(Timer.Enabled());
}

TEST_F(Timers, DisabledGivesNoTicks)
{
    Start(50);
    Timer.SetEnabled(false);
    App.AdvanceTime(500);
    EXPECT_TRUE(Ticks.empty());
}

TEST_F(Timers, ChangingTheIntervalRestartsFromNow)
{
    Start(100);
    App.AdvanceTime(150);
    Timer.SetInterval(40);
    App.AdvanceTime(100);
    EXPECT_EQ(Ticks, (std::vector<std::uint64_t> { 100, 190, 230 }));
}

TEST_F(Timers, EnablingAgainRestartsFromNow)
{
    Start(100);
    App.AdvanceTime(170);
    Timer.SetEnabled(true);
    App.AdvanceTime(150);
    EXPECT_EQ(Ticks, (std::vector<std::uint64_t> { 100, 270 }));
}

TEST_F(Timers, ADestroyedTimerNeverTicksAgain)
{
    auto* timer = new TTimer(nullptr);
    int ticks = 0;
    timer->SetInterval(10);
    timer->OnTimer = TNotifyEvent([&](TObject*) { ++ticks; });
    App.AdvanceTime(25);
    delete timer;
    App.AdvanceTime(100);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Timers, ATimerMayDestroyItselfInItsHandler)
{
    auto* timer = new TTimer(nullptr);
    int ticks = 0;
    timer->SetInterval(10);
    timer->OnTimer = TNotifyEvent([&](TObject* sender) {
        ++ticks;
        delete static_cast<TTimer*>(sender);
    });
    App.AdvanceTime(100);
    EXPECT_EQ(ticks, 1);
}

TEST_F(Timers, TwoTimersInterleaveByDueTime)
{
    std::vector<std::pair<char, std::uint64_t>> log;
    TTimer fast(nullptr);
    fast.SetInterval(50);
    fast.OnTimer = TNotifyEvent([&](TObject*) { log.emplace_back('f', App.Now()); });
    Timer.OnTimer = TNotifyEvent([&](TObject*) { log.emplace_back('s', App.Now()); });
    Start(100);
    App.AdvanceTime(200);
    using Entry = std::pair<char, std::uint64_t>;
    EXPECT_EQ(log,
        (std::vector<Entry> { { 'f', 50 }, { 'f', 100 }, { 's', 100 }, { 'f', 150 }, { 'f', 200 }, { 's', 200 } }));
}

TEST_F(Timers, AnExceptionInATickIsShownAndTheNextTickComes)
{
    Start(100);
    Timer.OnTimer = TNotifyEvent([this](TObject*) {
        Ticks.push_back(App.Now());
        if (Ticks.size() == 1)
            throw Exception("tick failed");
    });
    App.Application().SetTitle("Intro");
    App.AdvanceTime(250);
    ASSERT_EQ(App.MessageBoxes().size(), 1u);
    EXPECT_EQ(App.MessageBoxes()[0].Text, "tick failed");
    EXPECT_EQ(App.MessageBoxes()[0].Caption, "Intro");
    EXPECT_EQ(App.MessageBoxes()[0].Flags & MB_ICONMASK, MB_ICONSTOP);
    EXPECT_EQ(Ticks, (std::vector<std::uint64_t> { 100, 200 }));
}

TEST_F(Timers, AFailingTimerDoesNotStackErrorBoxes)
{
    Start(10);
    Timer.OnTimer = TNotifyEvent([](TObject*) { throw Exception("again"); });
    int boxes = 0;
    App.OnMessageBox([&](TMessageBoxInfo const&) {
        ++boxes;
        App.AdvanceTime(100); // the timer keeps failing while the box is open
    });
    App.AdvanceTime(15);
    EXPECT_EQ(boxes, 1);
    EXPECT_GE(App.Application().SuppressedErrors(), 9);
}

TEST_F(Timers, StartedBeforeTheClockTheyBeginWithTheLoop)
{
    // A timer armed while no window system had started gets its first due time from the loop.
    TApplication application;
    TTemporaryChange current(Application, &application);
    TTimer timer(nullptr);
    timer.SetInterval(100);
    EXPECT_TRUE(application.Timers().IsArmed(timer));
    EXPECT_FALSE(application.Timers().NextDue().has_value());
    auto system = std::make_unique<THeadlessWindowSystem>();
    system->Advance(1000);
    application.SetWindowSystem(std::move(system));
    application.ProcessMessages();
    EXPECT_EQ(application.Timers().NextDue(), 1100u);
}

TEST_F(Timers, ManyTimersTickInDueOrderWhileSomeStopAndSomeRestart)
{
    // Forty timers of intervals that share many due times: each due time's ticks come in the order
    // the timers were started, and stopping or restarting some in the middle of the schedule leaves
    // the others' order as it was.
    constexpr int count = 40;
    std::vector<std::unique_ptr<TTimer>> timers;
    std::vector<std::pair<std::uint64_t, int>> log;
    for (int index = 0; index < count; ++index) {
        timers.push_back(std::make_unique<TTimer>(nullptr));
        timers.back()->SetInterval(static_cast<unsigned>(10 + (index * 7) % 30));
        timers.back()->OnTimer = TNotifyEvent([&log, this, index](TObject*) { log.emplace_back(App.Now(), index); });
    }
    App.AdvanceTime(205);
    // Every third one stops; every fifth one (not stopped) starts again from now, after all the others.
    std::vector<int> order;
    for (int index = 0; index < count; ++index) {
        if (index % 3 == 0)
            timers[static_cast<std::size_t>(index)]->SetEnabled(false);
        else if (index % 5 == 0)
            timers[static_cast<std::size_t>(index)]->SetEnabled(true);
    }
    App.AdvanceTime(200);

    std::vector<std::pair<std::uint64_t, int>> expected;
    auto interval = [](int index) { return static_cast<std::uint64_t>(10 + (index * 7) % 30); };
    for (std::uint64_t now = 1; now <= 405; ++now) {
        // Before the change all in start order; after it the stopped are gone and the restarted,
        // counted from 205, come after the rest.
        for (int pass = 0; pass < 2; ++pass) {
            for (int index = 0; index < count; ++index) {
                bool const restarted = index % 3 != 0 && index % 5 == 0;
                if (now <= 205) {
                    if (pass == 0 && now % interval(index) == 0)
                        expected.emplace_back(now, index);
                } else if (index % 3 != 0 && (pass == 1) == restarted) {
                    std::uint64_t const since = restarted ? now - 205 : now;
                    if (since % interval(index) == 0)
                        expected.emplace_back(now, index);
                }
            }
        }
    }
    EXPECT_EQ(log, expected);
}
