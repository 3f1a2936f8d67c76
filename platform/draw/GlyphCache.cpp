#include "platform/draw/internal/GlyphCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace vork {

namespace {

constexpr std::size_t MaxSizedFaces = 32;

} // namespace

TGlyphCache::TGlyphCache() { FT_Init_FreeType(&FLibrary); }

TGlyphCache::~TGlyphCache()
{
    // Sizes belong to their faces, and faces to the library: release in that order.
    FSizedFaces.clear();
    for (auto& [key, face] : FFaces) {
        if (face)
            FT_Done_Face(face);
    }
    if (FLibrary)
        FT_Done_FreeType(FLibrary);
}

FT_Face TGlyphCache::OpenFace(std::string const& file, int index)
{
    auto key = std::make_pair(file, index);
    auto found = FFaces.find(key);
    if (found != FFaces.end())
        return found->second;
    FT_Face face = nullptr;
    // A file that fails to open is remembered as such, so it is not tried on every text.
    if (!FLibrary || FT_New_Face(FLibrary, file.c_str(), index, &face) != 0)
        face = nullptr;
    FFaces.emplace(std::move(key), face);
    return face;
}

TSizedFace* TGlyphCache::Face(TResolvedFont const& font, int height)
{
    if (font.File.empty())
        return nullptr;
    auto key = std::make_tuple(font.File, font.FaceIndex, height, font.SynthesizeBold, font.SynthesizeItalic, font.Fit);
    auto found = FSizedFaces.find(key);
    if (found != FSizedFaces.end())
        return found->second.get();
    // A layout of many sizes would otherwise keep every size it ever drew; past the bound the cache
    // starts afresh (the engine holds a face only until the next request).
    if (FSizedFaces.size() >= MaxSizedFaces)
        FSizedFaces.clear();
    FT_Face face = OpenFace(font.File, font.FaceIndex);
    std::unique_ptr<TSizedFace> sized;
    if (face)
        sized = std::make_unique<TSizedFace>(face, height, font.SynthesizeBold, font.SynthesizeItalic, font.Fit);
    return FSizedFaces.emplace(std::move(key), std::move(sized)).first->second.get();
}

} // namespace vork
