/*
 * Feeds whole command lines to ParseCaptureOptions and checks either the resulting fields or the
 * message of the Exception it throws. Words splits a line at white space, without any quoting, and
 * Parse passes the pieces on, so a value in these tests cannot contain a space. Accepted times are
 * compared in milliseconds whatever unit they were written in. Refused lines are checked by a
 * telling part of their message.
 */
#include "app/capture/CaptureOptions.h"
#include "platform/core/Exception.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace vork;

namespace {

// The returned views point into storage, which the caller must keep alive and unchanged while
// using them. They are made after the last push_back, since growing the vector moves the strings.
std::vector<std::string_view> Words(std::string const& line, std::vector<std::string>& storage)
{
    std::istringstream in(line);
    storage.clear();
    for (std::string word; in >> word;)
        storage.push_back(word);
    return { storage.begin(), storage.end() };
}

// The words are gone when this returns, so the options must hold their own copies of paths and
// names.
TCaptureOptions Parse(std::string const& line)
{
    std::vector<std::string> storage;
    return ParseCaptureOptions(Words(line, storage));
}

TEST(CaptureOptions, DefaultsAreASixSecondGifAtScaleOneWithTheFixedSeed)
{
    TCaptureOptions const options = Parse("-o intro.gif");
    EXPECT_EQ(options.Output, "intro.gif");
    EXPECT_EQ(options.SpanMs, 6000u);
    // Unset is not the same as zero: --at 0ms is accepted and gives a time of 0.
    EXPECT_FALSE(options.AtMs);
    EXPECT_FALSE(options.NoticeMs);
    EXPECT_EQ(options.Scale, 1);
    EXPECT_EQ(options.Seed, 1997u);
    EXPECT_TRUE(options.LayoutPath.empty());
}

TEST(CaptureOptions, ReadsEveryOption)
{
    TCaptureOptions const options = Parse(
        "--seconds 2.5 --notice 1.5s --scale 3 --seed 42 --layout my.layout --output x.GIF");
    // The extension is accepted in capitals as well.
    EXPECT_EQ(options.Output, "x.GIF");
    EXPECT_EQ(options.SpanMs, 2500u);
    EXPECT_EQ(options.NoticeMs, 1500u);
    EXPECT_EQ(options.Scale, 3);
    EXPECT_EQ(options.Seed, 42u);
    EXPECT_EQ(options.LayoutPath, "my.layout");
}

struct TTimeCase {
    char const* Name;
    char const* Text;
    std::uint64_t Ms;
};

void PrintTo(TTimeCase const& c, std::ostream* out) { *out << c.Name; }

class CaptureTimes : public testing::TestWithParam<TTimeCase> { };

// One syntax for every option that takes a time: --at, --seconds and --notice read it alike.
TEST_P(CaptureTimes, EveryTimeOptionReadsTheTimeInItsUnit)
{
    std::string const time = GetParam().Text;
    // A still needs a .png output and an animation a .gif, hence the different file names.
    EXPECT_EQ(Parse("--at " + time + " -o still.png").AtMs, GetParam().Ms);
    EXPECT_EQ(Parse("--notice " + time + " -o intro.gif").NoticeMs, GetParam().Ms);
    // A span must be at least 0.01 s, that is 10 ms, so the zero case is tried with the other two
    // options alone.
    if (GetParam().Ms >= 10) {
        EXPECT_EQ(Parse("--seconds " + time + " -o intro.gif").SpanMs, GetParam().Ms);
    }
}

// A bare number counts as seconds, so 0.25 gives 250. Ten minutes, 600000 ms, is the largest time
// accepted.
INSTANTIATE_TEST_SUITE_P(Units, CaptureTimes,
    testing::Values(TTimeCase { "Milliseconds", "1500ms", 1500 }, TTimeCase { "Seconds", "2s", 2000 },
        TTimeCase { "FractionOfASecond", "1.5s", 1500 }, TTimeCase { "Zero", "0ms", 0 },
        TTimeCase { "ABareNumberIsSeconds", "5", 5000 }, TTimeCase { "ABareFraction", "0.25", 250 },
        TTimeCase { "Minutes", "2min", 120000 }, TTimeCase { "TenMinutesExactly", "10min", 600000 }),
    NameOfCase);

struct TBadCase {
    char const* Name;
    char const* Line;
    // A part of the expected message, not all of it; it may begin with the option at fault.
    char const* Says;
};

void PrintTo(TBadCase const& c, std::ostream* out) { *out << c.Name; }

class BadCaptureOptions : public testing::TestWithParam<TBadCase> { };

TEST_P(BadCaptureOptions, AreRefusedInOneLineNamingTheFault)
{
    try {
        (void)Parse(GetParam().Line);
        // Reached if Parse throws nothing, so a line accepted by mistake fails the test and is
        // shown.
        FAIL() << "accepted: " << GetParam().Line;
    } catch (Exception const& error) {
        std::string const message = error.what();
        EXPECT_NE(message.find(GetParam().Says), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

// Several rows sit right at a limit: 0.005 s is 5 ms and under the 10 ms minimum, 601 s is one
// second over ten minutes, and scales 0 and 9 lie on either side of 1 to 8. --seconds and --at are
// refused together in both orders, and a repeated -o is reported under its long name.
INSTANTIATE_TEST_SUITE_P(Cases, BadCaptureOptions,
    testing::Values(TBadCase { "UnknownOption", "--fps 30 -o a.gif", "unknown option '--fps'" },
        TBadCase { "NegativeStill", "--at -1500ms -o a.png", "--at: negative time -1500ms" },
        TBadCase { "NegativeSpan", "--seconds -2 -o a.gif", "--seconds: negative time -2" },
        TBadCase { "NegativeNotice", "--notice -1s -o a.gif", "--notice: negative time" },
        TBadCase { "EmptySpan", "--seconds 0 -o a.gif", "at least 0.01 s" },
        TBadCase { "SpanUnderAHundredth", "--seconds 0.005 -o a.gif", "at least 0.01 s" },
        TBadCase { "SpanOverTenMinutes", "--seconds 601 -o a.gif", "longer than 10 minutes" },
        TBadCase { "UnknownUnitNamesItAndTheUnitsTaken", "--at 1h -o a.png",
            "unknown unit 'h' in '1h'; a time is seconds, or a number and its unit ms, s or min" },
        TBadCase { "MinutesOverTheLimit", "--at 20min -o a.png", "--at: 20min is longer than 10 minutes" },
        TBadCase { "NotANumber", "--seconds six -o a.gif", "--seconds: not a time: 'six'" },
        TBadCase { "AUnitWithoutANumber", "--notice ms -o a.gif", "--notice: not a time: 'ms'; a time is seconds" },
        TBadCase { "TwoPoints", "--at 1.5.2s -o a.png", "--at: not a time: '1.5.2s'" },
        TBadCase { "SpanWithAStill", "--seconds 3 --at 1s -o a.png", "--seconds and --at do not go together" },
        TBadCase { "StillWithASpan", "--at 1s --seconds 3 -o a.png", "--seconds and --at do not go together" },
        TBadCase { "AnOptionGivenTwice", "--at 1s --at 2s -o a.png", "--at: given twice" },
        TBadCase { "TheOutputGivenTwiceUnderBothNames", "-o a.gif --output b.gif", "--output: given twice" },
        TBadCase { "MissingValue", "-o a.gif --seconds", "--seconds: needs a value" },
        TBadCase { "ScaleZero", "--scale 0 -o a.gif", "outside 1 to 8" },
        TBadCase { "ScaleNine", "--scale 9 -o a.gif", "outside 1 to 8" },
        TBadCase { "NegativeSeed", "--seed -1 -o a.gif", "--seed" },
        TBadCase { "NoOutput", "--seconds 6", "no output file" },
        TBadCase { "StillAsGif", "--at 1s -o a.gif", "written as a .png" },
        TBadCase { "AnimationAsPng", "-o a.png", "written as a .gif" },
        TBadCase { "NoExtension", "-o intro", "written as a .gif" }),
    NameOfCase);

// Help is exempt from the rule that refuses a line without an output file, such as --seconds 6
// alone.
TEST(CaptureOptions, HelpNeedsNoOutput) { EXPECT_TRUE(Parse("--help").Help); }

TEST(CaptureOptions, VersionNeedsNoOutput) { EXPECT_TRUE(Parse("--version").Version); }

} // namespace
