#pragma once

#include "platform/draw/FontResolver.h"
#include "platform/draw/TextEngine.h"
#include "platform/draw/internal/GlyphCache.h"
#include "platform/draw/internal/KeptGlyphs.h"

namespace vork {

// The Linux text engine: fontconfig finds the faces (after the table of substitutes), FreeType
// renders them, and what it rendered is kept between runs (TKeptGlyphs): a start that finds all its
// glyphs kept runs neither fontconfig nor FreeType.
class TFontEngine : public TTextEngine {
public:
    [[nodiscard]] static TFontEngine& Instance();

    [[nodiscard]] TFontResolver& Resolver() { return FResolver; }
    void ReleaseLookups() override
    {
        FResolver.ReleaseConfiguration();
        FKept.Keep(FGlyphs);
        FGlyphs.ReleaseFiles();
    }

    // What was rendered after start-up (a message box, a menu) is kept at the end.
    ~TFontEngine() { FKept.Keep(FGlyphs); }

private:
    TFontEngine() = default;
    [[nodiscard]] TTextFace* FindFace(TFont const& font) override;

    TFontResolver FResolver;
    TGlyphCache FGlyphs;
    TKeptGlyphs FKept { TGlyphStore::DefaultFile() };
};

} // namespace vork
