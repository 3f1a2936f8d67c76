#include "platform/draw/TextEngine.h"

TTextFace* TTextEngine::Face(TFont const& font)
{
    if (FHasLast && font.Height() == FLastHeight && font.Style() == FLastStyle && font.Name() == FLastName)
        return FLastFace;
    FLastFace = FindFace(font);
    FLastName = font.Name();
    FLastHeight = font.Height();
    FLastStyle = font.Style();
    FHasLast = true;
    return FLastFace;
}
