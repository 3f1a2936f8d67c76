#include "app/capture/RemoveOnSignal.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace vork {

namespace {

constexpr std::array EndingSignals { SIGINT, SIGTERM, SIGHUP };

// Process-wide, as signals are: the path to remove, as a C string the handler can pass to unlink
// (which is safe in a handler; nothing else here allocates or locks).
std::array<char, 4096> PathToRemove {};
volatile std::sig_atomic_t Armed = 0;

extern "C" void RemoveAndEnd(int signal)
{
    if (Armed)
        unlink(PathToRemove.data());
    // The default action ends the program as the signal would have; it is delivered on return.
    std::signal(signal, SIG_DFL);
    raise(signal);
}

void InstallHandlers()
{
    struct sigaction action { };
    action.sa_handler = RemoveAndEnd;
    sigemptyset(&action.sa_mask);
    for (int signal : EndingSignals)
        sigaddset(&action.sa_mask, signal);
    for (int signal : EndingSignals) {
        // A signal the program was started ignoring (nohup) stays ignored.
        struct sigaction previous { };
        sigaction(signal, nullptr, &previous);
        if (previous.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

} // namespace

TSignalsHeld::TSignalsHeld()
{
    sigset_t held;
    sigemptyset(&held);
    for (int signal : EndingSignals)
        sigaddset(&held, signal);
    sigprocmask(SIG_BLOCK, &held, &FSaved);
}

TSignalsHeld::~TSignalsHeld() { sigprocmask(SIG_SETMASK, &FSaved, nullptr); }

TRemoveOnSignal::TRemoveOnSignal(std::string const& path)
{
    TSignalsHeld const held;
    static bool const installed = (InstallHandlers(), true);
    (void)installed;
    // A path too long for the buffer is not one mkstemp could have made a file at either.
    std::size_t const length = std::min(path.size(), PathToRemove.size() - 1);
    std::memcpy(PathToRemove.data(), path.data(), length);
    PathToRemove[length] = '\0';
    Armed = 1;
}

TRemoveOnSignal::~TRemoveOnSignal() { Dismiss(); }

void TRemoveOnSignal::Dismiss()
{
    TSignalsHeld const held;
    Armed = 0;
}

} // namespace vork
