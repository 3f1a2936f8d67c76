/*
 * Binds the class TBanner to the string "TBanner" through RegisterClass.
 */
#include "banner/BannerClasses.h"
#include "banner/Banner.h"

#include "platform/layout/ClassRegistry.h"

void RegisterBannerClasses()
{
    RegisterClass<TBanner>("TBanner");
}
