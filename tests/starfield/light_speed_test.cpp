// Tests of TLightSpeed on a window's surface: construction, timer control, painting and the step.
#include "starfield/LightSpeed.h"

#include "platform/controls/WinControl.h"
#include "platform/core/Exception.h"
#include "platform/core/Random.h"
#include "platform/draw/Bitmap.h"
#include "platform/testing/PixelGrid.h"
#include "platform/timers/Timer.h"
#include "starfield/internal/StarFlight.h"
#include "tests/support/CaseName.h"
#include "tests/support/ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace vork;

using namespace LightSpeedDetail;

namespace {

constexpr TColor WindowColor = 0x00FF00; // the window around the starfield: must never be drawn on
constexpr TColor Background = 0x302010;  // the starfield's Color; no star can have it (Brightness >= 96)
constexpr int FieldLeft = 10;
constexpr int FieldTop = 10;

// The arguments run blue, green, red, from the high byte to the low one, as a TColor holds them.
// Rgb(108, 117, 126) is 0x6C757E. The result is signed to match StarColor, whose free mark has
// bits above the 24 of a colour.
std::int32_t Rgb(int blue, int green, int red) { return blue * 65536 + green * 256 + red; }

using TStarTable = std::array<TStarRec, TLightSpeed::SlotCount>;

// A 220 x 180 window in WindowColor holding a 200 x 160 starfield at (10, 10), painted once, so the
// starfield's rectangle starts in Background and a 10-pixel ring of WindowColor lies around it.
class StarfieldTest : public testing::Test {
protected:
    // Besides its place and Color the starfield keeps its defaults: 100 stars, brightness 96, both
    // options on and the centre at (100, 80), the middle of 200 x 160. The repaint comes last,
    // since a test that reads pixels needs the background to be there already.
    StarfieldTest()
    {
        Window.SetColor(WindowColor);
        Window.SetBounds(0, 0, FieldLeft * 2 + 200, FieldTop * 2 + 160);
        Field = new TLightSpeed(&Window);
        Field->SetParent(&Window);
        Field->SetBounds(FieldLeft, FieldTop, 200, 160);
        Field->SetColor(Background);
        Repaint();
    }

    void Repaint() { Window.Repaint(); }
    // Calls the timer's handler directly, so a test controls the number of steps exactly and the
    // starfield need not be active.
    void Step() { Field->TimerTick(Field); }
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
            Step();
    }

    // A pixel of the starfield, in its own coordinates.
    [[nodiscard]] TColor At(int x, int y) const { return ColorAt(Window.Surface(), FieldLeft + x, FieldTop + y); }
    // The starfield's pixels that are not Background, row by row.
    [[nodiscard]] std::vector<TPoint> Drawn() const
    {
        // The points come out top to bottom and left to right within a row. Tests compare the
        // vector with a literal list, so this order is part of the result.
        std::vector<TPoint> points;
        for (int y = 0; y < Field->Height(); ++y) {
            for (int x = 0; x < Field->Width(); ++x) {
                if (At(x, y) != Background)
                    points.push_back({ x, y });
            }
        }
        return points;
    }
    [[nodiscard]] bool WindowRingUntouched() const
    {
        return OutsideIsColor(Window.Surface(), Field->BoundsRect(), WindowColor);
    }
    // Returns copies, so a table taken before a step still holds the old records after it. Slots
    // count from 1 and the array from 0, hence the index of slot - 1.
    [[nodiscard]] TStarTable Table() const
    {
        TStarTable table;
        for (int slot = 1; slot <= TLightSpeed::SlotCount; ++slot)
            table[static_cast<std::size_t>(slot - 1)] = Field->Star(slot);
        return table;
    }
    // Looks through the whole table and not just up to StarsCount, because stars in higher slots
    // fly on after the count has been lowered.
    [[nodiscard]] int LiveCount() const
    {
        int live = 0;
        for (int slot = 1; slot <= TLightSpeed::SlotCount; ++slot)
            live += Field->Star(slot).IsFree() ? 0 : 1;
        return live;
    }
    // The starfield's timer, to look at and to disturb.
    [[nodiscard]] TTimer& Timer() { return const_cast<TTimer&>(Field->Timer()); }

    TWinControl Window { nullptr };
    TLightSpeed* Field { nullptr }; // owned by Window
};

// Records are compared word by word, bits and all: a step that stores the same value stores the
// same bits, and -0.0 or a NaN must not compare equal to something else.
using TStarWords = std::array<std::uint32_t, sizeof(TStarRec) / sizeof(std::uint32_t)>;

// The record is read as whole 32-bit words, so its size must stay a multiple of four; the division
// rounds down and would leave odd bytes at the end uncompared.
TStarWords WordsOf(TStarRec const& record)
{
    // memcpy rather than std::bit_cast: the web build's C++ library has no bit_cast yet.
    TStarWords words {};
    std::memcpy(words.data(), &record, sizeof words);
    return words;
}

bool SameBits(TStarRec const& a, TStarRec const& b) { return WordsOf(a) == WordsOf(b); }

bool SameTable(TStarTable const& a, TStarTable const& b) { return std::equal(a.begin(), a.end(), b.begin(), SameBits); }

} // namespace

// The centre values are half the default width and height. ParentColor is off from the start, so
// the black is the starfield's own colour.
TEST(StarfieldConstruction, DefaultsOfANewStarfield)
{
    TLightSpeed field(nullptr);
    EXPECT_EQ(field.StarsCount(), 100);
    EXPECT_EQ(field.Brightness(), 96);
    EXPECT_EQ(field.Speed(), lsNormal);
    EXPECT_EQ(field.Options(), (TLightSpeedOptions { loColored, loMultiplay }));
    EXPECT_EQ(field.Interval(), 50);
    EXPECT_FALSE(field.Active());
    EXPECT_EQ(field.Width(), 200);
    EXPECT_EQ(field.Height(), 160);
    EXPECT_EQ(field.Align(), alNone);
    EXPECT_EQ(field.Color(), clBlack);
    EXPECT_FALSE(field.ParentColor());
    EXPECT_EQ(field.CenterX(), 100);
    EXPECT_EQ(field.CenterY(), 80);
    EXPECT_FALSE(field.ControlStyle().Contains(csOpaque));
    for (int slot = 1; slot <= TLightSpeed::SlotCount; ++slot) {
        // All-one bytes throughout, not only the free mark.
        std::array<unsigned char, sizeof(TStarRec)> bytes;
        std::memcpy(bytes.data(), &field.Star(slot), sizeof(TStarRec));
        for (unsigned char byte : bytes)
            ASSERT_EQ(byte, 0xFF) << "slot " << slot;
    }
}

// The timer is enabled from the start, and it is silent only because its interval is 0. The
// starfield's own Interval already reads 50, and that value reaches the timer when Active is set.
TEST(StarfieldConstruction, OwnsASilentEnabledTimerBoundToTheStep)
{
    TLightSpeed field(nullptr);
    TTimer const& timer = field.Timer();
    EXPECT_EQ(timer.Owner(), &field);
    ASSERT_EQ(field.ComponentCount(), 1);
    EXPECT_EQ(field.Components()[0], &timer);
    EXPECT_EQ(timer.Interval(), 0u);
    EXPECT_TRUE(timer.Enabled());
    field.SetStarsCount(1);
    // The accessor gives a const timer, so the cast is needed to fire it by hand. The tick works
    // although the starfield is inactive, because the handler itself does not look at Active.
    const_cast<TTimer&>(timer).Tick();
    EXPECT_FALSE(field.Star(1).IsFree()) << "a tick of the timer runs one step";
}

// Slots are numbered from 1, so 0 is refused as well as 256. Slot 255 is valid even though a new
// starfield has a StarsCount of 100: the limit is the table's size, not the count.
TEST(StarfieldConstruction, SlotsOutsideOneTo255AreRefused)
{
    TLightSpeed field(nullptr);
    EXPECT_THROW((void)field.Star(0), Exception);
    EXPECT_THROW((void)field.Star(256), Exception);
    EXPECT_NO_THROW((void)field.Star(255));
}

// TimerInterval is what the timer itself must hold after Operations, and Interval is what the
// starfield reports. The two differ while it is inactive and when the interval is negative.
struct TTimerCase {
    char const* Name;
    std::function<void(TLightSpeed&)> Operations;
    unsigned TimerInterval;
    bool Active;
    int Interval;
};

void PrintTo(TTimerCase const& c, std::ostream* out) { *out << c.Name; }

class StarfieldTimerTest : public testing::TestWithParam<TTimerCase> { };

TEST_P(StarfieldTimerTest, TimerFollowsIntervalAndActive)
{
    auto const& c = GetParam();
    TLightSpeed field(nullptr);
    c.Operations(field);
    EXPECT_EQ(field.Timer().Interval(), c.TimerInterval);
    EXPECT_TRUE(field.Timer().Enabled());
    EXPECT_EQ(field.Active(), c.Active);
    EXPECT_EQ(field.Interval(), c.Interval);
}

// The timer's interval is the property's value while Active is on and the value is positive,
// otherwise 0. The property keeps what it was given: set to -20 while active, it reads -20 and
// stays active, but the timer gets 0.
INSTANTIATE_TEST_SUITE_P(Cases, StarfieldTimerTest,
    testing::Values(TTimerCase { "New", [](TLightSpeed&) {}, 0, false, 50 },
        TTimerCase { "IntervalWhileInactiveStartsNothing", [](TLightSpeed& f) { f.SetInterval(70); }, 0, false, 70 },
        TTimerCase { "ActiveHandsOverTheInterval", [](TLightSpeed& f) { f.SetActive(true); }, 50, true, 50 },
        TTimerCase { "KeptIntervalUsedWhenActivated",
            [](TLightSpeed& f) {
                // Setting the interval first leaves the timer at 0. The 70 is only remembered and
                // is handed over by the next line.
                f.SetInterval(70);
                f.SetActive(true);
            },
            70, true, 70 },
        TTimerCase { "IntervalWhileActiveAtOnce",
            [](TLightSpeed& f) {
                f.SetActive(true);
                f.SetInterval(30);
            },
            30, true, 30 },
        TTimerCase { "InactiveStops",
            [](TLightSpeed& f) {
                f.SetActive(true);
                f.SetActive(false);
            },
            0, false, 50 },
        TTimerCase { "ZeroIntervalStopsTicksButStaysActive",
            [](TLightSpeed& f) {
                f.SetActive(true);
                f.SetInterval(0);
            },
            0, true, 0 },
        TTimerCase { "NegativeIntervalGivesNoTicks",
            [](TLightSpeed& f) {
                f.SetActive(true);
                f.SetInterval(-20);
            },
            0, true, -20 },
        TTimerCase { "ReactivatedWithTheNewInterval",
            [](TLightSpeed& f) {
                f.SetActive(true);
                f.SetActive(false);
                f.SetInterval(90);
                f.SetActive(true);
            },
            90, true, 90 }),
    NameOfCase);

TEST(StarfieldTimer, UnchangedValuesDoNotTouchTheTimer)
{
    TLightSpeed field(nullptr);
    field.SetActive(true);
    auto& timer = const_cast<TTimer&>(field.Timer());
    // 999 is planted behind the starfield's back as a marker. A setter that passed on an unchanged
    // value would put 50 in its place, so the marker surviving shows that both setters return
    // early.
    timer.SetInterval(999);
    field.SetActive(true);
    EXPECT_EQ(timer.Interval(), 999u);
    field.SetInterval(50);
    EXPECT_EQ(timer.Interval(), 999u);
}

TEST_F(StarfieldTest, PaintFillsTheControlWithItsColourOnly)
{
    EXPECT_TRUE(Drawn().empty());
    EXPECT_TRUE(WindowRingUntouched());
    // The steps put streaks on the surface, so that the empty result after the repaint below means
    // something.
    Steps(5);
    ASSERT_FALSE(Drawn().empty());
    auto const stars = Table();
    Repaint();
    EXPECT_TRUE(Drawn().empty()) << "a repaint draws no star";
    EXPECT_TRUE(WindowRingUntouched());
    EXPECT_TRUE(SameTable(stars, Table())) << "a repaint moves no star";
}

// Follows one star through creation, movement, brightening and drawing. The script supplies the
// random results, and Ranges records the limit asked for at each draw, so both the order and the
// number of draws are fixed.
TEST_F(StarfieldTest, WorkedExampleThroughTheStep)
{
    Field->SetStarsCount(1);
    // Offsets (0, 7); channel draws 10, 20, 30; two pen draws that are not 0; brightening 2, 1, 0.
    TScriptedRandomSource random({ 20, 27, 10, 20, 30, 5, 5, 2, 1, 0 });
    Step();
    EXPECT_EQ(random.Ranges(), (std::vector<int> { 40, 40, 64, 64, 64, 20, 20, 3, 3, 3 }));
    EXPECT_EQ(Field->SpanX(), 40);
    EXPECT_EQ(Field->SpanY(), 40);
    EXPECT_EQ(Field->Scale(), 28);
    TStarRec const& star = Field->Star(1);
    // The y offset starts at 7 and 7 x 1.3428571 = 9.4, which is the tail after this step. The x
    // offset starts at 0 and stays 0 under multiplication, so it can be compared exactly.
    EXPECT_EQ(star.Factor, 1.3428571f);
    EXPECT_EQ(star.OriginX, 100);
    EXPECT_EQ(star.OriginY, 80);
    EXPECT_EQ(star.TailX, 0.0f);
    EXPECT_NEAR(star.TailY, 9.4, 0.00005);
    EXPECT_EQ(star.HeadX, 0.0f);
    EXPECT_NEAR(star.HeadY, 12.749, 0.0005);
    EXPECT_EQ(star.PenWidth, 1);
    // Each channel is the brightness plus its draw plus its brightening: 96 + 10 + 2 = 108 for
    // blue, 96 + 20 + 1 = 117 for green and 96 + 30 + 0 = 126 for red.
    EXPECT_EQ(star.StarColor, Rgb(108, 117, 126));
    // The streak from (100, 89) to (100, 93), the end point left out.
    EXPECT_EQ(Drawn(), (std::vector<TPoint> { { 100, 89 }, { 100, 90 }, { 100, 91 }, { 100, 92 } }));
    EXPECT_EQ(At(100, 89), static_cast<TColor>(Rgb(108, 117, 126)));
    EXPECT_TRUE(WindowRingUntouched());
    for (int slot = 2; slot <= TLightSpeed::SlotCount; ++slot)
        EXPECT_TRUE(Field->Star(slot).IsFree());
}

// Script holds the random results in the order the step takes them, and Ranges the limits it must
// ask for. A change to the order of draws in the step shows up here even when the colour stays the
// same.
struct TStepDrawCase {
    char const* Name;
    TLightSpeedOptions Options;
    std::vector<int> Script;
    std::vector<int> Ranges;
    std::int32_t Color;
};

void PrintTo(TStepDrawCase const& c, std::ostream* out) { *out << c.Name; }

// StarfieldTest is already a googletest fixture, so the parameter is added with
// WithParamInterface. TestWithParam would bring in a second Test base.
class StarfieldStepDrawsTest : public StarfieldTest, public testing::WithParamInterface<TStepDrawCase> { };

TEST_P(StarfieldStepDrawsTest, CreationThenBrighteningInOrder)
{
    auto const& c = GetParam();
    Field->SetStarsCount(1);
    Field->SetOptions(c.Options);
    TScriptedRandomSource random(c.Script);
    Step();
    EXPECT_EQ(random.Ranges(), c.Ranges);
    EXPECT_EQ(Field->Star(1).StarColor, c.Color);
}

// Without loColored one channel draw serves all three channels: 96 + 10 = 106. With it there are
// three draws, for blue, green and red in that order. loMultiplay adds one brightening draw for a
// grey star and three for a coloured one, after the pen draws and still in the step that created
// the star.
INSTANTIATE_TEST_SUITE_P(Cases, StarfieldStepDrawsTest,
    testing::Values(TStepDrawCase { "GreyPlain", {}, { 20, 27, 10, 5, 5 }, { 40, 40, 64, 20, 20 }, Rgb(106, 106, 106) },
        TStepDrawCase { "ColouredPlain", { loColored }, { 20, 27, 10, 20, 30, 5, 5 }, { 40, 40, 64, 64, 64, 20, 20 },
            Rgb(106, 116, 126) },
        TStepDrawCase {
            "GreyBrightened", { loMultiplay }, { 20, 27, 10, 5, 5, 2 }, { 40, 40, 64, 20, 20, 3 }, Rgb(108, 108, 108) },
        TStepDrawCase { "ColouredBrightened", { loColored, loMultiplay }, { 20, 27, 10, 20, 30, 5, 5, 2, 1, 0 },
            { 40, 40, 64, 64, 64, 20, 20, 3, 3, 3 }, Rgb(108, 117, 126) }),
    NameOfCase);

// With no options a new star takes five draws: two offsets, one channel and two for the pen.
// Fifteen values therefore serve exactly three stars. The offsets are the draws less 20, so (20,
// 27) is (0, 7), (27, 20) is (7, 0) and (20, 13) is (0, -7).
TEST_F(StarfieldTest, SlotsAreFilledInAscendingOrder)
{
    Field->SetStarsCount(3);
    Field->SetOptions({});
    // Slot 1 below the centre, slot 2 to its right, slot 3 above it.
    TScriptedRandomSource random({ 20, 27, 0, 5, 5, 27, 20, 0, 5, 5, 20, 13, 0, 5, 5 });
    Step();
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_GT(Field->Star(1).TailY, 0.0f);
    EXPECT_GT(Field->Star(2).TailX, 0.0f);
    EXPECT_LT(Field->Star(3).TailY, 0.0f);
    EXPECT_TRUE(Field->Star(4).IsFree());
}

// The centre is placed near or outside an edge and the star moves parallel to that edge, so one
// coordinate stays at the centre's value and alone decides whether the star is retired.
struct TRetireCase {
    char const* Name;
    int CenterX;
    int CenterY;
    std::vector<int> Offsets; // the two candidate draws
    bool Retired;
};

void PrintTo(TRetireCase const& c, std::ostream* out) { *out << c.Name; }

class StarfieldRetireTest : public StarfieldTest, public testing::WithParamInterface<TRetireCase> { };

TEST_P(StarfieldRetireTest, MarginIsStrict)
{
    auto const& c = GetParam();
    Field->SetStarsCount(1);
    Field->SetOptions({});
    Field->SetCenterX(c.CenterX);
    Field->SetCenterY(c.CenterY);
    std::vector<int> script = c.Offsets;
    // Completes one creation without options: the channel draw and two pen draws that are not 0.
    // The script has nothing for a second star.
    script.insert(script.end(), { 0, 5, 5 });
    TScriptedRandomSource random(script);
    Step();
    // A star is kept while its inner end is at most 5 pixels outside the control. On a 200 pixel
    // width, x = -5 and x = 205 stay while -6 and 206 are retired in the very step that created
    // them; on the 160 pixel height the lower limit is 165.
    EXPECT_EQ(Field->Star(1).IsFree(), c.Retired);
    EXPECT_TRUE(WindowRingUntouched());
}

// Offsets (0, 7) keep the inner end's x at CenterX exactly; (7, 0) keep its y at CenterY.
INSTANTIATE_TEST_SUITE_P(Cases, StarfieldRetireTest,
    testing::Values(TRetireCase { "LeftAtMinusFive", -5, 80, { 20, 27 }, false },
        TRetireCase { "LeftBeyond", -6, 80, { 20, 27 }, true },
        TRetireCase { "RightAtWidthPlusFive", 205, 80, { 20, 27 }, false },
        TRetireCase { "RightBeyond", 206, 80, { 20, 27 }, true },
        TRetireCase { "TopAtMinusFive", 100, -5, { 27, 20 }, false },
        TRetireCase { "TopBeyond", 100, -6, { 27, 20 }, true },
        TRetireCase { "BottomAtHeightPlusFive", 100, 165, { 27, 20 }, false },
        TRetireCase { "BottomBeyond", 100, 166, { 27, 20 }, true }),
    NameOfCase);

// A star created, moved past the margin and retired within one step leaves its slot free until the
// next step. Five recorded draws mean one creation; a refill in the same step would have asked for
// more.
TEST_F(StarfieldTest, RetiredSlotIsRefilledOnlyAtTheNextStep)
{
    Field->SetStarsCount(1);
    Field->SetOptions({});
    Field->SetCenterX(-6); // offsets (0, 7): the inner end stays at x = -6, past the margin
    std::vector<int> const creation { 20, 27, 0, 5, 5 };
    TScriptedRandomSource random(creation);
    Step();
    EXPECT_TRUE(Field->Star(1).IsFree());
    EXPECT_EQ(random.Ranges(), (std::vector<int> { 40, 40, 64, 20, 20 })) << "one creation, no refill in the same step";
    // Ranges add up over the steps, so they are cleared to see the second step alone. The script
    // was used up and needs the same five values again.
    random.ClearRanges();
    random.Append(creation);
    Step();
    EXPECT_EQ(random.Ranges(), (std::vector<int> { 40, 40, 64, 20, 20 })) << "created again at the next step";
    EXPECT_TRUE(Field->Star(1).IsFree());
}

// A count of 0 stops refilling but removes nothing at once: the live stars fly out by themselves.
TEST_F(StarfieldTest, StarsCountZeroEmptiesTheField)
{
    SetRandSeed(7);
    Steps(10);
    ASSERT_GT(LiveCount(), 0);
    Field->SetStarsCount(0);
    // The limit of 1000 steps keeps the test from hanging if a star never leaves; the check after
    // the loop then fails instead.
    for (int step = 0; step < 1000 && LiveCount() > 0; ++step) {
        auto const before = Table();
        Step();
        for (int slot = 1; slot <= TLightSpeed::SlotCount; ++slot) {
            auto const index = static_cast<std::size_t>(slot - 1);
            if (before[index].IsFree()) {
                ASSERT_TRUE(Field->Star(slot).IsFree()) << "slot " << slot << " was refilled";
            }
        }
    }
    EXPECT_EQ(LiveCount(), 0);
    EXPECT_TRUE(Drawn().empty()) << "every last streak lay outside the control";
    EXPECT_TRUE(WindowRingUntouched());
}

TEST_F(StarfieldTest, LoweredStarsCountLetsHigherSlotsRetireForGood)
{
    SetRandSeed(11);
    Steps(10);
    Field->SetStarsCount(10);
    // One element more than there are slots, so that the slot number is the index and element 0
    // goes unused.
    std::array<bool, TLightSpeed::SlotCount + 1> retired {};
    for (int step = 0; step < 400; ++step) {
        Step();
        for (int slot = 11; slot <= TLightSpeed::SlotCount; ++slot) {
            bool const free = Field->Star(slot).IsFree();
            // Fails when a slot that was free after an earlier step is live again. A slot may stay
            // live for many steps, but once free it must stay free.
            ASSERT_FALSE(retired[static_cast<std::size_t>(slot)] && !free) << "slot " << slot << " came back";
            retired[static_cast<std::size_t>(slot)] = free;
        }
    }
    for (int slot = 11; slot <= TLightSpeed::SlotCount; ++slot)
        EXPECT_TRUE(Field->Star(slot).IsFree()) << "slot " << slot;
    // Slots 1 to 10 are still within the count and are refilled, so the field must not die out
    // altogether.
    EXPECT_GT(LiveCount(), 0);
}

TEST_F(StarfieldTest, StarInTheLastSlotFliesOnAfterTheCountIsLowered)
{
    SetRandSeed(23);
    Field->SetStarsCount(255);
    // One step at a count of 255 fills the whole table, the last slot included.
    Step();
    ASSERT_FALSE(Field->Star(TLightSpeed::SlotCount).IsFree());
    Field->SetStarsCount(1);
    int moves = 0;
    while (!Field->Star(TLightSpeed::SlotCount).IsFree() && moves < 400) {
        // A copy is needed, since Star gives a reference to the record that the next step changes.
        // The step that retires the star also passes the comparison below, because freeing it
        // alters the record.
        TStarRec const before = Field->Star(TLightSpeed::SlotCount);
        Step();
        ASSERT_FALSE(SameBits(before, Field->Star(TLightSpeed::SlotCount))) << "frozen at step " << moves;
        ++moves;
    }
    EXPECT_TRUE(Field->Star(TLightSpeed::SlotCount).IsFree()) << "it leaves the control in the end";
    EXPECT_GT(moves, 1);
}

TEST_F(StarfieldTest, RaisedStarsCountFillsTheNewSlotsAtTheNextStep)
{
    SetRandSeed(13);
    Field->SetStarsCount(10);
    Steps(3);
    for (int slot = 11; slot <= TLightSpeed::SlotCount; ++slot)
        ASSERT_TRUE(Field->Star(slot).IsFree());
    // Raising the count creates nothing by itself. The table copied next still has these slots
    // free, and the one step after it must fill them.
    Field->SetStarsCount(255);
    auto const before = Table();
    Step();
    for (int slot = 11; slot <= TLightSpeed::SlotCount; ++slot) {
        // A star created this step may already have retired; either way it was created: its record changed.
        EXPECT_FALSE(SameBits(before[static_cast<std::size_t>(slot - 1)], Field->Star(slot))) << "slot " << slot;
    }
}

// Brightening is on by default, so this also shows that a channel already at 255 stays there over
// several steps and does not run over into its neighbour.
TEST_F(StarfieldTest, FullBrightnessGivesWhiteStars)
{
    SetRandSeed(17);
    Field->SetBrightness(255);
    for (int step = 0; step < 5; ++step) {
        Step();
        for (int slot = 1; slot <= TLightSpeed::SlotCount; ++slot) {
            if (!Field->Star(slot).IsFree()) {
                ASSERT_EQ(Field->Star(slot).StarColor, 0xFFFFFF) << "slot " << slot;
            }
        }
    }
}

TEST_F(StarfieldTest, BrightenedChannelsStopAt255)
{
    SetRandSeed(19);
    // Starting at 240 leaves only 15 before the limit, so stars reach it soon while they are still
    // flying.
    Field->SetBrightness(240);
    Field->SetSpeed(lsLight);
    Field->SetStarsCount(255);
    for (int step = 0; step < 60; ++step) {
        Step();
        for (int slot = 1; slot <= TLightSpeed::SlotCount; ++slot) {
            auto const color = Field->Star(slot).StarColor;
            // The free mark has bits above the colour and must be skipped. For a live star such
            // bits would mean that blue had passed 255: a blue of 256 gives 0x1000000.
            if (color != TStarRec::FreeColor) {
                ASSERT_EQ(color & ~0xFFFFFF, 0) << "slot " << slot << " colour " << std::hex << color;
            }
        }
    }
}

TEST_F(StarfieldTest, ClearingColoredTurnsLiveStarsGrey)
{
    SetRandSeed(23);
    Steps(3);
    auto const before = Table();
    // Only loColored is dropped. Brightening stays on, so the grey level may rise in the same
    // step.
    Field->SetOptions({ loMultiplay });
    Step();
    int checked = 0;
    for (int slot = 1; slot <= TLightSpeed::SlotCount; ++slot) {
        auto const& old = before[static_cast<std::size_t>(slot - 1)];
        auto const color = Field->Star(slot).StarColor;
        // Only a star that was live before the step and still is shows the change; slots freed or
        // filled by this step say nothing about an existing star.
        if (old.IsFree() || color == TStarRec::FreeColor)
            continue;
        int const blue = (color >> 16) & 0xFF;
        EXPECT_EQ(color, Rgb(blue, blue, blue)) << "slot " << slot;
        // The old blue is the lower limit for the new grey level, since brightening draws are 0 to
        // 2 and never darken a star.
        EXPECT_GE(blue, (old.StarColor >> 16) & 0xFF);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// The first streak must vanish around the old centre while the new one appears around the new
// centre. That works because a star's record keeps the origin it was drawn with, which changes
// only when the star is drawn again.
TEST_F(StarfieldTest, MovedCentreErasesTheOldStreakWhereItWas)
{
    Field->SetStarsCount(1);
    Field->SetOptions({});
    TScriptedRandomSource random({ 20, 27, 10, 5, 5 });
    Step();
    ASSERT_EQ(Drawn(), (std::vector<TPoint> { { 100, 89 }, { 100, 90 }, { 100, 91 }, { 100, 92 } }));
    Field->SetCenterX(50);
    Field->SetCenterY(40);
    // No draws are left in the script and none are needed: the star exists already and brightening
    // is off. The offsets grow by the star's factor, 9.4 x 1.3428571 = 12.62, so the streak runs
    // from 40 + 12.62, rounded to 53, up to but not including 57.
    Step();
    TStarRec const& star = Field->Star(1);
    EXPECT_EQ(star.OriginX, 50);
    EXPECT_EQ(star.OriginY, 40);
    // Offsets 12.62 and 17.12 around the new centre.
    EXPECT_EQ(Drawn(), (std::vector<TPoint> { { 50, 53 }, { 50, 54 }, { 50, 55 }, { 50, 56 } }));
}

TEST_F(StarfieldTest, HiddenStepMovesAndDrawsNothing)
{
    SetRandSeed(29);
    Steps(3);
    auto const stars = Table();
    // A copy of the whole surface, window and starfield, taken before the changes. Hiding and
    // resizing must leave it alone as well as the step.
    auto const pixels = Window.Surface().Pixels();
    Field->SetVisible(false);
    // A new size gives the step something to recompute. At 200 x 160 the span is 40 and the scale
    // 28, so reading 10 and 7 afterwards shows that this part runs even for a hidden starfield.
    Field->SetBounds(FieldLeft, FieldTop, 40, 40);
    TScriptedRandomSource random;
    Step();
    EXPECT_TRUE(random.Ranges().empty());
    EXPECT_TRUE(SameTable(stars, Table()));
    EXPECT_EQ(Window.Surface().Pixels(), pixels);
    EXPECT_EQ(Field->SpanX(), 10) << "the spawn square is still recomputed";
    EXPECT_EQ(Field->Scale(), 7);
}

// A concealed window (minimised, hidden) gives the starfield's canvas nowhere to draw: the stars fly
// on exactly as if drawn, taking the same random draws, and no pixel changes.
TEST(StarfieldConcealed, StepsFlyExactlyAsDrawnOnes)
{
    // A window is concealed by its form's window system; here directly.
    struct TConcealableWindow : TWinControl {
        using TWinControl::SetConcealed;
        using TWinControl::TWinControl;
    };
    // What is left of one flight: the final star table, the random seed after the last step, and
    // whether the surface still equals the copy taken before the first.
    struct TFlight {
        TStarTable Stars;
        std::uint32_t Seed;
        bool PixelsKept;
    };
    auto fly = [](bool concealed) {
        TConcealableWindow window(nullptr);
        window.SetBounds(0, 0, 220, 180);
        auto* field = new TLightSpeed(&window);
        field->SetParent(&window);
        field->SetBounds(FieldLeft, FieldTop, 200, 160);
        field->SetStarsCount(255);
        // Paints the background before the pixels are copied, so that a later difference can come
        // only from the steps.
        window.Repaint();
        auto const pixels = window.Surface().Pixels();
        window.SetConcealed(concealed);
        // Both flights start from the same seed, set after the setup, so that they can be compared
        // record by record.
        SetRandSeed(20261218);
        for (int step = 0; step < 60; ++step)
            field->TimerTick(field);
        // The seed is read as soon as the steps are done. Equal seeds at the end show that the
        // concealed flight took as many random draws as the drawn one, so it leaves the same
        // sequence for whatever draws next.
        TFlight flight { {}, RandSeed(), window.Surface().Pixels() == pixels };
        for (int slot = 1; slot <= TLightSpeed::SlotCount; ++slot)
            flight.Stars[static_cast<std::size_t>(slot - 1)] = field->Star(slot);
        return flight;
    };
    TFlight const drawn = fly(false);
    TFlight const concealed = fly(true);
    EXPECT_TRUE(SameTable(drawn.Stars, concealed.Stars));
    EXPECT_EQ(drawn.Seed, concealed.Seed);
    EXPECT_FALSE(drawn.PixelsKept) << "the drawn flight must show streaks, or the comparison says nothing";
    EXPECT_TRUE(concealed.PixelsKept);
    // Guards against two nearly empty tables comparing equal. More than 100 of the 255 slots must
    // hold a star at the end.
    EXPECT_GT(
        std::count_if(drawn.Stars.begin(), drawn.Stars.end(), [](TStarRec const& star) { return !star.IsFree(); }),
        100);
}

// Invisibility stops the stars only outside the designer. With csDesigning set, a hidden starfield
// creates and moves them as a visible one does.
TEST_F(StarfieldTest, HiddenStarfieldAnimatesWhileDesigned)
{
    Field->SetVisible(false);
    Field->SetComponentStateFlag(csDesigning, true);
    Field->SetStarsCount(1);
    Step();
    EXPECT_FALSE(Field->Star(1).IsFree());
}

// At 40 x 40 the offsets are draws below 10 less 5, from -5 to 4. The first pair, (4, 4), is
// refused and both offsets are drawn again, which accounts for the four ranges of 10. The accepted
// corner (-5, -5) then moves outwards along the diagonal, so both tail values pass -5 and stay
// equal.
TEST_F(StarfieldTest, SmallestSizeThatPlacesStars)
{
    Field->SetBounds(FieldLeft, FieldTop, 40, 40);
    Field->SetCenterX(20);
    Field->SetCenterY(20);
    Field->SetStarsCount(1);
    Field->SetOptions({});
    // (4, 4) is too close; (-5, -5) is the farthest corner.
    TScriptedRandomSource random({ 9, 9, 0, 0, 0, 5, 5 });
    Step();
    EXPECT_EQ(Field->SpanX(), 10);
    EXPECT_EQ(Field->Scale(), 7);
    EXPECT_EQ(random.Ranges(), (std::vector<int> { 10, 10, 10, 10, 64, 20, 20 }));
    TStarRec const& star = Field->Star(1);
    ASSERT_FALSE(star.IsFree());
    EXPECT_LT(star.TailX, -5.0f);
    EXPECT_EQ(star.TailX, star.TailY);
}

// Sizes with at least one side below 40. One short side is enough to stop creation, however long
// the other is, as 39 x 200 shows.
struct TTinyCase {
    int Width;
    int Height;
};

void PrintTo(TTinyCase const& c, std::ostream* out) { *out << c.Width << " x " << c.Height; }

class StarfieldTinyTest : public StarfieldTest, public testing::WithParamInterface<TTinyCase> { };

TEST_P(StarfieldTinyTest, FreeSlotsStayFreeWithoutDraws)
{
    Field->SetBounds(FieldLeft, FieldTop, GetParam().Width, GetParam().Height);
    // The centre follows the size, so the lack of stars comes from the small control and not from
    // a centre lying outside it.
    Field->SetCenterX(GetParam().Width / 2);
    Field->SetCenterY(GetParam().Height / 2);
    Field->SetStarsCount(255);
    // Shrinking the starfield uncovers part of the window, so the surface is painted again before
    // the pixels are copied.
    Repaint();
    auto const pixels = Window.Surface().Pixels();
    // The script is empty and the recorded ranges must stay empty too, though 255 slots are
    // waiting to be filled: a size that is too small is noticed before the first draw.
    TScriptedRandomSource random;
    Steps(3);
    EXPECT_TRUE(random.Ranges().empty());
    EXPECT_EQ(LiveCount(), 0);
    EXPECT_EQ(Window.Surface().Pixels(), pixels);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StarfieldTinyTest,
    testing::Values(
        TTinyCase { 39, 40 }, TTinyCase { 40, 39 }, TTinyCase { 39, 200 }, TTinyCase { 20, 20 }, TTinyCase { 0, 0 }),
    PrintedCase);

TEST_F(StarfieldTest, LiveStarsFlyOnWhenTheControlShrinksBelowTheSpawnSize)
{
    SetRandSeed(31);
    // Without brightening a live star needs no random draws, so an empty list of ranges below
    // proves that no slot was filled.
    Field->SetOptions({});
    Steps(2);
    auto const before = Table();
    ASSERT_GT(LiveCount(), 0);
    Field->SetBounds(FieldLeft, FieldTop, 30, 30);
    TScriptedRandomSource random;
    Step();
    EXPECT_TRUE(random.Ranges().empty());
    for (int slot = 1; slot <= TLightSpeed::SlotCount; ++slot) {
        auto const& old = before[static_cast<std::size_t>(slot - 1)];
        if (old.IsFree()) {
            EXPECT_TRUE(Field->Star(slot).IsFree()) << "slot " << slot;
        } else {
            // A star that leaves the small control in this step is freed, which also changes its
            // record, so both flying on and retiring count as movement. Only a frozen star fails.
            EXPECT_FALSE(SameBits(old, Field->Star(slot))) << "slot " << slot << " did not move";
        }
    }
}

// Seed makes a run repeatable. MoveCentre shifts the centre during the run, so old streaks have to
// be erased around an origin that is no longer the current one.
struct TErasingCase {
    char const* Name;
    TLightSpeedOptions Options;
    TLightSpeedSpeed Speed;
    Byte StarsCount;
    bool MoveCentre;
    std::uint32_t Seed;
};

void PrintTo(TErasingCase const& c, std::ostream* out) { *out << c.Name; }

class StarfieldErasingTest : public StarfieldTest, public testing::WithParamInterface<TErasingCase> { };

// After every step, a pixel of the control that lies on no live star's current streak is Color:
// nothing of an old streak is left behind. The live streaks are drawn on a scratch mask with the
// same canvas calls to know which pixels they may cover.
TEST_P(StarfieldErasingTest, OnlyLiveStreaksRemain)
{
    auto const& c = GetParam();
    SetRandSeed(c.Seed);
    Field->SetOptions(c.Options);
    Field->SetSpeed(c.Speed);
    Field->SetStarsCount(c.StarsCount);
    TBitmap mask;
    int retirements = 0;
    for (int step = 1; step <= 300; ++step) {
        // Every 60 steps the centre jumps to another place inside the control. Step 60 gives 40 +
        // 420 % 120 = 100 and 30 + 180 % 100 = 110, and step 120 gives (40, 90).
        if (c.MoveCentre && step % 60 == 0) {
            Field->SetCenterX(40 + (step * 7) % 120);
            Field->SetCenterY(30 + (step * 3) % 100);
        }
        // A repaint halfway wipes the streaks while the stars live on. The following steps then
        // erase streaks that are no longer on the surface, which must leave no mark either.
        if (step == 150)
            Repaint();
        auto const before = Table();
        Step();
        // The mask is cleared for every step, so it holds only the current streaks. It has the
        // size of the starfield and uses its coordinates, which lets one x and y serve both the
        // mask and At.
        mask.SetSize(200, 160);
        mask.Canvas().Brush().SetColor(clBlack);
        mask.Canvas().FillRect({ 0, 0, 200, 160 });
        for (int slot = 1; slot <= TLightSpeed::SlotCount; ++slot) {
            TStarRec const& star = Field->Star(slot);
            if (!star.IsFree())
                DrawStreak(mask.Canvas(), star, clWhite);
            else if (!before[static_cast<std::size_t>(slot - 1)].IsFree())
                ++retirements;
        }
        for (int y = 0; y < 160; ++y) {
            for (int x = 0; x < 200; ++x) {
                // The check goes one way: off the mask a pixel must be Background, while the
                // colour of a pixel under a live streak is not examined.
                if (mask.PixelColor(x, y) == clBlack) {
                    ASSERT_EQ(At(x, y), Background) << "step " << step << " pixel (" << x << ", " << y << ")";
                }
            }
        }
        ASSERT_TRUE(WindowRingUntouched()) << "step " << step;
    }
    EXPECT_GT(retirements, 100) << "the run must retire and refill stars to mean anything";
}

// The runs vary the options, the speed, the number of stars and the moving centre together. The
// second fills the whole table, and the third runs without random brightening.
INSTANTIATE_TEST_SUITE_P(Runs, StarfieldErasingTest,
    testing::Values(TErasingCase { "Default", { loColored, loMultiplay }, lsNormal, 100, false, 1 },
        TErasingCase { "FullTableFastMovingCentre", { loColored, loMultiplay }, lsLight, 255, true, 2 },
        TErasingCase { "PlainSlowMovingCentre", {}, lsSlower, 200, true, 3 }),
    NameOfCase);
