#include "platform/draw/TextFace.h"

#include <utility>

namespace vork {

namespace {

constexpr std::size_t MaxGlyphBytes = std::size_t(16) << 20;

} // namespace

TGlyph const& TTextFace::Glyph(char32_t codepoint)
{
    auto found = FGlyphs.find(codepoint);
    if (found != FGlyphs.end())
        return found->second;
    TGlyph glyph = Render(codepoint);
    // Texts of many characters at a large size would otherwise keep every glyph they ever drew;
    // past the bound the face starts afresh (callers hold a glyph only until the next one).
    if (FGlyphBytes + glyph.Bits.size() > MaxGlyphBytes) {
        FGlyphs.clear();
        FGlyphBytes = 0;
    }
    FGlyphBytes += glyph.Bits.size();
    return FGlyphs.emplace(codepoint, std::move(glyph)).first->second;
}

} // namespace vork
