#pragma once

#include "platform/core/Export.h"
#include "platform/draw/Glyph.h"

#include <cstddef>
#include <unordered_map>

namespace VORK_API vork {

// The line metrics of a face at one pixel size, as an engine reads them.
struct TLineMetrics {
    int Ascent { 0 };
    int Descent { 0 };
    // Rows of the underline and strikeout strokes, as offsets from the baseline (down is positive).
    int UnderlineTop { 0 };
    int UnderlineThickness { 1 };
    int StrikeOutTop { 0 };
    int StrikeOutThickness { 1 };
};

// A face at one pixel size, as a text engine gives it: its line metrics and its glyphs, each rendered
// once by the engine and then kept here, so the same text costs only lookups the next time. Glyphs
// are monochrome, so the same text always gives the same pixels.
class TTextFace {
public:
    virtual ~TTextFace() = default;
    TTextFace(TTextFace const&) = delete;
    TTextFace& operator=(TTextFace const&) = delete;

    [[nodiscard]] int Ascent() const { return FMetrics.Ascent; }
    [[nodiscard]] int Descent() const { return FMetrics.Descent; }
    [[nodiscard]] int UnderlineTop() const { return FMetrics.UnderlineTop; }
    [[nodiscard]] int UnderlineThickness() const { return FMetrics.UnderlineThickness; }
    [[nodiscard]] int StrikeOutTop() const { return FMetrics.StrikeOutTop; }
    [[nodiscard]] int StrikeOutThickness() const { return FMetrics.StrikeOutThickness; }

    // The glyph of `codepoint` (the face's missing-glyph shape when it has none); rendered once and
    // kept while the face's glyphs take less than 16 MB. The reference holds until the next call.
    [[nodiscard]] TGlyph const& Glyph(char32_t codepoint);

protected:
    TTextFace() = default;
    void SetLineMetrics(TLineMetrics const& metrics) { FMetrics = metrics; }
    // Renders one glyph; called once per codepoint.
    [[nodiscard]] virtual TGlyph Render(char32_t codepoint) = 0;

private:
    TLineMetrics FMetrics;
    std::unordered_map<char32_t, TGlyph> FGlyphs;
    std::size_t FGlyphBytes { 0 };
};

} // namespace vork
