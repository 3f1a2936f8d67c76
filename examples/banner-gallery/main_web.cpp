// The banner gallery on a web page: the same window, its layout read from the page's file system.

#include "Gallery.h"

#include "banner/BannerClasses.h"
#include "platform/core/CommandLine.h"
#include "platform/forms/Application.h"
#include "platform/forms/StandardClasses.h"
#include "platform/system/web/WebWindowSystem.h"
#include "starfield/LightSpeedClasses.h"

#include <cstdio>
#include <exception>

using namespace vork;

int main(int argc, char** argv)
{
    int status = 0;
    try {
        SetCommandLine(argc, argv);
        Application->SetWindowSystemFactory(&CreateWebWindowSystem);
        RegisterStandardClasses();
        RegisterBannerClasses();
        RegisterLightSpeedClasses();
        Application->Initialize();
        gallery::TGallery gallery("/Gallery.layout");
        Application->Run();
    } catch (std::exception const& error) {
        std::fprintf(stderr, "banner-gallery: %s\n", error.what());
        status = 1;
    }
    ReportProgramEnded(status);
    return status;
}
