#pragma once

#include "platform/draw/Surface.h"

#include <cstdio>

namespace vork {

// Writes `picture` to `stream` as an 8-bit RGB PNG (libpng), with no time stamp or other chunk that
// would differ between runs. Throws Exception when libpng reports an error.
void WritePng(std::FILE* stream, TSurface const& picture);

} // namespace vork
