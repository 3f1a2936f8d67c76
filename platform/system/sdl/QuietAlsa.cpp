#include "platform/system/sdl/internal/QuietAlsa.h"

#include <alsa/asoundlib.h>

namespace vork {

namespace {

void IgnoreDiagnostic(char const*, int, char const*, int, char const*, ...) { }

} // namespace

void SilenceAlsaDiagnostics()
{
    // SDL opens libasound.so.2 at run time; it is the same library as this one, so the handler holds.
    snd_lib_error_set_handler(IgnoreDiagnostic);
}

} // namespace vork
