#include "platform/system/sdl/internal/X11ConnectionLoss.h"

#include <X11/Xlib.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

namespace vork {

namespace {

std::atomic_flag Reported = ATOMIC_FLAG_INIT;

void WriteAll(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        ssize_t const written = write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

[[noreturn]] int HandleConnectionLoss(Display* display)
{
    // A second report (SDL's other connection, another thread) waits for the first one's _exit.
    if (Reported.test_and_set())
        for (;;)
            pause();
    // DisplayString only reads the name kept in the Display: nothing goes over the connection.
    std::string const name = display ? DisplayString(display) : "";
    WriteAll(STDERR_FILENO,
        std::string(program_invocation_short_name) + ": lost the connection to the X display " + name + "\n");
    _exit(1);
}

} // namespace

void InstallX11ConnectionLossHandler() { XSetIOErrorHandler(HandleConnectionLoss); }

} // namespace vork
