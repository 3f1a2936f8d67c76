// Stored names of TLightSpeedOption.
#include "starfield/LightSpeedOption.h"

// Serves the names from a static table whose order must match the enumerators.
std::span<char const* const> EnumNames(TLightSpeedOption)
{
    static constexpr char const* names[] = { "loColored", "loMultiplay" };
    return names;
}
