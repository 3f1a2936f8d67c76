#pragma once

#include "platform/draw/FaceFit.h"
#include "platform/draw/Glyph.h"
#include "platform/draw/TextFace.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vork {

// One face at one size as the text engine asks for it: the font file's face, the height as TFont has
// it, the synthesized styles and the fit.
struct TStoredFaceKey {
    std::string File;
    int FaceIndex { 0 };
    int Height { 0 };
    bool SynthesizeBold { false };
    bool SynthesizeItalic { false };
    TFaceFit Fit;

    [[nodiscard]] auto operator<=>(TStoredFaceKey const&) const = default;
};

// What FreeType gave for that face: its line metrics and the glyphs a run rendered.
struct TStoredFace {
    TLineMetrics Metrics;
    std::vector<std::pair<char32_t, TGlyph>> Glyphs;
};

using TStoredFaces = std::map<TStoredFaceKey, TStoredFace>;

// Glyphs rendered by FreeType, kept in a file between runs, so that a program started again draws its
// text without starting FreeType at all: no face read, no size set up, none of FreeType's code run.
// (Its faces' tables, sizes and glyph loader took some 300 KB of the intro's heap, and the pages of
// its code it ran another 500 KB.) A face is believed only while its font file's stamp holds, and the
// whole file only while the FreeType library loaded and its settings (FREETYPE_PROPERTIES) are those
// it was written with.
class TGlyphStore {
public:
    // $XDG_CACHE_HOME/vork/glyphs, else ~/.cache/vork/glyphs; none without either (or on the page).
    [[nodiscard]] static std::optional<std::string> DefaultFile();

    explicit TGlyphStore(std::string file)
        : FFile(std::move(file))
    {
    }

    // The faces kept whose font files are as they were; none when the file is missing, not whole, or
    // written for another FreeType.
    [[nodiscard]] TStoredFaces Read() const;

    // A few faces of a few dozen glyphs each take some 50 KB; a file larger than this (a layout of
    // many sizes, as a hostile one may be) would make every start read it, and is not written.
    static constexpr std::size_t MaxFileBytes = std::size_t(4) << 20;

    // Replaces the file with these faces (written beside it, then renamed over it, so that a reader
    // sees one whole file or the other). A file that cannot be written is no error: the next start
    // renders with FreeType again.
    void Write(TStoredFaces const& faces) const;

private:
    std::string FFile;
};

} // namespace vork
