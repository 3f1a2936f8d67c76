// The floor of waking on time: a process that does nothing but sleep to a due time every 50 ms (the
// starfield's interval), to the nanosecond, as the intro's loop does. What it costs and how late the
// machine wakes it are what no loop can do better on the same machine at the same moment.
//
//   wake-floor [seconds] [period-ms] [origin-ns]
//                                        runs for that long (default, or 0: until sent SIGTERM),
//                                        waking every period-ms milliseconds (default 50; the
//                                        banners' timers are measured beside a 100 ms one), from
//                                        its own start, or on another program's due times when
//                                        given one of them (origin-ns, CLOCK_MONOTONIC)
//
// On another program's due times and on its core, one timer interrupt wakes both, so this process
// meets the very lateness the other one meets. It may then have to wait while the other one runs
// first: that wait is the other program's, not the machine's, so each stamp is taken back by the
// time this process waited to run (its run delay in /proc/self/schedstat), to the moment it was
// woken.
//
// Writes "tick wake-floor <period-ms> <ns>" (CLOCK_MONOTONIC) to stderr for each wake-up when it ends.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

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

// The nanoseconds this process has spent runnable but waiting for a CPU, or 0 where the kernel does
// not say (then no stamp is taken back).
class TRunDelay {
public:
    TRunDelay()
        : FFile(open("/proc/self/schedstat", O_RDONLY | O_CLOEXEC))
    {
    }
    ~TRunDelay()
    {
        if (FFile >= 0)
            close(FFile);
    }
    TRunDelay(TRunDelay const&) = delete;
    TRunDelay& operator=(TRunDelay const&) = delete;

    // "<on-cpu ns> <run-delay ns> <slices>"
    std::uint64_t Nanoseconds() const
    {
        char text[96];
        ssize_t const length = FFile >= 0 ? pread(FFile, text, sizeof text - 1, 0) : -1;
        if (length <= 0)
            return 0;
        text[length] = '\0';
        char* rest = nullptr;
        std::strtoull(text, &rest, 10);
        return std::strtoull(rest, nullptr, 10);
    }

private:
    int FFile;
};

// The due time just before `start` on the grid through `origin`, so that the first wake-up is the
// grid's next one after `start`.
std::uint64_t DueBefore(std::uint64_t start, std::uint64_t origin, std::uint64_t period)
{
    return origin <= start ? start - (start - origin) % period : origin - period;
}

} // namespace

int main(int argc, char** argv)
{
    double const seconds = argc > 1 ? std::atof(argv[1]) : 0.0;
    int const periodMs = argc > 2 && std::atoi(argv[2]) > 0 ? std::atoi(argv[2]) : 50;
    bool const onOthersDueTimes = argc > 3;
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);
    std::uint64_t const Period = static_cast<std::uint64_t>(periodMs) * 1000000ULL;
    std::uint64_t const start = NowNanoseconds();
    std::uint64_t const end = seconds > 0 ? start + static_cast<std::uint64_t>(seconds * 1e9) : UINT64_MAX;
    std::vector<std::uint64_t> wakes;
    wakes.reserve(1 << 16);
    TRunDelay const runDelay;
    std::uint64_t waitedBefore = onOthersDueTimes ? runDelay.Nanoseconds() : 0;
    std::uint64_t due = onOthersDueTimes ? DueBefore(start, std::strtoull(argv[3], nullptr, 10), Period) : start;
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
        if (StopRequested)
            break;
        std::uint64_t stamp = NowNanoseconds();
        if (onOthersDueTimes) {
            std::uint64_t const waited = runDelay.Nanoseconds();
            stamp -= waited - waitedBefore;
            waitedBefore = waited;
        }
        wakes.push_back(stamp);
    }
    for (std::uint64_t stamp : wakes)
        std::fprintf(stderr, "tick wake-floor %d %llu\n", periodMs, static_cast<unsigned long long>(stamp));
    return 0;
}
