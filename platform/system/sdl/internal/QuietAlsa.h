#pragma once

namespace vork {

// ALSA prints its diagnostics on standard error as it goes: on a machine without a sound card,
// opening the default device writes eight "ALSA lib ..." lines before it fails. The beep is a
// courtesy; a device that cannot be had means silence, not a report. Installed (before SDL's audio
// opens ALSA), ALSA says nothing on standard error for the rest of the process. Idempotent.
void SilenceAlsaDiagnostics();

} // namespace vork
