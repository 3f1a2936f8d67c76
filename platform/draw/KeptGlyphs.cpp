/*
 * Serves faces from glyphs kept by an earlier run and falls back to FreeType for the glyphs they
 * lack. The file is read once, into FNotAskedFor; Face moves an entry from there to FFaces when it
 * is first requested. Keep merges both maps with what FreeType's cache rendered and writes the
 * result back.
 */
#include "platform/draw/internal/KeptGlyphs.h"

#include "platform/draw/internal/GlyphCache.h"

#include <utility>

namespace vork {

namespace {

TStoredFaceKey KeyOf(TResolvedFont const& font, int height)
{
    return { font.File, font.FaceIndex, height, font.SynthesizeBold, font.SynthesizeItalic, font.Fit };
}

// Copies the glyphs, so the live face stays usable after the write.
TStoredFace StoredOf(TTextFace const& face)
{
    TStoredFace stored { face.LineMetrics(), {} };
    for (auto const& [codepoint, glyph] : face.KeptGlyphs())
        stored.Glyphs.emplace_back(codepoint, glyph);
    return stored;
}

} // namespace

TKeptFace::TKeptFace(TStoredFace&& stored, TFreeTypeFace freeType)
    : FFreeType(std::move(freeType))
{
    SetLineMetrics(stored.Metrics);
    for (auto& [codepoint, glyph] : stored.Glyphs)
        KeepGlyph(codepoint, std::move(glyph));
}

// Without a FreeType face the glyph is empty, and the face does not count as having rendered.
TGlyph TKeptFace::Render(char32_t codepoint)
{
    TTextFace* const face = FFreeType();
    if (!face)
        return {};
    FRenderedHere = true;
    return face->Glyph(codepoint);
}

TKeptGlyphs::TKeptGlyphs(std::optional<std::string> file)
    : FFile(std::move(file))
{
}

void TKeptGlyphs::ReadOnce()
{
    if (FRead)
        return;
    // Set before reading, so a missing or refused file is not tried again.
    FRead = true;
    if (FFile)
        FNotAskedFor = TGlyphStore(*FFile).Read();
}

TTextFace* TKeptGlyphs::Face(TResolvedFont const& font, int height, TGlyphCache& freeType)
{
    if (font.File.empty())
        return nullptr;
    TStoredFaceKey key = KeyOf(font, height);
    if (auto const found = FFaces.find(key); found != FFaces.end())
        return found->second.get();
    ReadOnce();
    auto const stored = FNotAskedFor.find(key);
    if (stored == FNotAskedFor.end())
        return nullptr;
    // The face is looked up anew on each call, since TGlyphCache may drop its sized faces.
    // `freeType` is held by reference and must outlive these calls; `font` is copied.
    auto face = std::make_unique<TKeptFace>(
        std::move(stored->second), [&freeType, font, height]() -> TTextFace* { return freeType.Face(font, height); });
    FNotAskedFor.erase(stored);
    return FFaces.emplace(std::move(key), std::move(face)).first->second.get();
}

void TKeptGlyphs::Keep(TGlyphCache const& rendered)
{
    if (!FFile)
        return;
    ReadOnce();
    // Nothing is copied unless FreeType rendered something in this run.
    bool renderedHere = false;
    for (auto const& [key, face] : FFaces)
        renderedHere = renderedHere || face->RenderedHere();
    rendered.ForEachFace([&](TResolvedFont const& font, int height, TTextFace const& face) {
        // A kept face holds every glyph FreeType's face of the same key rendered for it, and more.
        renderedHere = renderedHere || (!face.KeptGlyphs().empty() && !FFaces.contains(KeyOf(font, height)));
    });
    if (renderedHere) {
        TStoredFaces faces = std::move(FNotAskedFor);
        for (auto const& [key, face] : FFaces)
            faces.insert_or_assign(key, StoredOf(*face));
        // try_emplace lets the kept face win where both have the same key.
        rendered.ForEachFace([&](TResolvedFont const& font, int height, TTextFace const& face) {
            if (!face.KeptGlyphs().empty())
                faces.try_emplace(KeyOf(font, height), StoredOf(face));
        });
        TGlyphStore(*FFile).Write(faces);
        for (auto& [key, face] : FFaces)
            face->Written();
    }
    // A moved-from map has unspecified contents, so it is emptied explicitly.
    FNotAskedFor.clear();
}

} // namespace vork
