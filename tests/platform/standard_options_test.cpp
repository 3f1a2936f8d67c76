/*
 * Checks how a program's arguments are answered before the program looks at them itself: help and
 * version go to the output stream with status 0, an unknown option to the error stream with status
 * 2, and anything else gives no status. The cases are rows of one table, and a single test body
 * runs each row with fresh streams.
 */
#include "platform/core/StandardOptions.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace vork;

namespace {

struct TAnswerCase {
    std::string Name;
    std::vector<std::string_view> Arguments;
    // Without a value the program is to go on with its own work; a value is the status to end
    // with.
    std::optional<int> Status;
    std::string Out;
    std::string Err;
};

TProgramUsage const Viewer {
    .Name = "vork-viewer", .Usage = "usage: vork-viewer [--watch] FILE\n", .OwnOptions = { "--watch" }
};

// Defined above the suite that reads it, as objects in one source file are initialized in the
// order they are defined.
std::vector<TAnswerCase> const AnswerCases {
    { "HelpPrintsTheUsage", { "--help" }, 0, "usage: vork-viewer [--watch] FILE\n", "" },
    { "ShortHelpToo", { "-h" }, 0, "usage: vork-viewer [--watch] FILE\n", "" },
    { "HelpWinsOverAnUnknownOption", { "--bogus", "--help" }, 0, "usage: vork-viewer [--watch] FILE\n", "" },
    { "VersionIsTheNameAndTheRelease", { "file", "--version" }, 0, "vork-viewer " VORK_PROJECT_VERSION "\n", "" },
    { "AnUnknownOptionIsOneLineAndStatusTwo", { "file", "--bogus" }, 2, "",
        "vork-viewer: unknown option '--bogus' (--help shows the usage)\n" },
    { "AShortUnknownOptionToo", { "-x" }, 2, "", "vork-viewer: unknown option '-x' (--help shows the usage)\n" },
    { "TheProgramsOwnOptionIsLeftToIt", { "--watch", "file" }, std::nullopt, "", "" },
    { "WordsAndALoneDashAreTheProgramsOwn", { "QZ", "-" }, std::nullopt, "", "" },
    { "NoArgumentsGoOnToo", {}, std::nullopt, "", "" },
};

class StandardOptions : public ::testing::TestWithParam<TAnswerCase> { };

} // namespace

TEST_P(StandardOptions, Answers)
{
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(AnswerStandardOptions(Viewer, GetParam().Arguments, out, err), GetParam().Status);
    EXPECT_EQ(out.str(), GetParam().Out);
    EXPECT_EQ(err.str(), GetParam().Err);
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandardOptions, ::testing::ValuesIn(AnswerCases), [](auto const& info) { return info.param.Name; });
