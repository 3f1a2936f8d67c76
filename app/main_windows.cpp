// The Windows program's entry (-municode: the arguments arrive as UTF-16).
#include "app/Intro.h"
#include "platform/draw/gdi/WideText.h"
#include "platform/system/win32/Win32WindowSystem.h"

#include <string>
#include <vector>

using namespace vork;

int wmain(int argc, wchar_t** argv)
{
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(Utf8FromWide(argv[i]));
    std::vector<char const*> pointers;
    for (std::string const& argument : arguments)
        pointers.push_back(argument.c_str());
    return RunIntro(argc, pointers.data(), &CreateWin32WindowSystem);
}
