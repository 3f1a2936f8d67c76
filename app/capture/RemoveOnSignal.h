#pragma once

#include <signal.h>
#include <string>

namespace vork {

// The one file that a signal ending the program (SIGINT, SIGTERM, SIGHUP) must not leave behind: the
// recorder's temporary file while it grows. The handler removes it, then lets the signal end the
// program as it would have, so whoever stopped it still sees the signal in its status.
//
// While a TRemoveOnSignal lives, those signals remove `path`; a second one replaces the first's path.
// The constructor and Dismiss hold those signals back while they change the path, so a signal never
// meets half a path.
class TRemoveOnSignal {
public:
    explicit TRemoveOnSignal(std::string const& path);
    ~TRemoveOnSignal();
    TRemoveOnSignal(TRemoveOnSignal const&) = delete;
    TRemoveOnSignal& operator=(TRemoveOnSignal const&) = delete;

    // From now on a signal removes nothing (the file has its final name, or is gone).
    void Dismiss();
};

// Holds back SIGINT, SIGTERM and SIGHUP for its life, for steps that must not be cut between (making a
// file and naming it for removal; renaming it and forgetting the old name).
class TSignalsHeld {
public:
    TSignalsHeld();
    ~TSignalsHeld();
    TSignalsHeld(TSignalsHeld const&) = delete;
    TSignalsHeld& operator=(TSignalsHeld const&) = delete;

private:
    sigset_t FSaved {};
};

} // namespace vork
