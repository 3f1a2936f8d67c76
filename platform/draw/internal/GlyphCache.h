#pragma once

#include "platform/draw/FontResolver.h"
#include "platform/draw/SizedFace.h"
#include "platform/draw/internal/FontFileBlocks.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

typedef struct FT_LibraryRec_* FT_Library;

namespace vork {

// The FreeType library, the faces opened from font files and, per face and pixel size, the rendered
// glyphs. Everything is kept for the life of the cache, so rendering a text again costs only lookups;
// only past 32 sizes (a hostile layout's) do the sizes start afresh.
class TGlyphCache {
public:
    TGlyphCache();
    ~TGlyphCache();
    TGlyphCache(TGlyphCache const&) = delete;
    TGlyphCache& operator=(TGlyphCache const&) = delete;

    // The resolved font at `height` (TFont's meaning); nullptr when its file cannot be opened. The
    // pointer holds until the next call.
    [[nodiscard]] TSizedFace* Face(TResolvedFont const& font, int height);
    // Closes the font file kept open for the next read; a later read opens it again.
    void ReleaseFiles();

    // The faces read their files through one descriptor, opened by whichever face reads and kept
    // until another face reads: a program's fonts hold one descriptor at most, however many it opens.
    // What was read last stays in the blocks, whichever face it belongs to.
    struct TOpenFile {
        int Descriptor { -1 };
        void const* Owner { nullptr };
        TFontFileBlocks Blocks;
    };

private:
    [[nodiscard]] FT_Face OpenFace(std::string const& file, int index);

    FT_Library FLibrary { nullptr };
    TOpenFile FOpenFile;
    std::map<std::pair<std::string, int>, FT_Face> FFaces;
    std::map<std::tuple<std::string, int, int, bool, bool, TFaceFit>, std::unique_ptr<TSizedFace>> FSizedFaces;
};

} // namespace vork
