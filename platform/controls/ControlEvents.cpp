/*
 * Supplies the text names of the two drag enums, each table in declaration order so that an
 * enumerator's value indexes its name.
 */
#include "platform/controls/ControlEvents.h"

#include <array>

namespace vork {

std::span<char const* const> EnumNames(TDragState)
{
    static constexpr std::array<char const*, 3> names { "dsDragEnter", "dsDragLeave", "dsDragMove" };
    return names;
}

std::span<char const* const> EnumNames(TDragMode)
{
    static constexpr std::array<char const*, 2> names { "dmManual", "dmAutomatic" };
    return names;
}

} // namespace vork
