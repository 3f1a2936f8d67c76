#pragma once

#include "platform/core/Export.h"
#include "platform/draw/Color.h"

namespace VORK_API vork {

enum class TBrushStyle {
    bsSolid,
    bsClear, // nothing is filled: text draws glyphs only, rectangles only their outline
};
using enum TBrushStyle;

// The brush of a canvas: fills, and the background of text.
class TBrush {
public:
    [[nodiscard]] TColor Color() const { return FColor; }
    void SetColor(TColor color)
    {
        FColor = color;
        FStyle = bsSolid;
    }
    [[nodiscard]] TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle style) { FStyle = style; }

private:
    TColor FColor { clWhite };
    TBrushStyle FStyle { bsSolid };
};

} // namespace vork
