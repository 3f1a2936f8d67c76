#pragma once

#include "platform/core/Set.h"

#include <span>

// The frame of a form; a panel uses the first two (bsNone, bsSingle).
enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;
inline constexpr auto bsNone = TFormBorderStyle::bsNone;
inline constexpr auto bsSingle = TFormBorderStyle::bsSingle;
inline constexpr auto bsSizeable = TFormBorderStyle::bsSizeable;
inline constexpr auto bsDialog = TFormBorderStyle::bsDialog;
inline constexpr auto bsToolWindow = TFormBorderStyle::bsToolWindow;
inline constexpr auto bsSizeToolWin = TFormBorderStyle::bsSizeToolWin;
std::span<char const* const> EnumNames(TFormBorderStyle);

enum class TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
inline constexpr auto biSystemMenu = TBorderIcon::biSystemMenu;
inline constexpr auto biMinimize = TBorderIcon::biMinimize;
inline constexpr auto biMaximize = TBorderIcon::biMaximize;
inline constexpr auto biHelp = TBorderIcon::biHelp;
std::span<char const* const> EnumNames(TBorderIcon);
