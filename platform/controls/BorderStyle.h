#pragma once

#include "platform/core/Export.h"
#include "platform/core/Set.h"

#include <span>

namespace VORK_API vork {

// The frame of a form; a panel uses the first two (bsNone, bsSingle).
enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;
using enum TFormBorderStyle;
std::span<char const* const> EnumNames(TFormBorderStyle);

enum class TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
using enum TBorderIcon;
std::span<char const* const> EnumNames(TBorderIcon);

} // namespace vork
