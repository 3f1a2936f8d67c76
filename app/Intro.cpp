#include "app/Intro.h"

#include "app/Form1.h"
#include "banner/BannerNotice.h"
#include "platform/core/CommandLine.h"
#include "platform/core/StandardOptions.h"
#include "platform/forms/Application.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

namespace vork {

namespace {

TProgramUsage const IntroUsage {
    .Name = "vork-intro",
    .Usage = "usage: vork-intro [QZ]\n"
             "The VoRk intro: the group's name, the three frames, the sentence and the greetings, until\n"
             "Exit, Alt+X, the close box or Alt+F4 closes it.\n"
             "  QZ         first the banner component's notice box\n"
             "  --help     this text\n"
             "  --version  the program's version\n",
};

// The intro takes one word, QZ, and nothing else: the status to exit with when the line is not that.
std::optional<int> AnswerCommandLine(int argc, char const* const* argv)
{
    if (std::optional<int> const answered = AnswerStandardOptions(IntroUsage, argc, argv))
        return answered;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) != "QZ" || i > 1)
            return RefuseCommandLine(IntroUsage.Name, std::string("unexpected argument '") + argv[i] + "'");
    return std::nullopt;
}

} // namespace

int RunIntro(int argc, char const* const* argv, TApplication::TWindowSystemFactory windowSystem)
{
    if (std::optional<int> const answered = AnswerCommandLine(argc, argv))
        return *answered;
    try {
        // The platform first: the command line, the window system (started on first use: the
        // banner's notice box may come before any window) and the classes the layout names.
        SetCommandLine(argc, argv);
        Application->SetWindowSystemFactory(windowSystem);
        RegisterIntroClasses();
        // The banner unit's start-up step may show its notice box before any window exists.
        BannerUnitStartup();
        Application->Initialize();
        Application->CreateForm<TForm1>();
        Application->Run();
    } catch (std::exception const& error) {
        // Only a failure to start gets here (no display, say): errors of a running window are shown
        // in its error box by the loop.
        std::fprintf(stderr, "vork-intro: %s\n", error.what());
        return 1;
    }
    return 0;
}

} // namespace vork
