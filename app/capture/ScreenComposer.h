#pragma once

#include "platform/draw/Rect.h"
#include "platform/draw/Surface.h"

namespace vork {

// The screen of an animation in which windows of different sizes follow each other (the notice box,
// then the main window): each window's picture in the middle, on the desktop's colour.
class TScreenComposer {
public:
    explicit TScreenComposer(TSize screen);

    // The screen showing `window`: `window` itself when it has the screen's size.
    [[nodiscard]] TSurface const& Compose(TSurface const& window);

    [[nodiscard]] static TPixel Backdrop();

private:
    TSurface FScreen;
};

} // namespace vork
