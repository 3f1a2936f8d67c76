// The Windows program's entry (-municode: the arguments arrive as UTF-16).
#include "app/Intro.h"
#include "platform/draw/gdi/WideText.h"
#include "platform/system/win32/Win32WindowSystem.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace vork;

namespace {

// A windowed program gets no console of its own: started from a command prompt, it has nowhere to
// write. What it says on its command line (--help, --version, a refused argument) goes to the
// prompt's console then. A program whose output already goes somewhere (a pipe, wine's terminal)
// keeps it.
void WriteToTheStartingConsole()
{
    if (GetStdHandle(STD_OUTPUT_HANDLE) != nullptr || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    (void)std::freopen("CONOUT$", "w", stdout);
    (void)std::freopen("CONOUT$", "w", stderr);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc > 1)
        WriteToTheStartingConsole();
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(Utf8FromWide(argv[i]));
    std::vector<char const*> pointers;
    for (std::string const& argument : arguments)
        pointers.push_back(argument.c_str());
    return RunIntro(argc, pointers.data(), &CreateWin32WindowSystem);
}
