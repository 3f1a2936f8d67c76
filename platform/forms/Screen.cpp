/*
 * Holds the one process-wide screen object and passes a change of its cursor on to the
 * application.
 */
#include "platform/forms/Screen.h"

#include "platform/forms/Application.h"

namespace vork {

namespace {
TScreen& ProcessScreen()
{
    static TScreen screen;
    return screen;
}
}

TScreen* Screen = &ProcessScreen();

void TScreen::SetCursor(TCursor cursor)
{
    if (FCursor == cursor)
        return;
    FCursor = cursor;
    // Without an application the shape is only stored.
    if (Application)
        Application->UpdateCursor();
}

} // namespace vork
