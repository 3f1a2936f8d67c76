// A running step of TLightSpeed allocates nothing: every operator new of this program is counted.
#include "starfield/LightSpeed.h"

#include "platform/controls/WinControl.h"
#include "platform/core/Random.h"
#include "tests/support/counting_new/CountingNew.h"

#include <gtest/gtest.h>

using namespace vork;

TEST(StarfieldAllocation, StepsOnAWindowAllocateNothing)
{
    TWinControl window(nullptr);
    window.SetBounds(0, 0, 220, 180);
    auto* field = new TLightSpeed(&window);
    field->SetParent(&window);
    field->SetBounds(10, 10, 200, 160);
    field->SetStarsCount(255);
    SetRandSeed(5);
    for (int step = 0; step < 30; ++step)
        field->TimerTick(field);
    long const before = AllocationsSoFar();
    for (int step = 0; step < 100; ++step)
        field->TimerTick(field);
    EXPECT_EQ(AllocationsSoFar() - before, 0);
}
