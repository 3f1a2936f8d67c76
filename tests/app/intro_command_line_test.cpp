// The intro's answers to the command line, from the real program: each on the stream a person reads
// it from, whole, with its status, and no window opened (no display is given to it).

#include "tests/support/CaseName.h"
#include "tests/support/ChildProcess.h"

#include "platform/core/StandardOptions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

using namespace vork;

using namespace std::chrono_literals;

namespace {

// One command line and all that must come back from it. Both streams are compared whole, so an
// empty Output or Errors demands silence on that stream.
struct TAnswer {
    char const* Name;
    std::vector<std::string> Arguments;
    int Status;
    std::string Output;
    std::string Errors;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in TAnswer's namespace;
// without it a failure would dump the struct's raw bytes.
void PrintTo(TAnswer const& answer, std::ostream* out) { *out << answer.Name; }

struct IntroCommandLine : testing::TestWithParam<TAnswer> { };

} // namespace

TEST_P(IntroCommandLine, AnswersOnItsStreamWithItsStatus)
{
    TAnswer const& answer = GetParam();
    TChildProcess::TOptions options;
    // The value holds no display number, so a run that went on to open an X window could not reach
    // one.
    options.Environment = { { "DISPLAY", ":vork-no-display" } };
    options.CaptureOutput = true;
    options.CaptureErrors = true;
    TChildProcess intro(VORK_INTRO_PATH, answer.Arguments, options);
    std::string const output = intro.ReadOutput(10s);
    // A wait that times out gives an empty result, which equals no status, not even 0, so a hung
    // program fails here.
    EXPECT_EQ(intro.WaitForExit(10s), answer.Status);
    EXPECT_EQ(output, answer.Output);
    EXPECT_EQ(intro.Errors(), answer.Errors);
}

// Status 2 marks a usage error, yet "--bogus -h" expects 0 although the bad option comes first.
// With "QZ QZ" the first is accepted and the second refused.
INSTANTIATE_TEST_SUITE_P(Everything, IntroCommandLine,
    testing::Values(TAnswer { "Version", { "--version" }, 0, "vork-intro " + std::string(VorkVersion()) + "\n", "" },
        TAnswer { "HelpWinsOverAnUnknownOption", { "--bogus", "-h" }, 0,
            "usage: vork-intro [QZ]\n"
            "The VoRk intro: the group's name, the three frames, the sentence and the greetings, until\n"
            "Exit, Alt+X, the close box or Alt+F4 closes it.\n"
            "  QZ         first the banner component's notice box\n"
            "  --help     this text\n"
            "  --version  the program's version\n",
            "" },
        TAnswer {
            "UnknownOption", { "--bogus" }, 2, "", "vork-intro: unknown option '--bogus' (--help shows the usage)\n" },
        TAnswer { "UnexpectedArgument", { "QZ", "QZ" }, 2, "",
            "vork-intro: unexpected argument 'QZ' (--help shows the usage)\n" }),
    NameOfCase);
