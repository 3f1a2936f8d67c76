#pragma once

#include "platform/draw/FaceFit.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

typedef struct FT_FaceRec_* FT_Face;
typedef struct FT_SizeRec_* FT_Size;

// One glyph rendered in one colour depth of the period: one byte per pixel, 0 or 1, row by row.
struct TGlyph {
    int Left { 0 };    // from the pen position to the bitmap's left column
    int Top { 0 };     // from the baseline up to the bitmap's top row
    int Width { 0 };
    int Rows { 0 };
    int Advance { 0 }; // whole pixels
    std::vector<std::uint8_t> Bits;
};

// A face at one pixel size, with its line metrics and the glyphs rendered so far.
// Glyphs are monochrome and hinted for it, so the same text always gives the same pixels.
class TSizedFace {
public:
    // `height` as TFont has it: negative the character (em) height, positive the cell height, 0 the
    // default. `fit` scales the glyphs and may set the cell's ascent and descent (see TFaceFit).
    TSizedFace(FT_Face face, int height, bool synthesizeBold, bool synthesizeItalic, TFaceFit fit = {});
    ~TSizedFace();
    TSizedFace(TSizedFace const&) = delete;
    TSizedFace& operator=(TSizedFace const&) = delete;

    [[nodiscard]] int Ascent() const { return FAscent; }
    [[nodiscard]] int Descent() const { return FDescent; }
    // Rows of the underline and strikeout strokes, as offsets from the baseline (down is positive).
    [[nodiscard]] int UnderlineTop() const { return FUnderlineTop; }
    [[nodiscard]] int UnderlineThickness() const { return FUnderlineThickness; }
    [[nodiscard]] int StrikeOutTop() const { return FStrikeOutTop; }
    [[nodiscard]] int StrikeOutThickness() const { return FStrikeOutThickness; }

    // The glyph of `codepoint` (the face's missing-glyph shape when it has none); rendered once and
    // kept while the face's glyphs take less than 16 MB. The reference holds until the next call.
    [[nodiscard]] TGlyph const& Glyph(char32_t codepoint);

private:
    void RequestSize(int height);
    void ReadLineMetrics();
    [[nodiscard]] TGlyph Render(char32_t codepoint);

    FT_Face FFace;
    FT_Size FSize { nullptr };
    bool FSynthesizeBold;
    bool FSynthesizeItalic;
    TFaceFit FFit;
    double FCharacterHeight { 0 }; // pixels, as asked for (before the fit's Size)
    long FBoldStrength { 0 }; // 26.6 pixels
    int FAscent { 0 };
    int FDescent { 0 };
    int FUnderlineTop { 0 };
    int FUnderlineThickness { 1 };
    int FStrikeOutTop { 0 };
    int FStrikeOutThickness { 1 };
    std::unordered_map<char32_t, TGlyph> FGlyphs;
    std::size_t FGlyphBytes { 0 };
};
