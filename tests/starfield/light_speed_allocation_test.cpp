// A running step of TLightSpeed allocates nothing: every operator new of this program is counted.
#include "starfield/LightSpeed.h"

#include "platform/controls/WinControl.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> Allocations { 0 };
}

void* operator new(std::size_t size)
{
    ++Allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, std::size_t) noexcept { std::free(block); }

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
    long const before = Allocations.load();
    for (int step = 0; step < 100; ++step)
        field->TimerTick(field);
    EXPECT_EQ(Allocations.load() - before, 0);
}
