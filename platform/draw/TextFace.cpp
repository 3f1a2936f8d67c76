#include "platform/draw/TextFace.h"

TGlyph const& TTextFace::Glyph(char32_t codepoint)
{
    auto found = FGlyphs.find(codepoint);
    if (found != FGlyphs.end())
        return found->second;
    return FGlyphs.emplace(codepoint, Render(codepoint)).first->second;
}
