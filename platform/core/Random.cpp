#include "platform/core/Random.h"

#include "platform/core/Exception.h"

#include <chrono>
#include <string>

namespace {
// The generator is process-wide by nature: every caller shares one sequence.
// The classic platform's 32-bit linear congruential generator: seed = seed * 0x08088405 + 1,
// and a draw is the high 32 bits of seed * range, which spreads the 2^32 states evenly over the range.
std::uint32_t Seed = 0;
TRandomSource* Source = nullptr;
}

int Random(int range)
{
    if (range <= 0)
        return 0;
    if (Source) {
        int value = Source->Next(range);
        // A script that goes out of range would push callers out of their tables: say so at once.
        if (value < 0 || value >= range)
            throw Exception(
                "scripted random value " + std::to_string(value) + " outside 0.." + std::to_string(range - 1));
        return value;
    }
    Seed = Seed * 0x08088405u + 1u;
    return static_cast<int>((static_cast<std::uint64_t>(Seed) * static_cast<std::uint64_t>(range)) >> 32);
}

void Randomize()
{
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto ticks = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    Seed = static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32);
}

void SetRandSeed(std::uint32_t seed) { Seed = seed; }

std::uint32_t RandSeed() { return Seed; }

void SetRandomSource(TRandomSource* source) { Source = source; }
