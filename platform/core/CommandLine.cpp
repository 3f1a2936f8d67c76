/*
 * Keeps a process-wide copy of the argument strings, which the count and lookup functions read;
 * until it is filled they report no arguments.
 */
#include "platform/core/CommandLine.h"

#include <vector>

namespace vork {

namespace {
// The arguments are process-wide by nature: there is one command line.
std::vector<std::string>& Arguments()
{
    static std::vector<std::string> arguments;
    return arguments;
}
}

void SetCommandLine(int argc, char const* const* argv)
{
    auto& arguments = Arguments();
    arguments.clear();
    // A null argv leaves the list empty, and a null entry ends it before argc.
    for (int i = 0; i < argc && argv && argv[i]; ++i)
        arguments.emplace_back(argv[i]);
}

int ParamCount()
{
    auto const& arguments = Arguments();
    // Three stored strings give 2; an empty list gives 0, not -1.
    return arguments.empty() ? 0 : static_cast<int>(arguments.size()) - 1;
}

std::string ParamStr(int index)
{
    auto const& arguments = Arguments();
    if (index < 0 || index >= static_cast<int>(arguments.size()))
        return {};
    return arguments[static_cast<std::size_t>(index)];
}

} // namespace vork
