// TLightSpeedSpeed: how fast the starfield's new stars grow.
#pragma once

#include "platform/core/Export.h"
#include "platform/core/Types.h"

#include <span>

namespace VORK_API vork {

// Its ordinal plus one (1 to 6) is the numerator of a new star's growth factor.
enum class TLightSpeedSpeed : Byte { lsSlower, lsSlow, lsNormal, lsFast, lsFaster, lsLight };
using enum TLightSpeedSpeed;

// The stored names of the values, by ordinal.
std::span<char const* const> EnumNames(TLightSpeedSpeed);

} // namespace vork
