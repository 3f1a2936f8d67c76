// Tests of the SDL loop's sleep in the X connection, on a socket pair standing in for the connection.
#include "platform/system/ConnectionWait.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>

using namespace vork;

namespace {

// Each test runs twice: with the epoll set, and with the ppoll that kernels before 5.11 get.
class ConnectionWaitTest : public testing::TestWithParam<bool> {
protected:
    ConnectionWaitTest() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, FEnds.data()), 0); }
    ~ConnectionWaitTest() override
    {
        close(FEnds[0]);
        close(FEnds[1]);
    }

    int Ours() const { return FEnds[0]; }
    TConnectionWait WaitOnOurs() const
    {
        return GetParam() ? TConnectionWait(Ours(), TConnectionWait::TPlainPoll {}) : TConnectionWait(Ours());
    }
    void ServerWrites() const { ASSERT_EQ(write(FEnds[1], "x", 1), 1); }

    std::array<int, 2> FEnds {};
};

using Clock = std::chrono::steady_clock;

} // namespace

TEST_P(ConnectionWaitTest, NothingArrivingSleepsTheWholeTimeAndSaysSo)
{
    TConnectionWait wait = WaitOnOurs();
    auto const start = Clock::now();
    EXPECT_FALSE(wait.Sleep(20'000'000));
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(20));
}

TEST_P(ConnectionWaitTest, SomethingToReadEndsTheSleepAndStaysToBeRead)
{
    TConnectionWait wait = WaitOnOurs();
    ServerWrites();
    EXPECT_TRUE(wait.Sleep(60'000'000'000U)) << "a minute: only the byte can end it";
    EXPECT_TRUE(wait.Sleep(60'000'000'000U)) << "sleeping reads nothing: the byte is still there";
    char byte = 0;
    EXPECT_EQ(read(Ours(), &byte, 1), 1);
    EXPECT_FALSE(wait.Sleep(1'000'000));
}

TEST_P(ConnectionWaitTest, AMovedWaitKeepsTheConnectionAndTheOldOneHasNone)
{
    TConnectionWait first = WaitOnOurs();
    TConnectionWait second(std::move(first));
    EXPECT_FALSE(first.HasConnection()); // NOLINT(bugprone-use-after-move): what a move leaves is the point
    ASSERT_TRUE(second.HasConnection());
    ServerWrites();
    EXPECT_TRUE(second.Sleep(60'000'000'000U));
    EXPECT_FALSE(TConnectionWait().HasConnection());
}

INSTANTIATE_TEST_SUITE_P(SdlLoop, ConnectionWaitTest, testing::Values(false, true),
    [](testing::TestParamInfo<bool> const& info) { return info.param ? "ppoll" : "epoll"; });
