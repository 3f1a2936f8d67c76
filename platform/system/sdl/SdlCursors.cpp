#include "platform/system/sdl/internal/SdlCursors.h"

namespace vork {

TSdlCursors::~TSdlCursors()
{
    for (SDL_Cursor* cursor : FCursors) {
        if (cursor)
            SDL_FreeCursor(cursor);
    }
}

namespace {

// The shapes SDL lacks show their nearest: crUpArrow, crDrag, crMultiDrag and crHelp are arrows
// with something added, so the arrow; the splitters' double lines their direction. Shapes not
// listed (crArrow, a program's own numbers) are the arrow too.
struct TNearestShape {
    TCursor Cursor;
    SDL_SystemCursor Shape;
};
constexpr TNearestShape NearestShapes[] = {
    { crCross, SDL_SYSTEM_CURSOR_CROSSHAIR },
    { crIBeam, SDL_SYSTEM_CURSOR_IBEAM },
    { crSize, SDL_SYSTEM_CURSOR_SIZEALL },
    { crSizeNESW, SDL_SYSTEM_CURSOR_SIZENESW },
    { crSizeNS, SDL_SYSTEM_CURSOR_SIZENS },
    { crVSplit, SDL_SYSTEM_CURSOR_SIZENS },
    { crSizeNWSE, SDL_SYSTEM_CURSOR_SIZENWSE },
    { crSizeWE, SDL_SYSTEM_CURSOR_SIZEWE },
    { crHSplit, SDL_SYSTEM_CURSOR_SIZEWE },
    { crHourGlass, SDL_SYSTEM_CURSOR_WAIT },
    { crSQLWait, SDL_SYSTEM_CURSOR_WAIT },
    { crAppStart, SDL_SYSTEM_CURSOR_WAITARROW },
    { crNoDrop, SDL_SYSTEM_CURSOR_NO },
    { crNo, SDL_SYSTEM_CURSOR_NO },
    { crHandPoint, SDL_SYSTEM_CURSOR_HAND },
};

} // namespace

SDL_SystemCursor TSdlCursors::NearestShape(TCursor cursor)
{
    for (TNearestShape const& entry : NearestShapes) {
        if (entry.Cursor == cursor)
            return entry.Shape;
    }
    return SDL_SYSTEM_CURSOR_ARROW;
}

void TSdlCursors::Show(TCursor cursor)
{
    if (cursor == crNone) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    SDL_SystemCursor const shape = NearestShape(cursor);
    SDL_Cursor*& made = FCursors[shape];
    if (!made)
        made = SDL_CreateSystemCursor(shape);
    // Without the shape (a display that cannot make it) the pointer stays as it is.
    if (made)
        SDL_SetCursor(made);
    SDL_ShowCursor(SDL_ENABLE);
}

} // namespace vork
