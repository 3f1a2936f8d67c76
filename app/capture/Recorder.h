#pragma once

#include "platform/draw/Surface.h"
#include "platform/testing/HeadlessApplication.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vork {

class TApplication;
class TForm;

// What to record: the program's start-up as a person would meet it, on the virtual clock.
struct TRecordingScript {
    // Creates the window to record, owned by `application` (the intro's TForm1 by default).
    std::function<TForm*(TApplication& application)> MakeForm;
    // The banner unit's "QZ" notice box is shown first and stays open this long; nothing: no box.
    std::optional<std::uint64_t> NoticeMs;
    // The process-wide random generator is seeded with this once the window exists (its controls
    // seed it from the clock while they are made).
    std::uint32_t Seed { 1997 };
};

// Runs a script in an application of its own on the headless window system (no display, no sound),
// the testing kit's headless application:
// its timers tick on a virtual clock that moves only as far as the recording asks, so a recording is
// as fast as the painting and the same every time. While it lives, it is the process-wide
// `Application`.
//
//     TRecorder recorder(script);
//     recorder.Record({ 0, 50, 100 }, [](std::uint64_t ms, TSurface const& picture) { ... });
class TRecorder {
public:
    // Called for each time asked, in order, with the window on top as presented at that time: the
    // notice box while it is open, then the recorded window.
    using TSink = std::function<void(std::uint64_t timeMs, TSurface const& picture)>;

    explicit TRecorder(TRecordingScript script);
    ~TRecorder();
    TRecorder(TRecorder const&) = delete;
    TRecorder& operator=(TRecorder const&) = delete;

    // Plays the script once, from time 0, and passes the picture at each of `timesMs` (ascending) to
    // `sink`. Exceptions from making the window or from the sink are passed on.
    void Record(std::vector<std::uint64_t> const& timesMs, TSink const& sink);

    [[nodiscard]] TApplication& Application() { return FHeadless.Application(); }

private:
    // Runs the loop until the clock reads `timeMs` and everything due by then has run, painted and
    // been presented.
    void AdvanceTo(std::uint64_t timeMs);
    // Passes the pictures of the times before `limit` from `FNextTime` on.
    void SampleUntil(std::uint64_t limit, TForm& shown);
    void ShowNotice();

    TRecordingScript FScript;
    THeadlessApplication FHeadless;
    std::vector<std::uint64_t> const* FTimes { nullptr };
    TSink const* FSink { nullptr };
    std::size_t FNextTime { 0 };
};

} // namespace vork
