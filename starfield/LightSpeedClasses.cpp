// Registration of the starfield's classes with the stored layout's class registry.
#include "starfield/LightSpeedClasses.h"

#include "platform/layout/ClassRegistry.h"
#include "starfield/LightSpeed.h"

void RegisterLightSpeedClasses()
{
    RegisterClass<TLightSpeed>("TLightSpeed");
}
