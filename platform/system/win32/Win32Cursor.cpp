#include "platform/system/win32/internal/Win32Cursor.h"

#include "platform/draw/gdi/Win32Api.h"

namespace vork {

namespace {

HCURSOR CurrentCursor = nullptr; // nullptr until first shown: the class's arrow
bool CursorChosen = false;

} // namespace

unsigned Win32CursorId(TCursor cursor)
{
    auto id = [](auto resource) { return static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(resource)); };
    switch (cursor) {
    case crNone:
        return 0;
    case crCross:
        return id(IDC_CROSS);
    case crIBeam:
        return id(IDC_IBEAM);
    case crSize:
        return id(IDC_SIZEALL);
    case crSizeNESW:
        return id(IDC_SIZENESW);
    case crSizeNS:
    case crVSplit: // the classic splitters are the program's own pictures: their direction
        return id(IDC_SIZENS);
    case crSizeNWSE:
        return id(IDC_SIZENWSE);
    case crSizeWE:
    case crHSplit:
        return id(IDC_SIZEWE);
    case crUpArrow:
        return id(IDC_UPARROW);
    case crHourGlass:
    case crSQLWait:
        return id(IDC_WAIT);
    case crNoDrop:
    case crNo:
        return id(IDC_NO);
    case crAppStart:
        return id(IDC_APPSTARTING);
    case crHelp:
        return id(IDC_HELP);
    case crHandPoint:
        return id(IDC_HAND);
    default:
        // crArrow; crDrag and crMultiDrag (the program's own pictures on the classic platform, an
        // arrow with a page); a program's own numbers.
        return id(IDC_ARROW);
    }
}

void ShowWin32Cursor(TCursor cursor)
{
    unsigned const id = Win32CursorId(cursor);
    CurrentCursor = id == 0 ? nullptr : LoadCursorW(nullptr, MAKEINTRESOURCEW(id));
    CursorChosen = true;
    SetCursor(CurrentCursor);
}

bool RestoreWin32Cursor()
{
    if (!CursorChosen)
        return false;
    SetCursor(CurrentCursor);
    return true;
}

} // namespace vork
