// The running intro allocates nothing: over many turns of its loop (timer ticks, the banners'
// immediate repaints, the starfield's steps, presenting) not one operator new of this program runs.
#include "app/Form1.h"
#include "app/Intro.h"
#include "platform/core/Random.h"
#include "platform/testing/HeadlessApplication.h"
#include "tests/support/counting_new/CountingNew.h"

#include <gtest/gtest.h>

using namespace vork;

TEST(IntroAllocation, TurnsOfTheLoopAllocateNothing)
{
    THeadlessApplication headless;
    RegisterIntroClasses();
    TForm1* form = headless.Application().CreateForm<TForm1>();
    SetRandSeed(20250101);
    headless.Show(*form);
    // Long enough for the starfield to fill its slots, both banners to be mid-pass and every glyph
    // and scratch frame to exist.
    headless.AdvanceTime(3000);
    THeadlessWindow const* window = headless.System().FindWindow(form->WindowId());
    ASSERT_NE(window, nullptr);
    int const presents = window->PresentCount();
    long const before = AllocationsSoFar();
    headless.AdvanceTime(10000); // 100 ticks of each banner, 200 steps of the starfield
    EXPECT_EQ(AllocationsSoFar() - before, 0);
    EXPECT_EQ(window->PresentCount() - presents, 200) << "one presentation per turn with changes";
}
