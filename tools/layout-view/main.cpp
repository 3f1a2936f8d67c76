// vork-layout-view FILE: a designer's preview. Opens the stored layout FILE in a window, with every
// control class of the platform, the banner and the starfield known, and runs it as a program would:
// banners scroll, an active starfield flies. Events the layout names have no program behind them
// here; each one only reports itself on standard output ("BtnExit: BtnExitClick"), a popup menu's
// items too when chosen. Hints show and popup menus open as in the program.

#include "banner/BannerClasses.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Component.h"
#include "platform/forms/Application.h"
#include "platform/forms/LayoutForm.h"
#include "platform/forms/StandardClasses.h"
#include "platform/system/sdl/SdlWindowSystem.h"
#include "starfield/LightSpeedClasses.h"

#include <cstdio>
#include <exception>
#include <string>

using namespace vork;

namespace {

TLayoutHandlers ReportingHandlers()
{
    TLayoutHandlers handlers;
    handlers.SetFallback([](std::string const& method) {
        return [method](TObject* sender) {
            auto const* component = dynamic_cast<TComponent const*>(sender);
            std::printf("%s: %s\n", component ? component->Name().c_str() : "?", method.c_str());
            std::fflush(stdout);
        };
    });
    return handlers;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: vork-layout-view FILE\n");
        return 2;
    }
    try {
        SetCommandLine(argc, argv);
        Application->SetWindowSystemFactory(&CreateSdlWindowSystem);
        RegisterStandardClasses();
        RegisterBannerClasses();
        RegisterLightSpeedClasses();
        Application->Initialize();
        CreateFormFromFile(*Application, argv[1], ReportingHandlers());
        Application->Run();
    } catch (std::exception const& error) {
        // A layout's faults already read "file:line:column: what".
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
