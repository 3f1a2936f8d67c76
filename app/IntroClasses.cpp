/*
 * Fills the class registry that layout reading depends on, in two steps, so that the controls can
 * be registered without the main window's class.
 */
#include "app/IntroClasses.h"

#include "app/Form1.h"
#include "banner/BannerClasses.h"
#include "platform/forms/StandardClasses.h"
#include "platform/layout/ClassRegistry.h"
#include "starfield/LightSpeedClasses.h"

namespace vork {

void RegisterControlClasses()
{
    RegisterStandardClasses();
    RegisterBannerClasses();
    RegisterLightSpeedClasses();
}

void RegisterIntroClasses()
{
    RegisterControlClasses();
    RegisterClass<TForm1>("TForm1");
}

} // namespace vork
