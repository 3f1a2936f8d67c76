#include "app/Intro.h"

#include "app/Form1.h"
#include "banner/BannerNotice.h"
#include "platform/core/CommandLine.h"
#include "platform/forms/Application.h"

#include <cstdio>
#include <exception>

namespace vork {

int RunIntro(int argc, char const* const* argv, TApplication::TWindowSystemFactory windowSystem,
    std::function<void()> const& mainFormMade)
{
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
        if (mainFormMade)
            mainFormMade();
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
