#include "platform/draw/FontEngine.h"

TFontEngine& TFontEngine::Instance()
{
    static TFontEngine engine;
    return engine;
}

TSizedFace* TFontEngine::Face(TFont const& font)
{
    if (FHasLast && font.Height() == FLastHeight && font.Style() == FLastStyle && font.Name() == FLastName)
        return FLastFace;
    TResolvedFont const& resolved
        = FResolver.Resolve(font.Name(), font.Style().Contains(fsBold), font.Style().Contains(fsItalic));
    FLastFace = FGlyphs.Face(resolved, font.Height());
    FLastName = font.Name();
    FLastHeight = font.Height();
    FLastStyle = font.Style();
    FHasLast = true;
    return FLastFace;
}
