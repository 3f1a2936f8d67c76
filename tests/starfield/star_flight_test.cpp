// Tests of one star's flight arithmetic: spawn square, creation draws, growth, brightening, margins, streaks.
#include "starfield/internal/StarFlight.h"

#include "platform/draw/Bitmap.h"
#include "platform/testing/PixelGrid.h"
#include "tests/support/CaseName.h"
#include "tests/support/ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <vector>

using namespace vork;

using namespace LightSpeedDetail;

namespace {

// Every byte is 0xFF, so the float fields read as NaN and the 32-bit integer fields as -1. A test
// that starts from this record therefore also shows that the function under test writes the fields
// it later reads, since a NaN left in place would spoil the expected numbers.
TStarRec FreeStar()
{
    TStarRec star;
    std::memset(&star, 0xFF, sizeof star);
    return star;
}

// Starts from the free pattern and overwrites it, so the result no longer counts as free. Offsets
// are relative to the origin: LiveStar(2, 5, 0.5f, 0.25f, ...) has its tail at (2.5, 5.25).
TStarRec LiveStar(int originX, int originY, float tailX, float tailY, float headX, float headY, float factor = 1.5f)
{
    TStarRec star = FreeStar();
    star.StarColor = 0x406080;
    star.OriginX = originX;
    star.OriginY = originY;
    star.PenWidth = 1;
    star.TailX = tailX;
    star.TailY = tailY;
    star.HeadX = headX;
    star.HeadY = headY;
    star.Factor = factor;
    return star;
}

// Blue goes to the high byte and red to the low one, and the arguments come in that same order.
// Rgb(106, 116, 126) is 0x6A747E. The order also matches the draws for a coloured star, where the
// first draw goes to blue.
std::int32_t Rgb(int blue, int green, int red) { return blue * 65536 + green * 256 + red; }

} // namespace

TEST(StarRecord, AllOneBytesMarkAFreeSlot)
{
    EXPECT_TRUE(FreeStar().IsFree());
    EXPECT_FALSE(LiveStar(0, 0, 1, 1, 2, 2).IsFree());
}

struct TRoundCase {
    long double Value;
    int Expected;
};

// Ten digits keep 2.5000001 apart from 2.5; the stream's default of six would print both as 2.5.
void PrintTo(TRoundCase const& c, std::ostream* out) { *out << std::setprecision(10) << c.Value; }

class RoundToIntTest : public testing::TestWithParam<TRoundCase> { };

TEST_P(RoundToIntTest, TiesGoToEven)
{
    EXPECT_EQ(RoundToInt(GetParam().Value), GetParam().Expected) << static_cast<double>(GetParam().Value);
}

// Ties go to the even neighbour on both sides of zero, so 2.5 gives 2 but 3.5 gives 4, and
// 2.5000001, just past the tie, gives 3. Values beyond int, infinity included, stop at INT_MAX or
// INT_MIN, and NaN gives 0. Later tests use RoundToInt as their reference, so these cases carry
// them too.
INSTANTIATE_TEST_SUITE_P(Values, RoundToIntTest,
    testing::Values(TRoundCase { 2.5L, 2 }, TRoundCase { 3.5L, 4 }, TRoundCase { -2.5L, -2 }, TRoundCase { 0.5L, 0 },
        TRoundCase { -0.5L, 0 }, TRoundCase { 1.5L, 2 }, TRoundCase { 89.4L, 89 }, TRoundCase { 92.749L, 93 },
        TRoundCase { -5.5L, -6 }, TRoundCase { 2.5000001L, 3 }, TRoundCase { 1e30L, INT_MAX },
        TRoundCase { -1e30L, INT_MIN }, TRoundCase { std::numeric_limits<long double>::infinity(), INT_MAX },
        TRoundCase { std::numeric_limits<long double>::quiet_NaN(), 0 }),
    PrintedCase);

// The streak ends are rounded from the extended sum of origin and offset; the fast way through
// double must give the same integer everywhere, near ties and far beyond the fast way's range.
struct TSumCase {
    int Origin;
    float Offset;
};

// Twelve digits are needed to tell 0.5 from its float neighbours, about 0.50000006 and 0.49999997,
// which several cases depend on.
void PrintTo(TSumCase const& c, std::ostream* out) { *out << c.Origin << " + " << std::setprecision(12) << c.Offset; }

class RoundedSumTest : public testing::TestWithParam<TSumCase> { };

TEST_P(RoundedSumTest, RoundsAsTheExtendedSum)
{
    auto const [origin, offset] = GetParam();
    // The origin is widened before the addition, so the sum is formed in long double and rounded
    // to an integer just once. Adding in float first could turn 100 + 0.50000006 into the tie
    // 100.5 and give 100 instead of 101.
    EXPECT_EQ(RoundedSum(origin, offset), RoundToInt(static_cast<long double>(origin) + offset));
}

// The adjacent float in the given direction, for offsets that miss a tie by the smallest possible
// step.
float Next(float value, float toward) { return std::nextafter(value, toward); }

// The case at 1 << 30 shows why double alone is not enough. The offset is 0.5 + 2^-24, and the sum
// needs 55 significant bits: double has 53, drops the last part and lands on a tie that rounds to
// 1073741824, while a 64-bit significand keeps it and gives 1073741825. The cases around 16777216
// sit where float stops holding every integer, and those at 3e9, INT_MAX and INT_MIN must
// saturate.
INSTANTIATE_TEST_SUITE_P(Values, RoundedSumTest,
    testing::Values(TSumCase { 100, 0.5f }, TSumCase { 101, 0.5f }, TSumCase { 100, -0.5f }, TSumCase { -100, -0.5f },
        TSumCase { 100, Next(0.5f, 1.0f) }, TSumCase { 100, Next(0.5f, 0.0f) }, TSumCase { 100, Next(-0.5f, -1.0f) },
        TSumCase { 7, 1e-30f }, TSumCase { 7, -1e-30f }, TSumCase { 0, -1e-45f }, TSumCase { 16777215, 0.5f },
        TSumCase { 16777215, Next(0.5f, 1.0f) }, TSumCase { 16777216, 0.5f }, TSumCase { -16777216, -0.5f },
        TSumCase { 3, 16777215.0f }, TSumCase { 3, 16777216.0f }, TSumCase { 1 << 30, Next(0.5f, 1.0f) },
        TSumCase { 40, 4194303.5f }, TSumCase { 40, -4194302.5f }, TSumCase { 100, 3e9f }, TSumCase { -100, -3e9f },
        TSumCase { INT_MAX, 0.75f }, TSumCase { INT_MIN, -0.75f },
        TSumCase { 5, std::numeric_limits<float>::infinity() },
        TSumCase { 5, std::numeric_limits<float>::quiet_NaN() }),
    PrintedCase);

// Many offsets of every size, each added to origins around 0 and to large ones, ties placed on purpose.
TEST(RoundedSum, AgreesWithTheExtendedSumOverASweep)
{
    // A fixed seed and unsigned arithmetic, which wraps by definition, make the sweep repeat
    // exactly, so a reported mismatch can be reproduced.
    std::uint32_t state = 12345;
    auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    int mismatches = 0;
    for (int i = 0; i < 200000 && mismatches < 5; ++i) {
        // Exponents run from -35 to 24. With a 24-bit whole number in front, which a float holds
        // exactly, nonzero offsets range from 2^-35 to nearly 2^48, from far below a rounding step
        // to far beyond int.
        int const exponent = static_cast<int>(next() % 60) - 35;
        float offset = std::ldexp(static_cast<float>(next() % (1u << 24)), exponent);
        if (next() % 2)
            offset = -offset;
        if (next() % 8 == 0)
            offset = std::nearbyint(offset) + 0.5f; // a tie, where the float can hold one
        int const origin = static_cast<int>(next() % 70000) - 35000 + (next() % 4 == 0 ? static_cast<int>(next()) : 0);
        int const expected = RoundToInt(static_cast<long double>(origin) + offset);
        if (RoundedSum(origin, offset) != expected) {
            // The failure is recorded without leaving the test, so up to five mismatches are shown
            // before the loop condition ends the sweep.
            ++mismatches;
            ADD_FAILURE() << origin << " + " << std::setprecision(12) << offset << " gives "
                          << RoundedSum(origin, offset) << ", extended " << expected;
        }
    }
}

struct TGeometryCase {
    int Width;
    int Height;
    int Span;
    int Scale;
    bool Room;
};

void PrintTo(TGeometryCase const& c, std::ostream* out) { *out << c.Width << " x " << c.Height; }

class SpawnGeometryTest : public testing::TestWithParam<TGeometryCase> { };

// The span computed here, not the one in the table, is passed on to the other two functions. A
// wrong span can therefore fail all three checks; read the first failure first.
TEST_P(SpawnGeometryTest, SpanScaleAndRoom)
{
    auto const& c = GetParam();
    int const span = SpawnSpan(c.Width, c.Height);
    EXPECT_EQ(span, c.Span);
    EXPECT_EQ(GrowthScale(span), c.Scale);
    EXPECT_EQ(SpawnSquareHasRoom(span), c.Room);
}

// The span is a quarter of the shorter side, rounded down: 43 x 47 gives 10. The scale is the span
// divided by the square root of 2, rounded: 40 gives 28.28, so 28. Room begins at span 10, whose
// corner offset (-5, -5) lies 7.07 from the centre, beyond the minimum of 6. Offsets of only -4 to
// 4 would reach no farther than 5.66, and no candidate could ever be accepted.
INSTANTIATE_TEST_SUITE_P(Sizes, SpawnGeometryTest,
    testing::Values(TGeometryCase { 200, 160, 40, 28, true }, TGeometryCase { 160, 200, 40, 28, true },
        TGeometryCase { 40, 40, 10, 7, true }, TGeometryCase { 43, 47, 10, 7, true },
        TGeometryCase { 39, 100, 9, 6, false }, TGeometryCase { 100, 39, 9, 6, false },
        TGeometryCase { 7, 7, 1, 1, false }, TGeometryCase { 0, 0, 0, 0, false },
        // sqrt(24.5) = 4.95: the scale rounds, it does not truncate.
        TGeometryCase { 28, 28, 7, 5, false }, TGeometryCase { 4000000, 4000000, 1000000, 707107, true }),
    PrintedCase);

// The calls build on each other and must stay in this order: placing sets the tail and the
// distance, the growth factor is made from that distance, the head needs the factor, and moving
// applies the factor to both ends.
TEST(StarCreation, WorkedExampleFromOffsetsZeroSeven)
{
    // With a span of 40 an offset is the draw minus 20, so 20 and 27 become 0 and 7.
    TScriptedRandomSource random({ 20, 27 });
    TStarRec star = FreeStar();
    PlaceCandidate(star, 40, 40);
    EXPECT_EQ(star.TailX, 0.0f);
    EXPECT_EQ(star.TailY, 7.0f);
    // Until SetGrowthFactor runs, Factor holds the distance from the centre, here 7, and not a
    // growth factor. SetGrowthFactor then replaces it.
    EXPECT_EQ(star.Factor, 7.0f);

    SetGrowthFactor(star, lsNormal, 28);
    EXPECT_EQ(star.Factor, 1.3428571f);
    // The head starts at 9.494, which is 1.01 times 9.4, the place the tail reaches after one move
    // (7 * 1.3428571). This streak thus ends slightly past the start of the next one, and the two
    // join without a gap.
    SetHead(star);
    EXPECT_EQ(star.HeadX, 0.0f);
    EXPECT_NEAR(star.HeadY, 9.494, 0.0005);

    // Moving stores the given centre as the origin and multiplies both offsets by the factor: 7
    // becomes 9.4 and 9.494 becomes 12.749. Added to 80 and rounded, the ends are 89 and 93.
    MoveStar(star, 100, 80);
    EXPECT_EQ(star.OriginX, 100);
    EXPECT_EQ(star.OriginY, 80);
    EXPECT_NEAR(star.TailY, 9.4, 0.00005);
    EXPECT_NEAR(star.HeadY, 12.749, 0.0005);
    EXPECT_EQ(TailPoint(star), (TPoint { 100, 89 }));
    EXPECT_EQ(HeadPoint(star), (TPoint { 100, 93 }));
}

struct TDrawOrderCase {
    char const* Name;
    std::vector<int> Script;
    bool Colored;
    std::vector<int> Ranges;
    float TailX;
    float TailY;
    std::int32_t Color;
    std::int32_t PenWidth;
};

void PrintTo(TDrawOrderCase const& c, std::ostream* out) { *out << c.Name; }

class CreationDrawOrderTest : public testing::TestWithParam<TDrawOrderCase> { };

// The recorded ranges pin the order of the draws: pairs for the position until one is accepted,
// then one or three for the colour, then two for the pen. Reordering them would give different
// stars from the same random sequence even if each formula stayed right.
TEST_P(CreationDrawOrderTest, DrawsTakenInOrderWithTheirRanges)
{
    auto const& c = GetParam();
    TScriptedRandomSource random(c.Script);
    TStarRec star = FreeStar();
    CreateStar(star, 40, 40, 28, lsNormal, 96, c.Colored);
    EXPECT_EQ(random.Ranges(), c.Ranges);
    // Nothing may be left in the script, which catches a draw that was skipped.
    EXPECT_EQ(random.Remaining(), 0u);
    long double const distance = std::sqrt(
        static_cast<long double>(c.TailX) * c.TailX + static_cast<long double>(c.TailY) * c.TailY);
    // The minimum distance is strict: an offset at exactly 6, such as (6, 0) in the Rejections
    // case, is drawn again.
    EXPECT_GT(distance, 6.0L);
    EXPECT_EQ(star.StarColor, c.Color);
    EXPECT_EQ(star.PenWidth, c.PenWidth);
    // The head lies on the tail's ray, farther out.
    EXPECT_EQ(std::signbit(star.HeadX), std::signbit(star.TailX));
    // Equality must be allowed, because an offset of 0 on one axis stays 0 for the head as well.
    EXPECT_GE(std::fabs(star.HeadX), std::fabs(star.TailX));
    EXPECT_GE(std::fabs(star.HeadY), std::fabs(star.TailY));
}

// Grey takes one colour draw for all channels, 96 + 10 = 106, while Coloured takes three, 96 + 10,
// 96 + 20 and 96 + 30, in the order blue, green, red. In CappedChannels the draws of 0 give the
// corner (-20, -20), and 96 + 63 = 159 is the most a channel can reach from this brightness.
INSTANTIATE_TEST_SUITE_P(Cases, CreationDrawOrderTest,
    testing::Values(
        TDrawOrderCase { "Grey", { 20, 27, 10, 5, 5 }, false, { 40, 40, 64, 20, 20 }, 0, 7, Rgb(106, 106, 106), 1 },
        TDrawOrderCase { "Coloured", { 20, 27, 10, 20, 30, 0, 7 }, true, { 40, 40, 64, 64, 64, 20, 20 }, 0, 7,
            Rgb(106, 116, 126), 2 },
        // (0, 0), then (6, 0) at exactly 6, then (-3, 6) at sqrt(45): only the last passes.
        TDrawOrderCase { "Rejections", { 20, 20, 26, 20, 17, 26, 0, 0, 0 }, false,
            { 40, 40, 40, 40, 40, 40, 64, 20, 20 }, -3, 6, Rgb(96, 96, 96), 3 },
        TDrawOrderCase { "CappedChannels", { 0, 0, 63, 63, 63, 1, 1 }, true, { 40, 40, 64, 64, 64, 20, 20 }, -20, -20,
            Rgb(159, 159, 159), 1 }),
    NameOfCase);

TEST(StarCreation, OffsetsOfTheSmallestSpawnSquare)
{
    // Span 10: draws 0 and 9 give offsets -5 and 4; (4, 4) is too close, (-5, -5) is accepted.
    TScriptedRandomSource random({ 9, 9, 0, 0 });
    TStarRec star = FreeStar();
    PlaceCandidate(star, 10, 10);
    // Four draws for two candidates: a rejected candidate loses both coordinates, and neither is
    // kept for the next try.
    EXPECT_EQ(random.Ranges(), (std::vector<int> { 10, 10, 10, 10 }));
    EXPECT_EQ(star.TailX, -5.0f);
    EXPECT_EQ(star.TailY, -5.0f);
}

struct TColorCase {
    Byte Brightness;
    bool Colored;
    std::vector<int> Script;
    std::int32_t Color;
};

// Adding 0 promotes the brightness to int, so that it prints as a number and not as a character.
void PrintTo(TColorCase const& c, std::ostream* out)
{
    *out << "brightness " << c.Brightness + 0 << (c.Colored ? " coloured" : " grey");
}

class NewStarColorTest : public testing::TestWithParam<TColorCase> { };

TEST_P(NewStarColorTest, ChannelsFromBrightnessAndDraws)
{
    auto const& c = GetParam();
    TScriptedRandomSource random(c.Script);
    EXPECT_EQ(NewStarColor(c.Brightness, c.Colored), c.Color);
    // A grey star must use up its single draw and a coloured one all three, so the draws that
    // follow keep their place in the sequence.
    EXPECT_EQ(random.Remaining(), 0u);
}

// Each channel is brightness plus draw, held at 255 so that it cannot carry into the next byte.
// From 200, a draw of 54 gives 254, 55 gives exactly 255, and 56 would give 256 and is cut to 255.
INSTANTIATE_TEST_SUITE_P(Cases, NewStarColorTest,
    testing::Values(TColorCase { 96, true, { 1, 2, 3 }, Rgb(97, 98, 99) },
        TColorCase { 96, false, { 7 }, Rgb(103, 103, 103) },
        TColorCase { 255, true, { 63, 0, 31 }, Rgb(255, 255, 255) },
        TColorCase { 255, false, { 0 }, Rgb(255, 255, 255) },
        TColorCase { 200, true, { 55, 56, 54 }, Rgb(255, 255, 254) },
        TColorCase { 0, true, { 0, 0, 0 }, Rgb(0, 0, 0) }),
    PrintedCase);

struct TPenCase {
    int First;
    int Second;
    std::int32_t Width;
};

void PrintTo(TPenCase const& c, std::ostream* out) { *out << "draws " << c.First << " and " << c.Second; }

class NewPenWidthTest : public testing::TestWithParam<TPenCase> { };

// Both draws are taken whatever the first one gives, so creating a star uses the same number of
// pen draws each time.
TEST_P(NewPenWidthTest, OnePlusOneForEachZeroDraw)
{
    TScriptedRandomSource random({ GetParam().First, GetParam().Second });
    EXPECT_EQ(NewPenWidth(), GetParam().Width);
    EXPECT_EQ(random.Ranges(), (std::vector<int> { 20, 20 }));
}

// Only a draw of 0 widens the pen. The pair 19 and 1 shows that the ends of the nonzero range add
// nothing, so widths run from 1 to 3.
INSTANTIATE_TEST_SUITE_P(Cases, NewPenWidthTest,
    testing::Values(
        TPenCase { 5, 5, 1 }, TPenCase { 0, 5, 2 }, TPenCase { 5, 0, 2 }, TPenCase { 0, 0, 3 }, TPenCase { 19, 1, 1 }),
    PrintedCase);

struct TBrightenCase {
    char const* Name;
    float Factor;
    std::int32_t Color;
    bool Colored;
    std::vector<int> Script;
    std::vector<int> Ranges;
    std::int32_t Expected;
};

void PrintTo(TBrightenCase const& c, std::ostream* out) { *out << c.Name; }

class BrightenStarTest : public testing::TestWithParam<TBrightenCase> { };

// The range of each draw is the factor to the fourth power, rounded and at least 1. The ranges are
// compared as well as the colour, because a wrong range could go unnoticed when the scripted draws
// happen to be small.
TEST_P(BrightenStarTest, ChannelsGrowByDrawsBelowFactorToTheFourth)
{
    auto const& c = GetParam();
    TScriptedRandomSource random(c.Script);
    TStarRec star = LiveStar(0, 0, 1, 1, 2, 2, c.Factor);
    star.StarColor = c.Color;
    BrightenStar(star, c.Colored);
    EXPECT_EQ(random.Ranges(), c.Ranges);
    EXPECT_EQ(star.StarColor, c.Expected);
}

// In WorkedExample 1.3428571 to the fourth is 3.25, so each draw comes from a range of 3 and adds
// 2, 1 and 0. Without colour there is a single draw, added to blue and copied to green and red:
// (100, 150, 200) becomes 101 throughout, which darkens two channels. In CappedAt255, 250 + 15
// stops at 255.
INSTANTIATE_TEST_SUITE_P(Cases, BrightenStarTest,
    testing::Values(TBrightenCase { "WorkedExample", 1.3428571f, Rgb(106, 116, 126), true, { 2, 1, 0 }, { 3, 3, 3 },
                        Rgb(108, 117, 126) },
        TBrightenCase { "GreyCopiesBlue", 1.3428571f, Rgb(100, 100, 100), false, { 2 }, { 3 }, Rgb(102, 102, 102) },
        TBrightenCase {
            "ClearedColouredTurnsGrey", 1.3428571f, Rgb(100, 150, 200), false, { 1 }, { 3 }, Rgb(101, 101, 101) },
        TBrightenCase {
            "CappedAt255", 2.0f, Rgb(250, 254, 255), true, { 15, 1, 15 }, { 16, 16, 16 }, Rgb(255, 255, 255) },
        // 1.05^4 = 1.2155 rounds to 1: the draws are still taken, from 0 to 0.
        TBrightenCase { "NOfOneNeverBrightens", 1.05f, Rgb(10, 20, 30), true, {}, { 1, 1, 1 }, Rgb(10, 20, 30) },
        // 2.11^4 = 19.82 and 2.1^4 = 19.4481: the range rounds to nearest, not down.
        TBrightenCase { "RangeRounds", 2.11f, Rgb(0, 0, 0), true, {}, { 20, 20, 20 }, Rgb(0, 0, 0) },
        TBrightenCase { "HugeFactorSaturates", 1e6f, Rgb(0, 0, 0), true, { 300, 0, 255 }, { INT_MAX, INT_MAX, INT_MAX },
            Rgb(255, 0, 255) }),
    NameOfCase);

struct TMarginCase {
    char const* Name;
    int OriginX;
    int OriginY;
    float TailX;
    float TailY;
    bool Past;
};

void PrintTo(TMarginCase const& c, std::ostream* out) { *out << c.Name; }

class MarginTest : public testing::TestWithParam<TMarginCase> { };

TEST_P(MarginTest, StrictTestsOnUnroundedSums)
{
    auto const& c = GetParam();
    // The head is put at twice the tail's offset, so in most cases it lies well outside while the
    // tail is still within the margin. LeftAtMinusFive has its tail at -5 and its head at -110 and
    // must not count as past: the tail alone decides.
    TStarRec const star = LiveStar(c.OriginX, c.OriginY, c.TailX, c.TailY, c.TailX * 2, c.TailY * 2);
    EXPECT_EQ(IsPastMargin(star, 200, 160), c.Past);
}

// The sums are compared with -5 and with size plus 5, both limits still inside: 100 + 105 = 205
// stays for a width of 200, and 205.25 is past. In CentreOutsideTailBack the origin is at -50 but
// the tail at -4, so the star stays.
INSTANTIATE_TEST_SUITE_P(Cases, MarginTest,
    testing::Values(TMarginCase { "LeftAtMinusFive", 100, 80, -105.0f, 0.0f, false },
        TMarginCase { "LeftJustBeyond", 100, 80, -105.25f, 0.0f, true },
        TMarginCase { "RightAtWidthPlusFive", 100, 80, 105.0f, 0.0f, false },
        TMarginCase { "RightJustBeyond", 100, 80, 105.25f, 0.0f, true },
        TMarginCase { "TopAtMinusFive", 100, 80, 0.0f, -85.0f, false },
        TMarginCase { "TopJustBeyond", 100, 80, 0.0f, -85.25f, true },
        TMarginCase { "BottomAtHeightPlusFive", 100, 80, 0.0f, 85.0f, false },
        TMarginCase { "BottomJustBeyond", 100, 80, 0.0f, 85.25f, true },
        // -5.25 rounds to -5, but the test is on the sum before rounding.
        TMarginCase { "UnroundedLeft", 0, 0, -5.25f, 1.0f, true },
        TMarginCase { "CornerInside", 0, 0, -5.0f, -5.0f, false },
        TMarginCase { "CentreOutsideTailBack", -50, 80, 46.0f, 0.0f, false }),
    NameOfCase);

namespace {

constexpr TColor Ring = 0x00FF00;   // must stay untouched
constexpr TColor Inside = 0xFF00FF; // must all be drawn over
constexpr TColor Streak = 0x0000FF;

} // namespace

// The right and bottom edges of Covered are exclusive, so { 2, 5, 8, 6 } means columns 2 to 7 of
// row 5.
struct TStreakCase {
    char const* Name;
    TStarRec Star;
    TRect Covered; // the pixels the streak must cover, and nothing else
};

void PrintTo(TStreakCase const& c, std::ostream* out) { *out << c.Name; }

class DrawStreakTest : public testing::TestWithParam<TStreakCase> { };

TEST_P(DrawStreakTest, CoversTheRoundedEndsWithoutTheEndPoint)
{
    auto const& c = GetParam();
    TBitmap bitmap;
    FillBitmap(bitmap, 16, 16, Ring);
    bitmap.Canvas().Brush().SetColor(Inside);
    // The expected area is painted in its own colour first. In the failure picture a missed pixel
    // then shows as 'o', while a stray one shows as '#' outside the area.
    bitmap.Canvas().FillRect(c.Covered);
    DrawStreak(bitmap.Canvas(), c.Star, Streak);
    EXPECT_TRUE(RectIsColor(bitmap, c.Covered, Streak) && OutsideIsColor(bitmap, c.Covered, Ring))
        << PixelPicture(bitmap, { { Ring, '.' }, { Inside, 'o' }, { Streak, '#' } });
    // DrawStreak leaves its width and colour set on the canvas pen, and these checks make that
    // part of its contract.
    EXPECT_EQ(bitmap.Canvas().Pen().Width(), c.Star.PenWidth);
    EXPECT_EQ(bitmap.Canvas().Pen().Color(), Streak);
}

namespace {

// Works on a copy, so a star can be built and given its pen within one table entry.
TStarRec WithPen(TStarRec star, int width)
{
    star.PenWidth = width;
    return star;
}

} // namespace

// Vertical runs from 8 - 6.4 = 1.6, rounded to 2, to 8 + 1.6 = 9.6, rounded to 10, and the end
// point is left out: rows 2 to 9. WidePen would cover columns 4 to 10 with a thin pen; width 3
// adds one pixel on every side, giving columns 3 to 11 and rows 7 to 9.
INSTANTIATE_TEST_SUITE_P(Cases, DrawStreakTest,
    testing::Values(
        // 2 + 0.5 ties to 2, 2 + 6.5 ties to 8: pixels 2 to 7 of row 5.
        TStreakCase { "TiesToEvenAtBothEnds", LiveStar(2, 5, 0.5f, 0.25f, 6.5f, 0.25f), { 2, 5, 8, 6 } },
        // 3 + 0.5 ties to 4, 3 + 8.5 ties to 12: pixels 4 to 11.
        TStreakCase { "OddTies", LiveStar(3, 5, 0.5f, 0.0f, 8.5f, 0.0f), { 4, 5, 12, 6 } },
        TStreakCase { "Vertical", LiveStar(8, 8, 0.0f, -6.4f, 0.0f, 1.6f), { 8, 2, 9, 10 } },
        TStreakCase { "WidePen", WithPen(LiveStar(8, 8, -4.0f, 0.0f, 3.0f, 0.0f), 3), { 3, 7, 12, 10 } }),
    NameOfCase);

// The flight's arithmetic is written in double where that gives what extended precision gives; these
// compare it with the extended formulas themselves, over every float a growth factor takes and over
// floats of every size and kind (subnormal, huge, infinite, NaN).
namespace {

// Copying the bytes keeps the pattern as it is and avoids reading an integer through a float
// pointer, which the language does not allow.
float FloatOfBits(std::uint32_t bits)
{
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Every bit pattern of a float, in an order that reaches all exponents early: a cheap generator.
std::uint32_t NextBits(std::uint32_t& state)
{
    // The low bits of such a generator repeat after a short cycle, so the result mixes in higher
    // bits before callers reduce it with a small modulus. The mixing is reversible, so no pattern
    // is lost.
    state = state * 1664525u + 1013904223u;
    return state ^ (state >> 15);
}

// Bit for bit (memcpy, not std::bit_cast: the web build's C++ library has none).
bool SameFloat(float a, float b)
{
    // Comparing bits tells 0 from -0, which == would not. NaNs are the exception: any two count as
    // equal, whatever their payload.
    std::uint32_t bitsOfA = 0;
    std::uint32_t bitsOfB = 0;
    std::memcpy(&bitsOfA, &a, sizeof a);
    std::memcpy(&bitsOfB, &b, sizeof b);
    return bitsOfA == bitsOfB || (std::isnan(a) && std::isnan(b));
}

} // namespace

TEST(FlightArithmetic, BrighteningRangeIsTheExtendedFourthPowerRounded)
{
    // The lower limit of 1 also covers NaN, which RoundToInt turns into 0, and factors whose
    // fourth power rounds to 0. The range handed to the random source is therefore at least 1.
    auto reference = [](float factor) {
        long double const f = factor;
        return std::max(1, RoundToInt(f * f * f * f));
    };
    // Every float from 1 to 4: the growth factors of controls up to many thousand pixels.
    for (float f = 1.0f; f <= 4.0f; f = std::nextafter(f, 5.0f))
        ASSERT_EQ(BrighteningRange(f), reference(f)) << std::setprecision(9) << f;
    // Raw bit patterns add what the steady walk from 1 to 4 leaves out: negative, tiny, huge,
    // infinite and NaN factors.
    std::uint32_t state = 7;
    for (int i = 0; i < 1 << 20; ++i) {
        float const f = FloatOfBits(NextBits(state));
        ASSERT_EQ(BrighteningRange(f), reference(f)) << std::setprecision(9) << f;
    }
}

TEST(FlightArithmetic, MoveStarRoundsTheExactProducts)
{
    std::uint32_t state = 11;
    for (int i = 0; i < 1 << 20; ++i) {
        float const factor = FloatOfBits(NextBits(state));
        float const offset = FloatOfBits(NextBits(state));
        // The tail gets opposite signs on its two axes, so one step checks that the rounding is
        // the same on both sides of zero.
        TStarRec star = LiveStar(0, 0, offset, -offset, offset, offset, factor);
        MoveStar(star, 100, 80);
        // Two 24-bit significands multiply to at most 48 bits, so the product is exact in double
        // as well as in extended precision. The only rounding is the final one to float, and the
        // results must agree bit for bit.
        float const expected = static_cast<float>(static_cast<long double>(offset) * static_cast<long double>(factor));
        ASSERT_TRUE(SameFloat(star.TailX, expected)) << std::setprecision(9) << offset << " x " << factor;
        ASSERT_TRUE(SameFloat(star.TailY, -expected)) << std::setprecision(9) << offset << " x " << factor;
    }
}

namespace {
// The margin test as the extended sums decide it: past the margin of 5 pixels around the area.
bool PastMarginInExtended(TStarRec const& star, int width, int height)
{
    // A NaN sum makes all four comparisons false, so such a star is not past the margin. The
    // limits are formed in long double, so a height of INT_MAX plus 5 does not overflow.
    long double const x = static_cast<long double>(star.OriginX) + star.TailX;
    long double const y = static_cast<long double>(star.OriginY) + star.TailY;
    return x < -5.0L || x > width + 5.0L || y < -5.0L || y > height + 5.0L;
}
} // namespace

TEST(FlightArithmetic, MarginTestDecidesAsTheExtendedSums)
{
    std::uint32_t state = 13;
    // Origins near the margins and offsets of every size: tiny offsets beside an origin on the margin
    // are where a rounded sum and the exact one part.
    int const origins[] = { -5, -4, 0, 100, 204, 205, 206, 1 << 24, INT_MIN, INT_MAX };
    for (int i = 0; i < 1 << 18; ++i) {
        int const originX = origins[NextBits(state) % std::size(origins)];
        int const originY = origins[NextBits(state) % std::size(origins)];
        // Now and then 0 or -0, the offset of a star born on an axis.
        float const tailX = i % 8 == 0 ? (i % 16 == 0 ? 0.0f : -0.0f) : FloatOfBits(NextBits(state));
        // Odd rounds scale the other offset down by 2^40 to get tiny values often. With origin -5
        // and offset -2^-55, a double sum rounds back to -5 and stays inside, while a 64-bit
        // significand keeps the difference and the star is past.
        float const tailY = i % 2 ? std::ldexp(tailX, -40) : FloatOfBits(NextBits(state));
        TStarRec const star = LiveStar(originX, originY, tailX, tailY, tailX, tailY);
        ASSERT_EQ(IsPastMargin(star, 200, 160), PastMarginInExtended(star, 200, 160))
            << originX << " + " << std::setprecision(9) << tailX << ", " << originY << " + " << tailY;
    }
}

TEST(FlightArithmetic, MarginTestOfAStepDecidesAsIsPastMargin)
{
    std::uint32_t state = 17;
    int const centres[] = { -5, 0, 100, 205, (1 << 24) - 1, 1 << 24, INT_MIN, INT_MAX };
    struct TSize {
        int Width;
        int Height;
    };
    // The sizes include an empty area, a negative width, whose limits are still -5 and -2, and a
    // height of INT_MAX, where adding the margin in int would overflow.
    TSize const sizes[] = { { 200, 160 }, { 0, 0 }, { -7, 3 }, { 1 << 24, 160 }, { 200, INT_MAX } };
    for (int i = 0; i < 1 << 18; ++i) {
        int const centreX = centres[NextBits(state) % std::size(centres)];
        int const centreY = centres[NextBits(state) % std::size(centres)];
        TSize const size = sizes[NextBits(state) % std::size(sizes)];
        // Now and then 0 or -0 on one axis or both, as for a star born on an axis.
        float const tailX = i % 8 == 0 ? (i % 16 == 0 ? 0.0f : -0.0f) : FloatOfBits(NextBits(state));
        // Every 24th round has 0 on both axes, which puts the tail exactly on the origin.
        float const tailY = i % 2 ? std::ldexp(tailX, -40) : i % 6 == 0 ? 0.0f : FloatOfBits(NextBits(state));
        // Mostly centred on the step's centre, as a moved star is; now and then elsewhere.
        int const originX = i % 7 == 0 ? centreX / 2 : centreX;
        // In every seventh round the star's origin differs from the centre given to the margin
        // test unless that centre is 0. The answer must then follow the star's own origin and not
        // the centre prepared for the step.
        TStarRec const star = LiveStar(originX, centreY, tailX, tailY, tailX, tailY);
        TMarginTest const margin(centreX, centreY, size.Width, size.Height);
        ASSERT_EQ(margin.IsPast(star), IsPastMargin(star, size.Width, size.Height))
            << originX << " + " << std::setprecision(9) << tailX << ", " << centreY << " + " << tailY << " in "
            << size.Width << " x " << size.Height;
        ASSERT_EQ(margin.IsPast(star), PastMarginInExtended(star, size.Width, size.Height))
            << originX << " + " << std::setprecision(9) << tailX << ", " << centreY << " + " << tailY << " in "
            << size.Width << " x " << size.Height;
    }
}

TEST(FlightArithmetic, DrawnStreakEndsAreTheRoundedEnds)
{
    std::uint32_t state = 19;
    int const origins[] = { -5, 0, 100, (1 << 24) - 1, 1 << 24, -(1 << 24), INT_MAX };
    TCanvas unbound; // no surface: the pen moves, nothing is drawn
    for (int i = 0; i < 1 << 17; ++i) {
        int const originX = origins[NextBits(state) % std::size(origins)];
        int const originY = origins[NextBits(state) % std::size(origins)];
        // Offsets of every size, and now and then one of a star's usual few pixels.
        float const tailX = i % 3 ? FloatOfBits(NextBits(state)) : 0.5f * static_cast<float>(NextBits(state) % 64);
        float const tailY = FloatOfBits(NextBits(state));
        float const headX = i % 5 ? FloatOfBits(NextBits(state)) : tailX * 1.5f;
        float const headY = i % 4 ? std::ldexp(tailY, 3) : FloatOfBits(NextBits(state));
        TStarRec const star = LiveStar(originX, originY, tailX, tailY, headX, headY);
        // A streak is drawn from tail to head, so the pen comes to rest on the rounded head. That
        // makes the rounding visible without any pixels, even for ends far outside any bitmap.
        DrawStreak(unbound, star, Streak);
        ASSERT_EQ(unbound.PenPos(), HeadPoint(star))
            << originX << ", " << originY << " + " << std::setprecision(9) << headX << ", " << headY;
        // The tail's rounding, seen at the end the pen stops on.
        TStarRec const tailAsHead = LiveStar(originX, originY, headX, headY, tailX, tailY);
        DrawStreak(unbound, tailAsHead, Streak);
        ASSERT_EQ(unbound.PenPos(), TailPoint(star))
            << originX << ", " << originY << " + " << std::setprecision(9) << tailX << ", " << tailY;
    }
}
