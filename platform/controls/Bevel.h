#pragma once

#include "platform/controls/GraphicControl.h"
#include "platform/core/Export.h"

namespace VORK_API vork {

enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
using enum TBevelShape;
std::span<char const* const> EnumNames(TBevelShape);

enum class TBevelStyle { bsLowered, bsRaised };
using enum TBevelStyle;
std::span<char const* const> EnumNames(TBevelStyle);

// A one-pixel bevel drawn over what lies beneath (the interior is not painted).
// bsBox lowered: clBtnShadow on the left column and the top row, clBtnHighlight on the right column
// and the bottom row (the bottom-left corner is shadow, the top-right highlight); raised the reverse.
// bsFrame: two boxes, a lowered frame is an etched groove; the line shapes draw an edge of two lines;
// bsSpacer draws nothing. New bevels are 50 x 50, bsBox, bsLowered.
class TBevel : public TGraphicControl {
public:
    explicit TBevel(TComponent* owner);

    [[nodiscard]] TBevelShape Shape() const { return FShape; }
    void SetShape(TBevelShape shape);
    [[nodiscard]] TBevelStyle Style() const { return FStyle; }
    void SetStyle(TBevelStyle style);

    // Control properties, then Align, ParentShowHint, Shape, ShowHint, Style, Visible.
    void DefineProperties(TPropertyList&) const override;

protected:
    void Paint() override;

private:
    TBevelShape FShape { bsBox };
    TBevelStyle FStyle { bsLowered };
};

} // namespace vork
