#pragma once

#include "app/capture/CaptureOptions.h"
#include "app/capture/Recorder.h"

#include <cstdio>

namespace vork {

// vork-capture: records the intro headlessly and writes a PNG of one moment or an animated GIF.
// Returns the exit status: 0, or 2 for bad arguments and 1 for a failure on the way (an unreadable
// layout, an unwritable path), each reported in one line on standard error with no file left behind.
int RunCapture(int argc, char const* const* argv);

// The script that `options` describe: the window (the compiled-in main window, or the one of the
// layout file, which is read and checked when the window is made), the notice box and the seed.
[[nodiscard]] TRecordingScript ScriptFor(TCaptureOptions const& options);

// Plays `script` and writes the window on top at `atMs`, scaled, as a PNG.
void WriteStill(TRecordingScript const& script, std::uint64_t atMs, int scale, std::FILE* stream);

// Plays `script` twice, once to learn the screen's size and colours and once to encode: a GIF of the
// first `spanMs`, sampled every GifSampleMs (the finest step a GIF delay holds).
void WriteAnimation(TRecordingScript const& script, std::uint64_t spanMs, int scale, std::FILE* stream);

inline constexpr std::uint64_t GifSampleMs = 10;

} // namespace vork
