/*
 * Checks the range, repeatability and seed handling of Random, and that RandomEach draws exactly
 * what separate calls would. Tests of the generator set the seed first, so their results don't
 * depend on earlier draws. Tests of a scripted source install a TScript, draw, and take it out
 * again before the script is destroyed.
 */
#include "platform/core/Random.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

using namespace vork;

TEST(Random, StaysInRangeAndReachesEveryValue)
{
    SetRandSeed(12345);
    for (int range : { 1, 2, 7, 20, 40, 64 }) {
        std::vector<int> seen(static_cast<std::size_t>(range));
        // 200 draws for each possible value, so 12800 for a range of 64; with the fixed seed the
        // outcome is the same on every run.
        for (int i = 0; i < range * 200; ++i) {
            int value = Random(range);
            // These two stop the test on a bad value, because the value is used as an index into
            // seen just below.
            ASSERT_GE(value, 0);
            ASSERT_LT(value, range);
            ++seen[static_cast<std::size_t>(value)];
        }
        for (int count : seen)
            EXPECT_GT(count, 0) << "range " << range;
    }
}

TEST(Random, TheSameSeedGivesTheSameSequence)
{
    SetRandSeed(99);
    std::vector<int> first;
    first.reserve(20);
    for (int i = 0; i < 20; ++i)
        first.push_back(Random(1000));
    SetRandSeed(99);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Random(1000), first[static_cast<std::size_t>(i)]);
}

TEST(Random, EmptyRangesGiveZeroWithoutMovingTheSeed)
{
    SetRandSeed(7);
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
    // The seed is read back unchanged, so a draw from an empty range doesn't shift the sequence
    // that follows.
    EXPECT_EQ(RandSeed(), 7u);
}

namespace {
// Answers draws from a fixed list and notes the range of each request. It doesn't check its values
// against the range, which lets a test feed in a wrong one. Asking for more values than the list
// holds throws from at().
class TScript : public TRandomSource {
public:
    explicit TScript(std::vector<int> values)
        : FValues(std::move(values))
    {
    }
    int Next(int range) override
    {
        Ranges.push_back(range);
        return FValues.at(FIndex++);
    }
    std::vector<int> Ranges;

private:
    std::vector<int> FValues;
    std::size_t FIndex { 0 };
};
}

TEST(Random, AScriptedSourceAnswersInsteadOfTheGenerator)
{
    TScript script({ 3, 0, 39 });
    SetRandomSource(&script);
    EXPECT_EQ(Random(4), 3);
    EXPECT_EQ(Random(1), 0);
    EXPECT_EQ(Random(40), 39);
    // The script is a local object, so it must be taken out before the test returns.
    SetRandomSource(nullptr);
    EXPECT_EQ(script.Ranges, (std::vector<int> { 4, 1, 40 }));
}

TEST(Random, AScriptOutOfRangeIsAnError)
{
    TScript script({ 5 });
    SetRandomSource(&script);
    // 5 is the first value outside the range 0 to 4. The macro catches the exception, so the line
    // that removes the script still runs.
    EXPECT_THROW((void)Random(5), Exception);
    SetRandomSource(nullptr);
}

namespace {
// Each range's draw through Random, one call after the other, and where they leave the seed.
template<typename... Ranges>
std::pair<std::array<int, sizeof...(Ranges)>, std::uint32_t> OneByOne(std::uint32_t seed, Ranges... ranges)
{
    SetRandSeed(seed);
    // Braces evaluate their elements from left to right, so the draws happen in the order of the
    // ranges; arguments of an ordinary function call would have no such guarantee.
    std::array<int, sizeof...(Ranges)> const draws { Random(ranges)... };
    return { draws, RandSeed() };
}

// The counterpart of OneByOne with the same result type, so one comparison covers both the draws
// and the final seed.
template<typename... Ranges>
std::pair<std::array<int, sizeof...(Ranges)>, std::uint32_t> Together(std::uint32_t seed, Ranges... ranges)
{
    SetRandSeed(seed);
    auto const draws = RandomEach(ranges...);
    return { draws, RandSeed() };
}
}

TEST(Random, DrawsTakenTogetherAreTheDrawsOneByOne)
{
    // Includes both ends of the 32-bit range and the two values around its top bit, where a slip
    // between signed and unsigned arithmetic would show.
    std::uint32_t const seeds[] = { 0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 20250101u, 0xDEADBEEFu };
    for (std::uint32_t seed : seeds) {
        for (int range : { 1, 2, 20, 64, 255, 1 << 20, INT_MAX }) {
            EXPECT_EQ(Together(seed, range), OneByOne(seed, range)) << seed << " " << range;
            EXPECT_EQ(Together(seed, range, 40), OneByOne(seed, range, 40)) << seed << " " << range;
            EXPECT_EQ(Together(seed, range, range, range), OneByOne(seed, range, range, range)) << seed << " " << range;
            EXPECT_EQ(Together(seed, 7, range, 3, range, 1), OneByOne(seed, 7, range, 3, range, 1))
                << seed << " " << range;
        }
    }
}

TEST(Random, DrawsTakenTogetherSkipEmptyRangesAsOneByOne)
{
    // An empty range gives 0 and takes no step of the generator, wherever it stands in the list.
    EXPECT_EQ(Together(5u, 0, 64, 64), OneByOne(5u, 0, 64, 64));
    EXPECT_EQ(Together(5u, 64, -3, 64), OneByOne(5u, 64, -3, 64));
    EXPECT_EQ(Together(5u, 0, 0), OneByOne(5u, 0, 0));
    // Checked against the number itself, as the line above would also pass if both ways moved the
    // seed alike.
    EXPECT_EQ(Together(5u, 0, 0).second, 5u);
}

TEST(Random, AScriptedSourceAnswersDrawsTakenTogetherInOrder)
{
    TScript script({ 3, 0, 39 });
    SetRandomSource(&script);
    auto const draws = RandomEach(4, 1, 40);
    SetRandomSource(nullptr);
    EXPECT_EQ(draws, (std::array<int, 3> { 3, 0, 39 }));
    EXPECT_EQ(script.Ranges, (std::vector<int> { 4, 1, 40 }));
}
