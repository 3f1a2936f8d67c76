#pragma once

#include "platform/draw/FontResolver.h"
#include "platform/draw/TextEngine.h"
#include "platform/draw/internal/GlyphCache.h"

namespace vork {

// The Linux text engine: fontconfig finds the faces (after the table of substitutes), FreeType
// renders them.
class TFontEngine : public TTextEngine {
public:
    [[nodiscard]] static TFontEngine& Instance();

    [[nodiscard]] TFontResolver& Resolver() { return FResolver; }
    void ReleaseLookups() override
    {
        FResolver.ReleaseConfiguration();
        FGlyphs.ReleaseFiles();
    }

private:
    TFontEngine() = default;
    [[nodiscard]] TTextFace* FindFace(TFont const& font) override;

    TFontResolver FResolver;
    TGlyphCache FGlyphs;
};

} // namespace vork
