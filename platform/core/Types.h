#pragma once

#include "platform/core/Export.h"

#include <cstdint>

namespace VORK_API vork {

// The classic platform's integer names, where a size and its wrap-around matter.
using Byte = std::uint8_t;  // 0 to 255
using Word = std::uint16_t; // 0 to 65535, arithmetic modulo 65536

} // namespace vork
