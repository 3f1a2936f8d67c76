#pragma once

#include "platform/core/Export.h"
#include "platform/draw/Color.h"

namespace VORK_API vork {

// The pen of a canvas: lines and outlines. Widths 1 to 3 are what the controls use; wider pens work too.
class TPen {
public:
    [[nodiscard]] TColor Color() const { return FColor; }
    void SetColor(TColor color) { FColor = color; }
    [[nodiscard]] int Width() const { return FWidth; }
    void SetWidth(int width) { FWidth = width < 1 ? 1 : width; }

private:
    TColor FColor { clBlack };
    int FWidth { 1 };
};

} // namespace vork
