#pragma once

#include "tests/support/XServer.h"

#include <functional>

namespace vork {

// Watches the intro's window on `server` in pairs of screenshots a quarter second apart until both
// banners have been seen moving, and expects each step to be a whole number of its banner's steps:
// the sentence (Banner2) leftward by multiples of 6 pixels, the group's name (Banner1) upward by
// multiples of 4. Fails the test when either was not seen moving within twelve pairs.
void ExpectBothBannersMoveByTheirSteps(TXServer& server, TXWindowId window);
// The same, with the window's pictures taken by `picture` (another window system's screenshots).
// tornFramesPossible: a shift that is no multiple of the step is a frame caught half-shown, looked at again.
void ExpectBothBannersMoveByTheirSteps(std::function<TSurface()> const& picture, bool tornFramesPossible = false);

} // namespace vork
