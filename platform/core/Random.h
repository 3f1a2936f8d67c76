#pragma once

#include "platform/core/Export.h"

#include <cstdint>

namespace VORK_API vork {

// The process-wide uniform random generator (one per process by nature, like the platform's).

class TRandomSource;

namespace RandomDetail {
// The generator's state, process-wide; here only so that a draw can be inlined (the starfield takes
// thousands a second). The classic platform's 32-bit linear congruential generator:
// seed = seed * 0x08088405 + 1, and a draw is the high 32 bits of seed * range, which spreads the
// 2^32 states evenly over the range.
inline std::uint32_t Seed = 0;
inline TRandomSource* Source = nullptr;
// A draw from the scripted source, checked.
[[nodiscard]] int ScriptedDraw(int range);
}

// A uniform integer from 0 to range - 1; 0 when range is 0 or less.
[[nodiscard]] inline int Random(int range)
{
    if (range <= 0)
        return 0;
    if (RandomDetail::Source)
        return RandomDetail::ScriptedDraw(range);
    RandomDetail::Seed = RandomDetail::Seed * 0x08088405u + 1u;
    return static_cast<int>((static_cast<std::uint64_t>(RandomDetail::Seed) * static_cast<std::uint64_t>(range)) >> 32);
}
// Seeds the generator from the clock.
void Randomize();
// The seed, for tests that need a repeatable sequence.
void SetRandSeed(std::uint32_t seed);
[[nodiscard]] std::uint32_t RandSeed();

// Tests can put a scripted source in place of the generator; nullptr restores it. Random() throws
// Exception when the source answers outside 0 to range - 1.
class TRandomSource {
public:
    virtual ~TRandomSource() = default;
    virtual int Next(int range) = 0;
};
void SetRandomSource(TRandomSource* source);

} // namespace vork
