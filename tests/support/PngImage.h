#pragma once

#include "platform/draw/Surface.h"

#include <optional>
#include <string>

namespace vork {

// Reads a PNG file (any bit depth or colour type libpng can expand to 8-bit RGB) into 0x00RRGGBB
// pixels; nothing when the file is missing or not a PNG.
[[nodiscard]] std::optional<TSurface> ReadPngFile(std::string const& path);

// Writes `picture` as a PNG; false when the file cannot be written.
bool WritePngFile(std::string const& path, TSurface const& picture);

} // namespace vork
