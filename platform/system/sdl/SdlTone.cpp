/*
 * Plays a short beep by queueing computed samples on an SDL audio device, with no callback. Play
 * opens the device when needed and sets the earliest time to close it; Idle, called from the
 * window system's wait loop, closes it after that time once the queue is empty. The audio
 * subsystem stays up until destruction, and after one failed start or open later beeps stay silent
 * without another try.
 */
#include "platform/system/sdl/internal/SdlTone.h"

#include "platform/core/HotPath.h"
#include "platform/system/sdl/internal/QuietAlsa.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vork {

namespace {

constexpr double ToneFrequency = 880.0;
constexpr int ToneMilliseconds = 120;
constexpr float ToneAmplitude = 0.3F;
constexpr int AttackMilliseconds = 8;
constexpr int ReleaseMilliseconds = 50;
// Time for the device's own buffer to play out after the queue has emptied.
constexpr int DrainMilliseconds = 200;

// A raised-cosine ramp from 0 to 1 over `length` samples.
double Ramp(std::size_t index, std::size_t length)
{
    if (length == 0 || index >= length)
        return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(index) / static_cast<double>(length));
}

} // namespace

std::vector<float> MakeTone(int sampleRate, double frequency, int milliseconds, float amplitude)
{
    if (sampleRate <= 0 || milliseconds <= 0)
        return {};
    std::size_t const count = static_cast<std::size_t>(sampleRate) * static_cast<std::size_t>(milliseconds) / 1000;
    // Each ramp is held to half the tone so that the two never overlap. At 48000 Hz, 120 ms is
    // 5760 samples, with 384 of attack and 2400 of release.
    std::size_t const attack = std::min(count / 2, static_cast<std::size_t>(sampleRate) * AttackMilliseconds / 1000);
    std::size_t const release = std::min(count / 2, static_cast<std::size_t>(sampleRate) * ReleaseMilliseconds / 1000);
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The release counts from the end, so the last sample has ramp index 0 and the tone ends
        // at zero, without a click.
        double const envelope = Ramp(i, attack) * Ramp(count - 1 - i, release);
        double const phase = 2.0 * std::numbers::pi * frequency * static_cast<double>(i) / sampleRate;
        samples[i] = static_cast<float>(amplitude * envelope * std::sin(phase));
    }
    return samples;
}

TSdlTone::~TSdlTone()
{
    CloseDevice();
    if (FAudioStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool TSdlTone::OpenDevice()
{
    if (FDevice != 0)
        return true;
    if (FUnavailable)
        return false;
    if (!FAudioStarted) {
        // Must come before SDL starts audio, which is when ALSA may print its complaints.
        SilenceAlsaDiagnostics();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            FUnavailable = true; // no sound system: the beep is silent from now on
            return false;
        }
        FAudioStarted = true;
    }
    SDL_AudioSpec wanted {};
    wanted.freq = 48000;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec obtained {};
    // Only the rate may differ from the request; SDL converts format and channels itself, so mono
    // floats made at the obtained rate fit.
    FDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (FDevice == 0) {
        FUnavailable = true;
        return false;
    }
    FSampleRate = obtained.freq;
    return true;
}

void TSdlTone::CloseDevice()
{
    if (FDevice != 0)
        SDL_CloseAudioDevice(FDevice);
    FDevice = 0;
}

void TSdlTone::Play(std::uint64_t nowMilliseconds)
{
    if (!OpenDevice())
        return;
    std::vector<float> const samples = MakeTone(FSampleRate, ToneFrequency, ToneMilliseconds, ToneAmplitude);
    // Drops what is left of an earlier beep, so quick repeats restart the tone instead of piling
    // up.
    SDL_ClearQueuedAudio(FDevice);
    SDL_QueueAudio(FDevice, samples.data(), static_cast<std::uint32_t>(samples.size() * sizeof(float)));
    SDL_PauseAudioDevice(FDevice, 0);
    FCloseAt = nowMilliseconds + ToneMilliseconds + DrainMilliseconds;
}

VORK_HOT_PATH void TSdlTone::Idle(std::uint64_t nowMilliseconds)
{
    if (FDevice == 0 || nowMilliseconds < FCloseAt)
        return;
    // Data still queued means playback is running late: look again 200 ms from now rather than cut
    // the tone off.
    if (SDL_GetQueuedAudioSize(FDevice) != 0) {
        FCloseAt = nowMilliseconds + DrainMilliseconds;
        return;
    }
    CloseDevice();
}

} // namespace vork
