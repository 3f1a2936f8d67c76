#pragma once

namespace vork {

// Makes TBanner known to the stored layout's class registry under the name "TBanner" (idempotent).
void RegisterBannerClasses();

} // namespace vork
