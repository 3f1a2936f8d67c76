#pragma once

#include "platform/core/Cursor.h"

namespace vork {

// The screen the program's windows are on, as the whole program sees it: one per process (`Screen`).
class TScreen {
public:
    // The pointer's shape over every window of the program while it is not crDefault (a program
    // shows crHourGlass this way while it is busy); crDefault gives each control its own again.
    // The change shows at once.
    [[nodiscard]] TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor cursor);

private:
    TCursor FCursor { crDefault };
};

// The process-wide screen.
extern TScreen* Screen;

} // namespace vork
