// vork-layout-view [--watch] FILE: a designer's preview. Opens the stored layout FILE in a window,
// with every control class of the platform, the banner and the starfield known, and runs it as a
// program would: banners scroll, an active starfield flies. Events the layout names have no program
// behind them here; each one only reports itself on standard output ("BtnExit: BtnExitClick").
// With --watch the window follows the file: each save shows at once (LivePreview.h).

#include "LivePreview.h"

#include "banner/BannerClasses.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Component.h"
#include "platform/core/StandardOptions.h"
#include "platform/forms/Application.h"
#include "platform/forms/LayoutForm.h"
#include "platform/forms/StandardClasses.h"
#include "platform/system/sdl/SdlWindowSystem.h"
#include "starfield/LightSpeedClasses.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

using namespace vork;

namespace {

constexpr char ShortUsage[] = "usage: vork-layout-view [--watch] FILE";

TProgramUsage const ViewerUsage {
    .Name = "vork-layout-view",
    .Usage = "usage: vork-layout-view [--watch] FILE\n"
             "Opens the stored layout FILE in a window, animated, as a designer's preview. Events the\n"
             "layout names report themselves on standard output; a fault in the file is reported as\n"
             "file:line:column: what.\n"
             "  --watch    follow the file: every save shows at once; a save that does not read keeps\n"
             "             the last good window and shows its fault in the window and on standard error\n"
             "  --help     this text\n"
             "  --version  the program's version\n",
    .OwnOptions = { "--watch" },
};

struct TViewerCommand {
    std::string File;
    bool Watch { false };
};

// The file and whether to watch it, or nothing when the line is not "[--watch] FILE".
std::optional<TViewerCommand> ReadCommand(int argc, char** argv)
{
    TViewerCommand command;
    for (int i = 1; i < argc; ++i) {
        std::string_view const argument = argv[i];
        if (argument == "--watch" && !command.Watch)
            command.Watch = true;
        else if (command.File.empty() && argument != "--watch")
            command.File = argument;
        else
            return std::nullopt;
    }
    if (command.File.empty())
        return std::nullopt;
    return command;
}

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
    if (std::optional<int> const answered = AnswerStandardOptions(ViewerUsage, argc, argv))
        return *answered;
    std::optional<TViewerCommand> const command = ReadCommand(argc, argv);
    if (!command) {
        std::fprintf(stderr, "%s\n", ShortUsage);
        return 2;
    }
    try {
        SetCommandLine(argc, argv);
        Application->SetWindowSystemFactory(&CreateSdlWindowSystem);
        RegisterStandardClasses();
        RegisterBannerClasses();
        RegisterLightSpeedClasses();
        Application->Initialize();
        std::unique_ptr<layoutview::TLivePreview> preview;
        if (command->Watch) {
            preview = std::make_unique<layoutview::TLivePreview>(command->File, ReportingHandlers());
            preview->Reload();
        } else {
            CreateFormFromFile(*Application, command->File, ReportingHandlers());
        }
        Application->Run();
    } catch (std::exception const& error) {
        // A layout's faults already read "file:line:column: what".
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
