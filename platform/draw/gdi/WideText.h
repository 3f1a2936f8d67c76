#pragma once

#include "platform/core/Export.h"

#include <string>

namespace VORK_API vork {

// Texts between the platform (UTF-8) and the system's wide calls (UTF-16). Bytes that are not UTF-8,
// and unpaired surrogates, become U+FFFD.
[[nodiscard]] std::wstring WideFromUtf8(std::string const& text);
[[nodiscard]] std::string Utf8FromWide(std::wstring const& text);

} // namespace vork
