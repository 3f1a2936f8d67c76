#include "platform/system/sdl/internal/SdlCursors.h"

namespace vork {

TSdlCursors::~TSdlCursors()
{
    for (SDL_Cursor* cursor : FCursors) {
        if (cursor)
            SDL_FreeCursor(cursor);
    }
}

SDL_SystemCursor TSdlCursors::NearestShape(TCursor cursor)
{
    switch (cursor) {
    case crCross:
        return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case crIBeam:
        return SDL_SYSTEM_CURSOR_IBEAM;
    case crSize:
        return SDL_SYSTEM_CURSOR_SIZEALL;
    case crSizeNESW:
        return SDL_SYSTEM_CURSOR_SIZENESW;
    case crSizeNS:
    case crVSplit: // the splitter's double line has no shape of its own: its direction
        return SDL_SYSTEM_CURSOR_SIZENS;
    case crSizeNWSE:
        return SDL_SYSTEM_CURSOR_SIZENWSE;
    case crSizeWE:
    case crHSplit:
        return SDL_SYSTEM_CURSOR_SIZEWE;
    case crHourGlass:
    case crSQLWait:
        return SDL_SYSTEM_CURSOR_WAIT;
    case crAppStart:
        return SDL_SYSTEM_CURSOR_WAITARROW;
    case crNoDrop:
    case crNo:
        return SDL_SYSTEM_CURSOR_NO;
    case crHandPoint:
        return SDL_SYSTEM_CURSOR_HAND;
    default:
        // crArrow, and the shapes SDL lacks: crUpArrow, crDrag, crMultiDrag and crHelp are arrows
        // with something added; a program's own numbers.
        return SDL_SYSTEM_CURSOR_ARROW;
    }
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
