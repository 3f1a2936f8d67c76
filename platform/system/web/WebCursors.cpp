#include "platform/system/web/internal/WebCursors.h"

namespace vork {

namespace {

// CSS names almost every stock shape. crUpArrow, crDrag and crMultiDrag are arrows with something
// added, which CSS lacks: they show the arrow, as on the other desktops. Shapes not listed
// (crDefault, crArrow, a program's own numbers) are the arrow too.
struct TCssShape {
    TCursor Cursor;
    char const* Name;
};
constexpr TCssShape CssShapes[] = {
    { crNone, "none" },
    { crCross, "crosshair" },
    { crIBeam, "text" },
    { crSize, "move" },
    { crSizeNESW, "nesw-resize" },
    { crSizeNS, "ns-resize" },
    { crSizeNWSE, "nwse-resize" },
    { crSizeWE, "ew-resize" },
    { crHourGlass, "wait" },
    { crNoDrop, "no-drop" },
    { crHSplit, "col-resize" },
    { crVSplit, "row-resize" },
    { crSQLWait, "wait" },
    { crNo, "not-allowed" },
    { crAppStart, "progress" },
    { crHelp, "help" },
    { crHandPoint, "pointer" },
};

} // namespace

char const* CssCursorName(TCursor cursor)
{
    for (TCssShape const& shape : CssShapes) {
        if (shape.Cursor == cursor)
            return shape.Name;
    }
    return "default";
}

} // namespace vork
