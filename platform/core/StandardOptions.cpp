#include "platform/core/StandardOptions.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

#ifndef VORK_VERSION
#error "VORK_VERSION is defined by the build from the project's version"
#endif

namespace vork {

std::string_view VorkVersion() { return VORK_VERSION; }

namespace {

bool IsOwnOption(TProgramUsage const& program, std::string_view argument)
{
    // std::find, not std::ranges::find: the web build's C++ library (LLVM 14's) has no ranges::find.
    return std::find(program.OwnOptions.begin(), program.OwnOptions.end(), argument) != program.OwnOptions.end();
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

namespace {

void WriteTo(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

} // namespace

// Through C's streams, not std::cout and std::cerr: a file that includes <iostream> makes every
// program that links it build the standard streams and the classic locale with all its facets at
// start-up, whether or not it ever prints, which keeps some 450 KB more of libstdc++'s pages resident.
std::optional<int> AnswerStandardOptions(TProgramUsage const& program, int argc, char const* const* argv)
{
    // Nothing to answer: no stream is made at all (a string stream builds the classic locale too).
    if (argc <= 1)
        return std::nullopt;
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    std::ostringstream out;
    std::ostringstream err;
    std::optional<int> const status = AnswerStandardOptions(program, arguments, out, err);
    WriteTo(stdout, out.str());
    WriteTo(stderr, err.str());
    return status;
}

int RefuseCommandLine(std::string_view name, std::string_view what)
{
    WriteTo(stderr, std::string(name) + ": " + std::string(what) + " (--help shows the usage)\n");
    return 2;
}

} // namespace vork
