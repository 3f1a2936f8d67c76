#pragma once

#include "platform/controls/GraphicControl.h"

#include <vector>

namespace vork {

// A window-less test control that fills its whole client area with one colour, counts its paints and
// remembers the canvas clip of each (in the parent's surface coordinates). Opaque when asked.
class TSolidBlock : public TGraphicControl {
public:
    TSolidBlock(TComponent* owner, TColor fill, bool opaque = false);

    [[nodiscard]] TColor Fill() const { return FFill; }
    void SetFill(TColor fill) { FFill = fill; }
    [[nodiscard]] int PaintCount() const { return static_cast<int>(PaintClips.size()); }
    std::vector<TRect> PaintClips;

protected:
    void Paint() override;

private:
    TColor FFill;
};

} // namespace vork
