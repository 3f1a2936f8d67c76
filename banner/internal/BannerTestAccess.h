#pragma once

#include "banner/Banner.h"

namespace vork {

// What test fixtures and benchmarks may do to a banner that its users may not: put the scroll
// offset where a fixture needs it without running the ticks that would bring it there.
class TBannerTestAccess {
public:
    static void SetPosition(TBanner& banner, Word position) { banner.FPosition = position; }
};

} // namespace vork
