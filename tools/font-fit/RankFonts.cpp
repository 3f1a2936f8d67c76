// Ranks installed faces as substitutes for the intro's decorative faces, and prints the fit (size,
// width, cell) that each needs to give the main window its designed geometry. Measures with the
// platform's own font code (fontconfig to find a family, TSizedFace to size and render it), so what
// it reports is what the intro will draw. Usage: rank-fonts [--top N] [--all | family...]
//
// The big letters ("KlingonBlade", bold): each label's automatic width within 10 % of its stored
// width, the tops of "V" and "9" under the title panel (above y 64), "H" reaching under the banner
// (below y 256) and clear of Bevel1's ring (x 104). The title "Vork Tide Haulers 1997" (-35 bold) fits
// the 401 pixels of Banner1. The credit ("Oswald Conspiracy", -35): "by [VoRk] " about 175 wide and 54
// high, its ink below the 16 rows that the bottom panel cuts off.

#include "platform/draw/FaceFit.h"
#include "platform/draw/FontResolver.h"
#include "platform/draw/SizedFace.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace vork;

namespace {

// The designed cell of the big letters: 101 (102 stored) rows at -96, 135 at -128.
constexpr double CellAscent = 0.94;
constexpr double CellDescent = 0.115;

struct TInk {
    int Width { 0 };                       // the text's advance: a label's automatic width
    int Height { 0 };                      // ascent + descent: its automatic height
    int Left { 1 << 20 }, Top { 1 << 20 }; // ink box, from the cell's top-left corner
    int Right { -(1 << 20) }, Bottom { -(1 << 20) };
    [[nodiscard]] bool Empty() const { return Right < Left; }
};

TInk Measure(TSizedFace& face, std::u32string const& text)
{
    TInk ink;
    int pen = 0;
    for (char32_t c : text) {
        TGlyph const& glyph = face.Glyph(c);
        for (int row = 0; row < glyph.Rows; ++row)
            for (int column = 0; column < glyph.Width; ++column)
                if (glyph.Bits[static_cast<std::size_t>(row) * glyph.Width + column]) {
                    int const x = pen + glyph.Left + column;
                    int const y = face.Ascent() - glyph.Top + row;
                    ink.Left = std::min(ink.Left, x);
                    ink.Right = std::max(ink.Right, x + 1);
                    ink.Top = std::min(ink.Top, y);
                    ink.Bottom = std::max(ink.Bottom, y + 1);
                }
        pen += glyph.Advance;
    }
    ink.Width = pen;
    ink.Height = face.Ascent() + face.Descent();
    return ink;
}

struct TCandidate {
    std::string Family;
    std::string File;
    int Index { 0 };
    bool SynthesizeBold { false };
};

class TFaces {
public:
    TFaces() { FT_Init_FreeType(&FLibrary); }
    ~TFaces()
    {
        FSized.clear();
        for (FT_Face face : FOpen)
            FT_Done_Face(face);
        FT_Done_FreeType(FLibrary);
    }
    TInk Measure(TCandidate const& font, int height, TFaceFit fit, std::u32string const& text)
    {
        FT_Face face = nullptr;
        if (FT_New_Face(FLibrary, font.File.c_str(), font.Index, &face) != 0)
            return {};
        FOpen.push_back(face);
        FSized.push_back(std::make_unique<TSizedFace>(face, height, font.SynthesizeBold, false, fit));
        return ::Measure(*FSized.back(), text);
    }

private:
    FT_Library FLibrary { nullptr };
    std::vector<FT_Face> FOpen;
    std::vector<std::unique_ptr<TSizedFace>> FSized;
};

struct TBigLetter {
    char const* Name;
    char32_t Letter;
    int Height;
    int StoredWidth;
};
constexpr TBigLetter BigLetters[] = { { "V", U'V', -96, 48 }, { "T", U'T', -96, 72 }, { "H", U'H', -96, 48 },
    { "9", U'9', -128, 64 }, { "7", U'7', -128, 65 } };

struct TVerdict {
    TFaceFit Fit;
    int Passed { 0 };
    int Checks { 0 };
    std::string Details;
    double Distortion { 0 };
};

void Check(TVerdict& verdict, bool passed, std::string const& what)
{
    ++verdict.Checks;
    verdict.Passed += passed;
    verdict.Details += (passed ? " " : " !") + what;
}

std::string Text(char const* format, auto... values)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

// The fit for the big letters: the designed cell; the size that brings the tops of "V" and "9" a few
// rows under the cell's top; the width that centres the five widths on their stored ones.
TVerdict FitBigLetters(TFaces& faces, TCandidate const& font)
{
    TFaceFit identity;
    TInk const v = faces.Measure(font, -96, identity, U"V");
    TInk const nine = faces.Measure(font, -128, identity, U"9");
    TVerdict verdict;
    if (v.Empty() || nine.Empty())
        return verdict;
    // Where the designed baseline lies, and how far the letters reach above it at the face's size.
    TFaceFit probe { 1.0, 1.0, CellAscent, CellDescent };
    TInk const vProbe = faces.Measure(font, -96, probe, U"V");
    TInk const nineProbe = faces.Measure(font, -128, probe, U"9");
    auto const baselineV = static_cast<double>(std::lround(CellAscent * 96));
    auto const baseline9 = static_cast<double>(std::lround(CellAscent * 128));
    double const capV = baselineV - vProbe.Top;
    double const cap9 = baseline9 - nineProbe.Top;
    // Tops at 3 rows under the cell's top (the title panel covers the first 8 rows of both labels).
    double const size = std::min((baselineV - 3) / capV, (baseline9 - 3) / cap9);
    TFaceFit fit { size, 1.0, CellAscent, CellDescent };
    double low = 1e9, high = 0;
    for (auto const& letter : BigLetters) {
        double const ratio = letter.StoredWidth
            / double(faces.Measure(font, letter.Height, fit, { letter.Letter }).Width);
        low = std::min(low, ratio);
        high = std::max(high, ratio);
    }
    fit.Width = std::sqrt(low * high);
    // "H" must stay left of Bevel1's ring: narrow it further if it does not.
    TInk h = faces.Measure(font, -96, fit, U"H");
    while (h.Right > 56 && fit.Width > 0.3) {
        fit.Width *= 0.98;
        h = faces.Measure(font, -96, fit, U"H");
    }
    fit.Width = std::round(fit.Width * 100) / 100;
    fit.Size = std::round(fit.Size * 100) / 100;
    verdict.Fit = fit;

    for (auto const& letter : BigLetters) {
        TInk const ink = faces.Measure(font, letter.Height, fit, { letter.Letter });
        Check(verdict, std::abs(ink.Width - letter.StoredWidth) <= letter.StoredWidth / 10.0,
            Text("%s %d/%d", letter.Name, ink.Width, letter.StoredWidth));
        if (letter.Letter == U'V' || letter.Letter == U'9')
            Check(verdict, ink.Top >= 0 && ink.Top < 8, Text("%s-top %d", letter.Name, ink.Top));
        if (letter.Letter == U'H') {
            Check(verdict, ink.Bottom > 88, Text("H-bottom %d", ink.Bottom));
            Check(verdict, ink.Right <= 56, Text("H-right %d", ink.Right));
        }
    }
    TInk const title = faces.Measure(font, -35, fit, U"Vork Tide Haulers 1997");
    Check(verdict, title.Width <= 401 && title.Width >= 361 && title.Height <= 49 && title.Top >= 0,
        Text("title %dx%d", title.Width, title.Height));
    verdict.Distortion = std::abs(std::log(fit.Size)) + std::abs(std::log(fit.Width));
    return verdict;
}

// The fit for the credit: its own size, the cell of 54 rows at -35 with the ink under row 16, the
// width of 175.
TVerdict FitCredit(TFaces& faces, TCandidate const& font)
{
    std::u32string const credit = U"by [VoRk] ";
    TVerdict verdict;
    TInk const natural = faces.Measure(font, -35, {}, credit);
    if (natural.Empty())
        return verdict;
    double const cell = 54.0 / 35.0;
    // Ink from 18 rows under the cell's top: find the ascent that puts the tallest ink there.
    TFaceFit fit { 1.0, 1.0, 1.0, cell - 1.0 };
    TInk probe = faces.Measure(font, -35, fit, credit);
    double const above = 35.0 - probe.Top; // ink rows above the baseline
    fit.Ascent = std::round((18 + above) / 35.0 * 1000) / 1000;
    fit.Descent = std::round((cell - fit.Ascent) * 1000) / 1000;
    fit.Width = std::round(175.0 / faces.Measure(font, -35, fit, credit).Width * 100) / 100;
    verdict.Fit = fit;
    TInk const ink = faces.Measure(font, -35, fit, credit);
    Check(verdict, std::abs(ink.Width - 175) <= 17.5, Text("width %d/175", ink.Width));
    Check(verdict, std::abs(ink.Height - 54) <= 5.4, Text("height %d/54", ink.Height));
    Check(verdict, ink.Top >= 16 && ink.Bottom <= ink.Height, Text("ink %d..%d", ink.Top, ink.Bottom));
    verdict.Distortion = std::abs(std::log(fit.Width));
    return verdict;
}

std::vector<std::string> AllFamilies()
{
    std::set<std::string> families;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
            families.insert(reinterpret_cast<char const*>(family));
    }
    if (set)
        FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return { families.begin(), families.end() };
}

struct TRow {
    std::string Family;
    TVerdict Verdict;
};

void PrintRanking(char const* title, std::vector<TRow> rows, std::size_t top)
{
    std::sort(rows.begin(), rows.end(), [](TRow const& a, TRow const& b) {
        // A face without the letters cannot stand in at all.
        if ((a.Verdict.Checks == 0) != (b.Verdict.Checks == 0))
            return b.Verdict.Checks == 0;
        int const missedA = a.Verdict.Checks - a.Verdict.Passed, missedB = b.Verdict.Checks - b.Verdict.Passed;
        if (missedA != missedB)
            return missedA < missedB;
        return a.Verdict.Distortion < b.Verdict.Distortion;
    });
    std::printf("%s\n", title);
    std::printf("%-4s %-32s %5s %5s %6s %6s  %-6s %s\n", "rank", "family", "size", "width", "ascent", "descent",
        "passed", "measured (! = missed)");
    int rank = 0;
    for (auto const& row : rows) {
        if (static_cast<std::size_t>(rank) >= top)
            break;
        auto const& v = row.Verdict;
        std::printf("%-4d %-32s %5.2f %5.2f %6.3f %6.3f  %d/%-4d%s\n", ++rank, row.Family.c_str(), v.Fit.Size,
            v.Fit.Width, v.Fit.Ascent, v.Fit.Descent, v.Passed, v.Checks, v.Details.c_str());
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> families;
    std::size_t top = static_cast<std::size_t>(-1);
    bool all = false;
    for (int i = 1; i < argc; ++i) {
        std::string const argument = argv[i];
        if (argument == "--top" && i + 1 < argc)
            top = static_cast<std::size_t>(std::stoul(argv[++i]));
        else if (argument == "--all")
            all = true;
        else
            families.push_back(argument);
    }
    if (all || families.empty())
        families = AllFamilies();

    TFontResolver resolver;
    TFaces faces;
    std::vector<TRow> letters, credits;
    for (auto const& family : families) {
        TResolvedFont const& bold = resolver.Resolve(family, true, false);
        TResolvedFont const& regular = resolver.Resolve(family, false, false);
        if (bold.Family != family || regular.Family != family) {
            std::fprintf(stderr, "rank-fonts: '%s' is not installed\n", family.c_str());
            continue;
        }
        letters.push_back({ family, FitBigLetters(faces, { family, bold.File, bold.FaceIndex, bold.SynthesizeBold }) });
        credits.push_back({ family, FitCredit(faces, { family, regular.File, regular.FaceIndex, false }) });
    }
    PrintRanking("KlingonBlade (big letters -96/-128 bold, title -35 bold):", letters, top);
    PrintRanking("Oswald Conspiracy (credit -35):", credits, top);
    return 0;
}
