// TLightSpeedSpeed: how fast the starfield's new stars grow.
#pragma once

#include "platform/core/Types.h"

#include <span>

// Its ordinal plus one (1 to 6) is the numerator of a new star's growth factor.
enum class TLightSpeedSpeed : Byte { lsSlower, lsSlow, lsNormal, lsFast, lsFaster, lsLight };
inline constexpr auto lsSlower = TLightSpeedSpeed::lsSlower;
inline constexpr auto lsSlow = TLightSpeedSpeed::lsSlow;
inline constexpr auto lsNormal = TLightSpeedSpeed::lsNormal;
inline constexpr auto lsFast = TLightSpeedSpeed::lsFast;
inline constexpr auto lsFaster = TLightSpeedSpeed::lsFaster;
inline constexpr auto lsLight = TLightSpeedSpeed::lsLight;

// The stored names of the values, by ordinal.
std::span<char const* const> EnumNames(TLightSpeedSpeed);
