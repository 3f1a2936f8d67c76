// Each hostile layout comes to what it must: a refusal in one line naming the file (and the place
// in it), or a window that reads and runs. What they cost is measured in bench/bench_hostile.cpp.

#include "tests/hostile/HostileLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace vork;

namespace {

class HostileLayout : public testing::TestWithParam<THostileLayout> {
protected:
    std::filesystem::path const Folder = std::filesystem::path(testing::TempDir())
        / ("hostile-" + GetParam().Name + "-" + std::to_string(getpid()));
    void SetUp() override { std::filesystem::create_directories(Folder); }
    void TearDown() override { std::filesystem::remove_all(Folder); }
};

TEST_P(HostileLayout, IsRefusedInOneLineOrRuns)
{
    THostileOutcome const outcome = OpenHostileLayout(GetParam(), Folder);
    if (GetParam().Refusal.empty()) {
        EXPECT_TRUE(outcome.Ran) << outcome.Message;
        EXPECT_EQ(outcome.Message, "");
        return;
    }
    EXPECT_FALSE(outcome.Ran);
    EXPECT_EQ(std::count(outcome.Message.begin(), outcome.Message.end(), '\n'), 0) << outcome.Message;
    std::string begins = GetParam().Refusal;
    if (begins.starts_with("PATH"))
        begins.replace(0, 4, GetParam().Make(Folder).string());
    EXPECT_TRUE(outcome.Message.starts_with(begins)) << outcome.Message;
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostileLayout, testing::ValuesIn(HostileLayouts()), [](auto const& info) { return info.param.Name; });

} // namespace
