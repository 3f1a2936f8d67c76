#include "platform/core/Random.h"

#include "platform/core/Exception.h"

#include <chrono>
#include <string>

namespace vork {

namespace RandomDetail {

int ScriptedDraw(int range)
{
    int value = Source->Next(range);
    // A script that goes out of range would push callers out of their tables: say so at once.
    if (value < 0 || value >= range)
        throw Exception("scripted random value " + std::to_string(value) + " outside 0.." + std::to_string(range - 1));
    return value;
}

}

using RandomDetail::Seed;
using RandomDetail::Source;

void Randomize()
{
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto ticks = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    Seed = static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32);
}

void SetRandSeed(std::uint32_t seed) { Seed = seed; }

std::uint32_t RandSeed() { return Seed; }

void SetRandomSource(TRandomSource* source) { Source = source; }

} // namespace vork
