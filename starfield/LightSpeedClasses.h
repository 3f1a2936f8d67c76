// Registration of the starfield's classes with the stored layout's class registry.
#pragma once

#include "platform/core/Export.h"

namespace VORK_API vork {

// Makes TLightSpeed known to stored layouts by its class name "TLightSpeed". May run more than once.
void RegisterLightSpeedClasses();

} // namespace vork
