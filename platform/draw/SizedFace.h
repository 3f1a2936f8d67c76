#pragma once

#include "platform/core/Export.h"
#include "platform/draw/FaceFit.h"
#include "platform/draw/TextFace.h"

typedef struct FT_FaceRec_* FT_Face;
typedef struct FT_SizeRec_* FT_Size;

namespace VORK_API vork {

// A FreeType face at one pixel size; glyphs are monochrome and hinted for it.
class TSizedFace : public TTextFace {
public:
    // `height` as TFont has it: negative the character (em) height, positive the cell height, 0 the
    // default. `fit` scales the glyphs and may set the cell's ascent and descent (see TFaceFit).
    TSizedFace(FT_Face face, int height, bool synthesizeBold, bool synthesizeItalic, TFaceFit fit = {});
    ~TSizedFace() override;

private:
    void RequestSize(int height);
    void ReadLineMetrics();
    void ReadStrokes(TLineMetrics& lines) const;
    [[nodiscard]] TGlyph Render(char32_t codepoint) override;

    FT_Face FFace;
    FT_Size FSize { nullptr };
    bool FSynthesizeBold;
    bool FSynthesizeItalic;
    TFaceFit FFit;
    double FCharacterHeight { 0 }; // pixels, as asked for (before the fit's Size)
    long FBoldStrength { 0 };      // 26.6 pixels
};

} // namespace vork
