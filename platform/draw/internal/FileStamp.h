#pragma once

#include <string>

namespace vork {

// What a file or folder is now, as one line: "stamp <modified, ns> <size> <path>" for a path that is
// there, "missing <path>" for one that is not. What is kept between runs (fonts' answers, rendered
// glyphs) holds while the stamps of what it derives from are unchanged.
[[nodiscard]] std::string FileStampOf(std::string const& path);

} // namespace vork
