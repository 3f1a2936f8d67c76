#include "platform/core/Random.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vork;

TEST(Random, StaysInRangeAndReachesEveryValue)
{
    SetRandSeed(12345);
    for (int range : { 1, 2, 7, 20, 40, 64 }) {
        std::vector<int> seen(static_cast<std::size_t>(range));
        for (int i = 0; i < range * 200; ++i) {
            int value = Random(range);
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
    EXPECT_EQ(RandSeed(), 7u);
}

namespace {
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
    SetRandomSource(nullptr);
    EXPECT_EQ(script.Ranges, (std::vector<int> { 4, 1, 40 }));
}

TEST(Random, AScriptOutOfRangeIsAnError)
{
    TScript script({ 5 });
    SetRandomSource(&script);
    EXPECT_THROW((void)Random(5), Exception);
    SetRandomSource(nullptr);
}
