#pragma once

#include "platform/core/Cursor.h"

#include <SDL.h>

#include <array>

namespace vork {

// The pointer shapes of an SDL desktop: SDL's system cursors, made on first use and kept until the
// window system ends. SDL has fewer shapes than the classic platform; the rest show the nearest one
// (the table in SdlCursors.cpp).
class TSdlCursors {
public:
    TSdlCursors() = default;
    ~TSdlCursors(); // frees the cursors made (before SDL's video closes)
    TSdlCursors(TSdlCursors const&) = delete;
    TSdlCursors& operator=(TSdlCursors const&) = delete;

    // Shows `cursor` over every window; crNone hides the pointer.
    void Show(TCursor cursor);
    // SDL's shape for a classic one (crNone has none: the arrow).
    [[nodiscard]] static SDL_SystemCursor NearestShape(TCursor cursor);

private:
    std::array<SDL_Cursor*, SDL_NUM_SYSTEM_CURSORS> FCursors {};
};

} // namespace vork
