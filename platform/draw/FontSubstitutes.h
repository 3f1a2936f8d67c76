#pragma once

#include <string_view>

// The installed face closest in spirit to each face of the period that the stored layouts name and
// that a system may not have: `family` itself when the table has no entry for it.
[[nodiscard]] std::string_view SubstituteFamily(std::string_view family);
