// banner-gallery [LAYOUT]: every feature of TBanner and TLightSpeed in one window, read from the
// layout file Gallery.layout (beside the program, or the file given) when the program starts.

#include "Gallery.h"

#include "banner/BannerClasses.h"
#include "platform/core/CommandLine.h"
#include "platform/core/StandardOptions.h"
#include "platform/forms/Application.h"
#include "platform/forms/StandardClasses.h"
#include "platform/system/sdl/SdlWindowSystem.h"
#include "starfield/LightSpeedClasses.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>

using namespace vork;

namespace {

TProgramUsage const GalleryUsage {
    .Name = "banner-gallery",
    .Usage = "usage: banner-gallery [LAYOUT]\n"
             "Every feature of TBanner and TLightSpeed in one window, read from the layout file\n"
             "Gallery.layout beside the program, or from LAYOUT.\n"
             "  --help     this text\n"
             "  --version  the program's version\n",
};

std::filesystem::path DefaultLayout()
{
    // The link names the running program's own file, so the layout is found whatever the current
    // directory is. If it cannot be read, read_symlink throws and the catch in main reports it.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Gallery.layout";
}

} // namespace

int main(int argc, char** argv)
{
    // Answered before the window system is set up, so asking for the help text opens no window.
    if (std::optional<int> const answered = AnswerStandardOptions(GalleryUsage, argc, argv))
        return *answered;
    if (argc > 2)
        return RefuseCommandLine(GalleryUsage.Name, "one layout file at most");
    try {
        SetCommandLine(argc, argv);
        // The factory has to be set before Initialize, and the classes registered before the
        // gallery reads a layout that uses them.
        Application->SetWindowSystemFactory(&CreateSdlWindowSystem);
        RegisterStandardClasses();
        RegisterBannerClasses();
        RegisterLightSpeedClasses();
        Application->Initialize();
        // The gallery stays on the stack through Run because the form's handlers point back at it.
        // DefaultLayout is called only when no path was given.
        gallery::TGallery gallery(argc == 2 ? std::filesystem::path(argv[1]) : DefaultLayout());
        Application->Run();
    } catch (std::exception const& error) {
        std::fprintf(stderr, "banner-gallery: %s\n", error.what());
        return 1;
    }
    return 0;
}
