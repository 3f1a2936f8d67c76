#pragma once

#include "platform/draw/Font.h"
#include "platform/draw/FontResolver.h"
#include "platform/draw/GlyphCache.h"
#include "platform/draw/SizedFace.h"

#include <string>

// The process-wide font engine: fontconfig for finding faces, FreeType for rendering them.
// Used from the one thread that draws.
class TFontEngine {
public:
    [[nodiscard]] static TFontEngine& Instance();

    // The face and size that `font` draws with, never nullptr. Throws EOutOfResources naming the family asked for
    // when no face can be had at all (fontconfig knows no font, or FreeType cannot read the one it
    // gives): text that cannot be drawn would leave every label empty and every text banner failing.
    [[nodiscard]] TSizedFace* Face(TFont const& font);
    [[nodiscard]] TFontResolver& Resolver() { return FResolver; }

private:
    TFontEngine() = default;

    TFontResolver FResolver;
    TGlyphCache FGlyphs;
    // The last request and its answer: labels repaint with the same font over and over.
    std::string FLastName;
    int FLastHeight { 0 };
    TFontStyles FLastStyle;
    TSizedFace* FLastFace { nullptr };
    bool FHasLast { false };
};
