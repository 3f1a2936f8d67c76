#pragma once

#include <cstdint>

// The process-wide uniform random generator (one per process by nature, like the platform's).

// A uniform integer from 0 to range - 1; 0 when range is 0 or less.
[[nodiscard]] int Random(int range);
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
