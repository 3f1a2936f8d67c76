// The intro with the trace hook installed, for bench/measure-intro. It runs exactly as the shipped
// program does and also writes one line per event to stderr, with CLOCK_MONOTONIC nanoseconds:
//   start <ns>                          main() entered
//   tick <owner> <interval-ms> <ns>     a timer is about to deliver its tick (owner: the timer's owner's name)
//   present <ns>                        a frame reached the window system

#include "app/Intro.h"
#include "platform/forms/internal/TraceHook.h"
#include "platform/system/desktop/DesktopWindowSystem.h"
#include "platform/timers/Timer.h"

#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

using namespace vork;

namespace {

std::uint64_t NowNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000000000ULL + static_cast<std::uint64_t>(now.tv_nsec);
}

// Lines gather in memory and reach stderr when the buffer fills, when the program ends, or when it
// is told to stop (SIGTERM, SIGINT): a write per event would be part of what is being measured. One
// more write goes out at the first event a second after the start, so that the timers' first ticks
// can be read while the program runs (measure-intro puts bare wake-ups on their due times). The
// buffer holds about 30 s of lines (some 2 KB a second), so one write goes out every 30 s: a buffer
// for the whole run (it was 1 MB) counted its filled pages, 120 KB by the end of a measurement, in
// the peak memory of a program that ships without it.
char TraceBuffer[1 << 16];
std::size_t TraceUsed = 0;
std::uint64_t EarlyFlushAt = 0; // 0 once done

void FlushTrace()
{
    std::size_t done = 0;
    while (done < TraceUsed) {
        ssize_t const written = write(STDERR_FILENO, TraceBuffer + done, TraceUsed - done);
        if (written <= 0)
            break;
        done += static_cast<std::size_t>(written);
    }
    TraceUsed = 0;
}

void WriteLine(char const* text, int length)
{
    if (length <= 0)
        return;
    auto const size = static_cast<std::size_t>(length);
    if (TraceUsed + size > sizeof TraceBuffer)
        FlushTrace();
    std::memcpy(TraceBuffer + TraceUsed, text, size);
    TraceUsed += size;
}

// Only write() and _exit() here, which are safe in a signal handler; the loop is not resumed.
void OnStopSignal(int)
{
    FlushTrace();
    _exit(0);
}

std::string OwnerName(void const* subject)
{
    auto const* timer = static_cast<TTimer const*>(subject);
    TComponent const* owner = timer->Owner();
    if (owner && !owner->Name().empty())
        return owner->Name();
    char fallback[32];
    std::snprintf(fallback, sizeof fallback, "timer@%p", subject);
    return fallback;
}

// The line prefix ("tick <owner> <interval> ") of each timer, built on its first tick: a string built
// and a printf per tick were a few percent of the CPU this program is run to measure.
std::string const& TickPrefix(void const* subject, unsigned interval)
{
    struct TEntry {
        void const* Timer;
        unsigned Interval;
        std::string Prefix;
    };
    static std::vector<TEntry> entries;
    for (TEntry const& entry : entries) {
        if (entry.Timer == subject && entry.Interval == interval)
            return entry.Prefix;
    }
    entries.push_back({ subject, interval, "tick " + OwnerName(subject) + " " + std::to_string(interval) + " " });
    return entries.back().Prefix;
}

// Appends `prefix`, the decimal `stamp` and a newline to the buffer.
void WriteStamped(std::string_view prefix, std::uint64_t stamp)
{
    char line[160];
    if (prefix.size() > sizeof line - 24)
        prefix = prefix.substr(0, sizeof line - 24);
    std::memcpy(line, prefix.data(), prefix.size());
    char* const end = std::to_chars(line + prefix.size(), line + sizeof line - 1, stamp).ptr;
    *end = '\n';
    WriteLine(line, static_cast<int>(end + 1 - line));
}

void WriteTrace(TTraceEvent event, void const* subject, unsigned detail)
{
    std::uint64_t const now = NowNanoseconds();
    switch (event) {
    case TTraceEvent::TimerTick:
        WriteStamped(TickPrefix(subject, detail), now);
        break;
    case TTraceEvent::FramePresented:
        WriteStamped("present ", now);
        break;
    }
    if (EarlyFlushAt != 0 && now >= EarlyFlushAt) {
        EarlyFlushAt = 0;
        FlushTrace();
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::uint64_t const start = NowNanoseconds();
    EarlyFlushAt = start + 1'000'000'000U;
    char line[64];
    WriteLine(line, std::snprintf(line, sizeof line, "start %llu\n", static_cast<unsigned long long>(start)));
    std::signal(SIGTERM, OnStopSignal);
    std::signal(SIGINT, OnStopSignal);
    std::atexit(FlushTrace);
    SetTraceHook(&WriteTrace);
    return RunIntro(argc, argv, &CreateDesktopWindowSystem);
}
