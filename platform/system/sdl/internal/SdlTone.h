#pragma once

#include <cstdint>
#include <vector>

namespace vork {

// A short sine tone, mono float samples in -1..1: `frequency` Hz for `milliseconds`, at most
// `amplitude` loud, with a soft attack and release so it starts and ends at silence (no click).
[[nodiscard]] std::vector<float> MakeTone(int sampleRate, double frequency, int milliseconds, float amplitude);

// The information sound: a soft 880 Hz tone of 120 ms, played through SDL audio. The audio device is
// opened on the first Play (SDL's audio starts only then) and closed again once the tone has played,
// so no audio thread runs between beeps. Without a sound device it stays silent, for good: no call
// blocks for longer than opening the device once.
class TSdlTone {
public:
    TSdlTone() = default;
    ~TSdlTone(); // closes the device and SDL's audio if this opened them
    TSdlTone(TSdlTone const&) = delete;
    TSdlTone& operator=(TSdlTone const&) = delete;

    // Starts the tone (a tone still playing is cut and restarted); returns at once.
    void Play(std::uint64_t nowMilliseconds);
    // Closes the device once the tone is over; call it from the event loop.
    void Idle(std::uint64_t nowMilliseconds);
    // True while the device is open; Idle should then run again no later than CloseAt() (the loop
    // does not sleep past it).
    [[nodiscard]] bool DevicePending() const { return FDevice != 0; }
    [[nodiscard]] std::uint64_t CloseAt() const { return FCloseAt; }

private:
    bool OpenDevice();
    void CloseDevice();

    std::uint32_t FDevice { 0 };
    int FSampleRate { 0 };
    bool FAudioStarted { false };
    bool FUnavailable { false };
    std::uint64_t FCloseAt { 0 };
};

} // namespace vork
