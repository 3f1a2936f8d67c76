// The intro with the trace hook installed, for bench/measure-intro. It runs exactly as the shipped
// program does and also writes one line per event to stderr, with CLOCK_MONOTONIC nanoseconds:
//   start <ns>                          main() entered
//   tick <owner> <interval-ms> <ns>     a timer is about to deliver its tick (owner: the timer's owner's name)
//   present <ns>                        a frame reached the window system

#include "app/Intro.h"
#include "platform/app/Timer.h"
#include "platform/app/TraceHook.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <unistd.h>

namespace {

std::uint64_t NowNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000000000ULL + static_cast<std::uint64_t>(now.tv_nsec);
}

// One write per line, so lines never interleave and nothing waits in a buffer when the process is stopped.
void WriteLine(char const* text, int length)
{
    if (length > 0)
        (void)!write(STDERR_FILENO, text, static_cast<std::size_t>(length));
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

void WriteTrace(TTraceEvent event, void const* subject, unsigned detail)
{
    std::uint64_t const now = NowNanoseconds();
    char line[160];
    int length = 0;
    switch (event) {
    case TTraceEvent::TimerTick:
        length = std::snprintf(line, sizeof line, "tick %s %u %llu\n", OwnerName(subject).c_str(), detail,
            static_cast<unsigned long long>(now));
        break;
    case TTraceEvent::FramePresented:
        length = std::snprintf(line, sizeof line, "present %llu\n", static_cast<unsigned long long>(now));
        break;
    }
    WriteLine(line, length);
}

} // namespace

int main(int argc, char** argv)
{
    char line[64];
    WriteLine(line, std::snprintf(line, sizeof line, "start %llu\n", static_cast<unsigned long long>(NowNanoseconds())));
    SetTraceHook(&WriteTrace);
    return RunIntro(argc, argv);
}
