// Stored names of TLightSpeedSpeed.
#include "starfield/LightSpeedSpeed.h"

// Returns a view of an array that is static, so it outlives the call.
std::span<char const* const> EnumNames(TLightSpeedSpeed)
{
    static constexpr char const* names[] = { "lsSlower", "lsSlow", "lsNormal", "lsFast", "lsFaster", "lsLight" };
    return names;
}
