#pragma once

#include "platform/core/Export.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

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
inline constexpr std::uint32_t Multiplier = 0x08088405u;
// The generator `Steps` steps on from `seed`, in one multiplication and one addition:
// seed * Multiplier^Steps + (Multiplier^(Steps - 1) + ... + Multiplier + 1), all modulo 2^32.
struct TStepsOn {
    std::uint32_t Power;
    std::uint32_t Sum;
};
[[nodiscard]] constexpr TStepsOn StepsOn(int steps)
{
    TStepsOn result { 1, 0 };
    for (int step = 0; step < steps; ++step) {
        result.Sum += result.Power;
        result.Power *= Multiplier;
    }
    return result;
}
template<int Steps>
[[nodiscard]] constexpr std::uint32_t StateAfter(std::uint32_t seed)
{
    constexpr TStepsOn on = StepsOn(Steps);
    return seed * on.Power + on.Sum;
}
[[nodiscard]] constexpr int DrawFrom(std::uint32_t state, int range)
{
    return static_cast<int>((static_cast<std::uint64_t>(state) * static_cast<std::uint64_t>(range)) >> 32);
}
// The draw from each range of the generator's states 1, 2, ... steps after `seed`.
template<std::size_t... Index, typename... Ranges>
[[nodiscard]] [[gnu::always_inline]] inline std::array<int, sizeof...(Ranges)> DrawsAfter(
    std::uint32_t seed, std::index_sequence<Index...> /*steps*/, Ranges... ranges)
{
    return { DrawFrom(StateAfter<static_cast<int>(Index) + 1>(seed), ranges)... };
}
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
    RandomDetail::Seed = RandomDetail::Seed * RandomDetail::Multiplier + 1u;
    return RandomDetail::DrawFrom(RandomDetail::Seed, range);
}
// Random(first), then Random of each of the others in turn: the same draws in the same order, and
// the generator left where those calls leave it. Each state is computed from the first seed on its
// own (RandomDetail::StateAfter), so the draws do not wait for one another: a star's brightening
// takes three every step, and one after the other each waited for the last one's multiplication.
template<typename... Ranges>
[[nodiscard]] [[gnu::always_inline]] inline std::array<int, sizeof...(Ranges)> RandomEach(Ranges... ranges)
{
    static_assert((std::is_same_v<Ranges, int> && ...), "ranges are ints");
    constexpr std::size_t count = sizeof...(Ranges);
    if (RandomDetail::Source != nullptr || !((ranges > 0) && ...)) {
        // An empty range takes no step, and a scripted source answers in order: one call each,
        // left to right (a braced list is evaluated in order).
        return { Random(ranges)... };
    }
    std::uint32_t const seed = RandomDetail::Seed;
    RandomDetail::Seed = RandomDetail::StateAfter<static_cast<int>(count)>(seed);
    return RandomDetail::DrawsAfter(seed, std::index_sequence_for<Ranges...> {}, ranges...);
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
