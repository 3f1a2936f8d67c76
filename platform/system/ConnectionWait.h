#pragma once

#include "platform/core/Export.h"

#include <cstdint>

namespace VORK_API vork {

// Sleeps in a connection's descriptor until it has something to read or a time has come, to the
// nanosecond: the idle wait of the X11 and the Wayland backends. The descriptor is registered once
// with an epoll set, so a sleep is one system call with nothing to set up; where the kernel lacks
// epoll_pwait2 (before Linux 5.11) it is a ppoll.
class TConnectionWait {
public:
    // Asks for the wait older kernels get, a ppoll per sleep, on any kernel: how tests reach it.
    struct TPlainPoll { };

    TConnectionWait() = default;
    explicit TConnectionWait(int descriptor);
    TConnectionWait(int descriptor, TPlainPoll);
    ~TConnectionWait();
    TConnectionWait(TConnectionWait&& other) noexcept;
    TConnectionWait& operator=(TConnectionWait&& other) noexcept;
    TConnectionWait(TConnectionWait const&) = delete;
    TConnectionWait& operator=(TConnectionWait const&) = delete;

    [[nodiscard]] bool HasConnection() const { return FDescriptor >= 0; }
    // False when the whole wait passed with nothing to read; true when something arrived, or a signal
    // cut the wait short (the caller looks, finds nothing, and waits again).
    bool Sleep(std::uint64_t nanoseconds);

private:
    void CloseEpoll();

    int FDescriptor { -1 };
    int FEpoll { -1 }; // -1: ppoll
};

} // namespace vork
