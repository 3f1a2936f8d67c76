#pragma once

#include "platform/draw/Surface.h"

#include <optional>
#include <string_view>

namespace vork {

// Decodes a binary portable pixmap (P6, maxval 255, the form `import ... ppm:-` writes) into 0x00RRGGBB
// pixels. Returns nothing for anything else: another magic, a truncated or oversized body, a maxval
// other than 255, absurd dimensions.
[[nodiscard]] std::optional<TSurface> DecodePpm(std::string_view data);

} // namespace vork
