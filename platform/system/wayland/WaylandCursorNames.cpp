#include "platform/system/wayland/internal/WaylandCursorNames.h"

#include <algorithm>
#include <array>

namespace vork {

namespace {

struct TThemeShape {
    TCursor Cursor;
    std::array<char const*, 3> Names; // unused places are null
};

// The cross is the thin one X11 shows (tcross). Where a theme has a shape of the classic platform's
// own, it is that one (crHelp's question mark, crUpArrow); the splitters' double lines are their
// direction's double arrow, as in the SDL table.
constexpr TThemeShape ThemeShapes[] = {
    { crCross, { "tcross", "crosshair", "cross" } },
    { crIBeam, { "xterm", "text", nullptr } },
    { crSize, { "fleur", "all-scroll", "move" } },
    { crSizeNESW, { "fd_double_arrow", "nesw-resize", "size_bdiag" } },
    { crSizeNS, { "sb_v_double_arrow", "ns-resize", "size_ver" } },
    { crVSplit, { "sb_v_double_arrow", "row-resize", "ns-resize" } },
    { crSizeNWSE, { "bd_double_arrow", "nwse-resize", "size_fdiag" } },
    { crSizeWE, { "sb_h_double_arrow", "ew-resize", "size_hor" } },
    { crHSplit, { "sb_h_double_arrow", "col-resize", "ew-resize" } },
    { crUpArrow, { "sb_up_arrow", "up-arrow", "left_ptr" } },
    { crHourGlass, { "watch", "wait", nullptr } },
    { crSQLWait, { "watch", "wait", nullptr } },
    { crAppStart, { "left_ptr_watch", "progress", "watch" } },
    { crNoDrop, { "crossed_circle", "not-allowed", "no-drop" } },
    { crNo, { "crossed_circle", "not-allowed", nullptr } },
    { crHelp, { "question_arrow", "help", "left_ptr" } },
    { crHandPoint, { "hand2", "pointer", "hand1" } },
};

constexpr std::array<char const*, 2> Arrow { "left_ptr", "default" };

} // namespace

std::span<char const* const> ThemeCursorNames(TCursor cursor)
{
    if (cursor == crNone)
        return {};
    auto const shape = std::find_if(std::begin(ThemeShapes), std::end(ThemeShapes),
        [cursor](TThemeShape const& entry) { return entry.Cursor == cursor; });
    if (shape == std::end(ThemeShapes))
        return Arrow;
    auto const used = std::find(shape->Names.begin(), shape->Names.end(), nullptr);
    return { shape->Names.begin(), used };
}

} // namespace vork
