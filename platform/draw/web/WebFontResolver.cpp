// The font resolver of the web build: the page has no fontconfig and no fonts of the machine's, so
// the faces it can use are shipped with it (WebFonts.cmake copies them from Debian's font packages
// into the program's file system, under /fonts) and chosen here by the rules fontconfig follows on
// a Debian desktop with those packages: the same substitutes first, the metric-compatible aliases
// fontconfig knows, and DejaVu Sans for any other name. Bold or italic that a family lacks is
// synthesised, as fontconfig asks for it.

#include "platform/draw/FontResolver.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace vork {

namespace {

struct TShippedFace {
    std::string_view Family;
    bool Bold;
    bool Italic;
    std::string_view File;
};

constexpr std::string_view FontFolder = "/fonts/";

constexpr std::array<TShippedFace, 11> ShippedFaces { {
    { "Liberation Sans", false, false, "LiberationSans-Regular.ttf" },
    { "Liberation Sans", true, false, "LiberationSans-Bold.ttf" },
    { "Liberation Sans", false, true, "LiberationSans-Italic.ttf" },
    { "Liberation Sans", true, true, "LiberationSans-BoldItalic.ttf" },
    { "Slender Stubby BRK", false, false, "slenstub.ttf" },
    { "DejaVu Sans", false, false, "DejaVuSans.ttf" },
    { "DejaVu Sans", true, false, "DejaVuSans-Bold.ttf" },
    { "URW Gothic", false, false, "URWGothic-Book.otf" },
    { "URW Gothic", true, false, "URWGothic-Demi.otf" },
    { "URW Gothic", false, true, "URWGothic-BookOblique.otf" },
    { "URW Gothic", true, true, "URWGothic-DemiOblique.otf" },
} };

// The names fontconfig's configuration maps onto a shipped family (its metric aliases).
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> Aliases { {
    { "Arial", "Liberation Sans" },
    { "Helvetica", "Liberation Sans" },
    { "sans-serif", "DejaVu Sans" },
    { "sans", "DejaVu Sans" },
    { "Century Gothic", "URW Gothic" },
} };

// fontconfig's answer when nothing else fits.
constexpr std::string_view DefaultFamily = "DejaVu Sans";

// Family names compare as fontconfig compares them: case and spaces do not count.
bool SameFamily(std::string_view a, std::string_view b)
{
    auto const next = [](std::string_view text, std::size_t& at) {
        while (at < text.size() && text[at] == ' ')
            ++at;
        return at < text.size() ? std::tolower(static_cast<unsigned char>(text[at++])) : -1;
    };
    std::size_t i = 0;
    std::size_t j = 0;
    for (;;) {
        int const x = next(a, i);
        int const y = next(b, j);
        if (x != y)
            return false;
        if (x < 0)
            return true;
    }
}

std::string_view ShippedFamily(std::string_view asked)
{
    for (TShippedFace const& face : ShippedFaces)
        if (SameFamily(face.Family, asked))
            return face.Family;
    for (auto const& [alias, family] : Aliases)
        if (SameFamily(alias, asked))
            return family;
    return DefaultFamily;
}

// The family's face closest to the style: the weight counts before the slant, as in fontconfig.
TShippedFace const& ClosestFace(std::string_view family, bool bold, bool italic)
{
    TShippedFace const* best = nullptr;
    int bestScore = -1;
    for (TShippedFace const& face : ShippedFaces) {
        if (face.Family != family)
            continue;
        int const score = (face.Bold == bold ? 2 : 0) + (face.Italic == italic ? 1 : 0);
        if (score > bestScore) {
            best = &face;
            bestScore = score;
        }
    }
    return *best;
}

} // namespace

TFontResolver::~TFontResolver()
{
    (void)FConfig; // fontconfig's configuration: the page has none
}

// The page's faces are a table of the shipped files: there is no configuration to let go of.
void TFontResolver::ReleaseConfiguration() { }

TResolvedFont TFontResolver::Match(std::string const& family, bool bold, bool italic)
{
    std::string_view const asked = SubstituteFamily(family);
    TShippedFace const& face = ClosestFace(ShippedFamily(asked), bold, italic);
    TResolvedFont resolved;
    resolved.Family = face.Family;
    resolved.File = std::string(FontFolder) + std::string(face.File);
    resolved.SynthesizeBold = bold && !face.Bold;
    resolved.SynthesizeItalic = italic && !face.Italic;
    if (resolved.Family == asked)
        resolved.Fit = SubstituteFit(family);
    return resolved;
}

} // namespace vork
