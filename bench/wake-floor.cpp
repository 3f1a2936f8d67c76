// The floor of waking on time: a process that does nothing but sleep to a due time every 50 ms (the
// starfield's interval), to the nanosecond, as the intro's loop does. What it costs and how late the
// machine wakes it are what no loop can do better on the same machine at the same moment.
//
//   wake-floor [seconds] [period-ms]     runs for that long (default, or 0: until sent SIGTERM),
//                                        waking every period-ms milliseconds (default 50; the
//                                        banners' timers are measured beside a 100 ms one)
//
// Writes "tick wake-floor <period-ms> <ns>" (CLOCK_MONOTONIC) to stderr for each wake-up when it ends.

#include <poll.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

volatile std::sig_atomic_t StopRequested = 0;

void OnSignal(int) { StopRequested = 1; }

std::uint64_t NowNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000000000ULL + static_cast<std::uint64_t>(now.tv_nsec);
}

} // namespace

int main(int argc, char** argv)
{
    double const seconds = argc > 1 ? std::atof(argv[1]) : 0.0;
    int const periodMs = argc > 2 && std::atoi(argv[2]) > 0 ? std::atoi(argv[2]) : 50;
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);
    std::uint64_t const Period = static_cast<std::uint64_t>(periodMs) * 1000000ULL;
    std::uint64_t const start = NowNanoseconds();
    std::uint64_t const end = seconds > 0 ? start + static_cast<std::uint64_t>(seconds * 1e9) : UINT64_MAX;
    std::vector<std::uint64_t> wakes;
    wakes.reserve(1 << 16);
    std::uint64_t due = start;
    while (!StopRequested) {
        due += Period;
        std::uint64_t now = NowNanoseconds();
        // After a stall, one wake-up and the schedule from now, as the timers do.
        if (due <= now)
            due = now + Period;
        if (due >= end)
            break;
        std::uint64_t const wait = due - now;
        timespec timeout { static_cast<time_t>(wait / 1000000000ULL), static_cast<long>(wait % 1000000000ULL) };
        ppoll(nullptr, 0, &timeout, nullptr);
        if (!StopRequested)
            wakes.push_back(NowNanoseconds());
    }
    for (std::uint64_t stamp : wakes)
        std::fprintf(stderr, "tick wake-floor %d %llu\n", periodMs, static_cast<unsigned long long>(stamp));
    return 0;
}
