/*
 * Sleeps until a descriptor has input or a timeout in nanoseconds runs out. Sleep uses an epoll
 * instance that watches this one descriptor, and ppoll when there is none, either by choice of
 * constructor, because setting it up failed, or because the kernel lacks epoll_pwait2. The object
 * closes its epoll instance but not the watched descriptor.
 */
#include "platform/system/ConnectionWait.h"

#include "platform/core/HotPath.h"

#include <poll.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <utility>

namespace vork {

namespace {

VORK_HOT_PATH timespec TimeoutOf(std::uint64_t nanoseconds)
{
    timespec timeout {};
    // 1,500,000,000 ns becomes 1 s and 500,000,000 ns. The cap keeps the seconds within a 32-bit
    // time_t.
    timeout.tv_sec = static_cast<time_t>(std::min<std::uint64_t>(nanoseconds / 1'000'000'000U, INT_MAX));
    timeout.tv_nsec = static_cast<long>(nanoseconds % 1'000'000'000U);
    return timeout;
}

} // namespace

TConnectionWait::TConnectionWait(int descriptor)
    : FDescriptor(descriptor)
{
    FEpoll = epoll_create1(EPOLL_CLOEXEC);
    if (FEpoll < 0)
        return;
    epoll_event interest {};
    interest.events = EPOLLIN;
    interest.data.fd = descriptor;
    if (epoll_ctl(FEpoll, EPOLL_CTL_ADD, descriptor, &interest) != 0)
        CloseEpoll();
}

TConnectionWait::TConnectionWait(int descriptor, TPlainPoll)
    : FDescriptor(descriptor)
{
}

TConnectionWait::~TConnectionWait() { CloseEpoll(); }

TConnectionWait::TConnectionWait(TConnectionWait&& other) noexcept
    : FDescriptor(std::exchange(other.FDescriptor, -1))
    , FEpoll(std::exchange(other.FEpoll, -1))
{
}

TConnectionWait& TConnectionWait::operator=(TConnectionWait&& other) noexcept
{
    if (this != &other) {
        CloseEpoll();
        FDescriptor = std::exchange(other.FDescriptor, -1);
        FEpoll = std::exchange(other.FEpoll, -1);
    }
    return *this;
}

void TConnectionWait::CloseEpoll()
{
    if (FEpoll >= 0)
        close(FEpoll);
    FEpoll = -1;
}

VORK_HOT_PATH bool TConnectionWait::Sleep(std::uint64_t nanoseconds)
{
    timespec const timeout = TimeoutOf(nanoseconds);
    if (FEpoll >= 0) {
        epoll_event ready {};
        int const result = epoll_pwait2(FEpoll, &ready, 1, &timeout, nullptr);
        // Only a timeout gives 0 and so false. Errors such as an interrupting signal return true,
        // so true does not prove that input is waiting.
        if (result >= 0 || errno != ENOSYS)
            return result != 0;
        CloseEpoll(); // an older kernel: ppoll from now on
    }
    pollfd connection { FDescriptor, POLLIN, 0 };
    return ppoll(&connection, 1, &timeout, nullptr) != 0;
}

} // namespace vork
