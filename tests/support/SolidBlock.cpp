/*
 * Draws a one-colour control whose paint record is the list of clips itself: PaintCount is just
 * the size of that list.
 */
#include "tests/support/SolidBlock.h"

namespace vork {

TSolidBlock::TSolidBlock(TComponent* owner, TColor fill, bool opaque)
    : TGraphicControl(owner)
    , FFill(fill)
{
    if (opaque)
        SetControlStyle(ControlStyle().Include(csOpaque));
}

void TSolidBlock::Paint()
{
    TCanvas& canvas = Canvas();
    PaintClips.push_back(canvas.ClipRect());
    canvas.Brush().SetColor(FFill);
    canvas.FillRect(ClientRect());
}

} // namespace vork
