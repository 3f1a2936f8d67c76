#pragma once

#include "platform/draw/FontResolver.h"
#include "platform/draw/TextFace.h"
#include "platform/draw/internal/GlyphStore.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vork {

class TGlyphCache;

// A face whose line metrics and glyphs an earlier run kept (TGlyphStore); a glyph it lacks comes from
// FreeType's face of the same font and size, opened only then.
class TKeptFace : public TTextFace {
public:
    using TFreeTypeFace = std::function<TTextFace*()>;

    TKeptFace(TStoredFace&& stored, TFreeTypeFace freeType);

    // Whether FreeType was asked for a glyph the face lacked since it was read or last written.
    [[nodiscard]] bool RenderedHere() const { return FRenderedHere; }
    void Written() { FRenderedHere = false; }

private:
    [[nodiscard]] TGlyph Render(char32_t codepoint) override;

    TFreeTypeFace FFreeType;
    bool FRenderedHere { false };
};

// The faces of the glyph store, standing in for FreeType's: read at the first request, they answer
// every request for a face they hold; what FreeType renders in a run is written back when start-up
// lets its lookups go.
class TKeptGlyphs {
public:
    // Keeps glyphs in `file`, or nowhere when there is none.
    explicit TKeptGlyphs(std::optional<std::string> file);

    // The kept face of `font` at `height` (TFont's meaning); nullptr when none is kept. The glyphs it
    // lacks come from `freeType`'s face of the same font and size.
    [[nodiscard]] TTextFace* Face(TResolvedFont const& font, int height, TGlyphCache& freeType);

    // Writes the faces of this run (the kept ones and those `rendered` opened), when FreeType rendered
    // a glyph since they were read or last written; the faces kept for other programs (not asked for
    // until now) are written with them the first time, and let go after it either way.
    void Keep(TGlyphCache const& rendered);

private:
    void ReadOnce();

    std::optional<std::string> FFile;
    bool FRead { false };
    TStoredFaces FNotAskedFor;
    std::map<TStoredFaceKey, std::unique_ptr<TKeptFace>> FFaces;
};

} // namespace vork
