#pragma once

#include "platform/core/Export.h"

namespace VORK_API vork {

// Makes TBanner known to the stored layout's class registry under the name "TBanner" (idempotent).
void RegisterBannerClasses();

} // namespace vork
