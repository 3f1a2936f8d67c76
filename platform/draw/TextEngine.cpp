#include "platform/draw/TextEngine.h"

namespace vork {

TTextFace* TTextEngine::Face(TFont const& font)
{
    if (FHasLast && font.Height() == FLastHeight && font.Style() == FLastStyle && font.Name() == FLastName)
        return FLastFace;
    FHasLast = false; // the engine's cache may let go of the last face while it looks up this one
    FLastFace = FindFace(font);
    FLastName = font.Name();
    FLastHeight = font.Height();
    FLastStyle = font.Style();
    FHasLast = true;
    return FLastFace;
}

} // namespace vork
