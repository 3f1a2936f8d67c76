#include "platform/core/StandardOptions.h"

#include <algorithm>
#include <iostream>

#ifndef VORK_VERSION
#error "VORK_VERSION is defined by the build from the project's version"
#endif

namespace vork {

std::string_view VorkVersion() { return VORK_VERSION; }

namespace {

bool IsOwnOption(TProgramUsage const& program, std::string_view argument)
{
    return std::ranges::find(program.OwnOptions, argument) != program.OwnOptions.end();
}

bool LooksLikeOption(std::string_view argument) { return argument.size() > 1 && argument.front() == '-'; }

} // namespace

std::optional<int> AnswerStandardOptions(
    TProgramUsage const& program, std::vector<std::string_view> const& arguments, std::ostream& out, std::ostream& err)
{
    // A request for help wins over anything else on the line: "prog --bogus --help" still helps.
    for (std::string_view argument : arguments)
        if (argument == "--help" || argument == "-h") {
            out << program.Usage;
            return 0;
        }
    for (std::string_view argument : arguments)
        if (argument == "--version") {
            out << program.Name << ' ' << VorkVersion() << '\n';
            return 0;
        }
    for (std::string_view argument : arguments)
        if (LooksLikeOption(argument) && !IsOwnOption(program, argument)) {
            err << program.Name << ": unknown option '" << argument << "' (--help shows the usage)\n";
            return 2;
        }
    return std::nullopt;
}

std::optional<int> AnswerStandardOptions(TProgramUsage const& program, int argc, char const* const* argv)
{
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    std::optional<int> const status = AnswerStandardOptions(program, arguments, std::cout, std::cerr);
    std::cout.flush();
    return status;
}

int RefuseCommandLine(std::string_view name, std::string_view what)
{
    std::cerr << name << ": " << what << " (--help shows the usage)\n";
    return 2;
}

} // namespace vork
