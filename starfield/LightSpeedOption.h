// TLightSpeedOption and its set TLightSpeedOptions: colour and brightening of the stars.
#pragma once

#include "platform/core/Export.h"
#include "platform/core/Set.h"
#include "platform/core/Types.h"

#include <span>

namespace VORK_API vork {

// loColored: new stars take three independent channel draws (grey stars from one draw otherwise).
// loMultiplay: live stars brighten at every step.
enum class TLightSpeedOption : Byte { loColored, loMultiplay };
using enum TLightSpeedOption;

// Bit 0 loColored, bit 1 loMultiplay.
using TLightSpeedOptions = TSet<TLightSpeedOption>;

// The stored names of the values, by ordinal.
std::span<char const* const> EnumNames(TLightSpeedOption);

} // namespace vork
