#pragma once

#include "platform/core/Export.h"

#include <string_view>

namespace VORK_API vork {

// The banner unit's notice: the text both of its boxes show, and the unit's start-up step.

// A few short paragraphs separated by carriage returns (no line feeds).
[[nodiscard]] std::string_view BannerNoticeText();

// The caption of the box that a Shift+Ctrl double-click on a banner shows.
inline constexpr char BannerDoubleClickCaption[] = "*** TBanner component ***   Version 1.0.5";
// The caption of the box that the start-up step shows.
inline constexpr char BannerStartupCaption[] = "*** TBanner component *** Version 1.0.5";

// Run once at program start, after the platform is initialised and before the application object
// is and the main window is created: when the first command-line argument is exactly "QZ", shows
// the notice in a modal box with an OK button and no icon, and returns once it is closed.
void BannerUnitStartup();

} // namespace vork
