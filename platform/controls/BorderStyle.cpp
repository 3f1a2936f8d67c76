/*
 * Supplies the names of the border styles and border icons, listed in the order of their
 * enumerators, so the arrays and enums must change together.
 */
#include "platform/controls/BorderStyle.h"

#include <array>

namespace vork {

std::span<char const* const> EnumNames(TFormBorderStyle)
{
    static constexpr std::array<char const*, 6> names { "bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow",
        "bsSizeToolWin" };
    return names;
}

std::span<char const* const> EnumNames(TBorderIcon)
{
    static constexpr std::array<char const*, 4> names { "biSystemMenu", "biMinimize", "biMaximize", "biHelp" };
    return names;
}

} // namespace vork
