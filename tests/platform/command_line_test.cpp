/*
 * Checks that SetCommandLine replaces what ParamCount and ParamStr report, with the program at
 * index 0 and an empty string for any index tried out of range.
 */
#include "platform/core/CommandLine.h"

#include <gtest/gtest.h>

using namespace vork;

TEST(CommandLine, CountsArgumentsAfterTheProgram)
{
    char const* argv[] = { "/usr/bin/vork-intro", "QZ", "second" };
    SetCommandLine(3, argv);
    EXPECT_EQ(ParamCount(), 2);
    EXPECT_EQ(ParamStr(0), "/usr/bin/vork-intro");
    EXPECT_EQ(ParamStr(1), "QZ");
    EXPECT_EQ(ParamStr(2), "second");
    EXPECT_EQ(ParamStr(3), "");
    EXPECT_EQ(ParamStr(-1), "");
}

TEST(CommandLine, NoArguments)
{
    // With a count of zero argv may be null.
    SetCommandLine(0, nullptr);
    EXPECT_EQ(ParamCount(), 0);
    EXPECT_EQ(ParamStr(0), "");
    char const* argv[] = { "prog" };
    SetCommandLine(1, argv);
    EXPECT_EQ(ParamCount(), 0);
    EXPECT_EQ(ParamStr(1), "");
}
