#pragma once

#include "platform/core/Export.h"

#include <iosfwd>
#include <optional>
#include <string_view>
#include <vector>

namespace VORK_API vork {

// The version of this release of the platform and its programs ("1.1.0"), the project's own.
[[nodiscard]] std::string_view VorkVersion();

// What every program of ours says to the options a person tries first, before it reads its own:
//   --help, -h      the usage on standard output, status 0
//   --version       "NAME VERSION" on standard output, status 0
//   another -word   one line on standard error naming it, status 2
// `ownOptions` are the options the program reads itself (they are left alone); a lone "-" and
// words without a dash are the program's too. Returns the status to exit with when the command
// line was answered here, nothing when the program goes on.
struct TProgramUsage {
    std::string_view Name;
    std::string_view Usage;
    std::vector<std::string_view> OwnOptions {};
};
[[nodiscard]] std::optional<int> AnswerStandardOptions(
    TProgramUsage const& program, std::vector<std::string_view> const& arguments, std::ostream& out, std::ostream& err);

// The same on the process's own command line (argv[0] is the program and is skipped), on
// standard output and standard error.
[[nodiscard]] std::optional<int> AnswerStandardOptions(TProgramUsage const& program, int argc, char const* const* argv);

// A status of 2 and the line "NAME: WHAT (--help shows the usage)" on standard error: a command
// line the program cannot take.
int RefuseCommandLine(std::string_view name, std::string_view what);

} // namespace vork
