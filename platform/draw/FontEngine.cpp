#include "platform/draw/FontEngine.h"

TFontEngine& TFontEngine::Instance()
{
    static TFontEngine engine;
    return engine;
}

TTextEngine& TTextEngine::Instance()
{
    return TFontEngine::Instance();
}

TTextFace* TFontEngine::FindFace(TFont const& font)
{
    TResolvedFont const& resolved
        = FResolver.Resolve(font.Name(), font.Style().Contains(fsBold), font.Style().Contains(fsItalic));
    return FGlyphs.Face(resolved, font.Height());
}
