#pragma once

#include "platform/core/Export.h"

#include <string>

namespace VORK_API vork {

// The program's command-line arguments, kept by the platform at start-up.
void SetCommandLine(int argc, char const* const* argv);
// The number of arguments after the program name.
[[nodiscard]] int ParamCount();
// Argument `index` (0 is the program itself); empty when there is no such argument.
[[nodiscard]] std::string ParamStr(int index);

} // namespace vork
