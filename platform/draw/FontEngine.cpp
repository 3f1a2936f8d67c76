/*
 * Picks the face a font draws with in two steps, a font file resolved from name, bold and italic,
 * then a face of that file at the font's height, and throws when none comes.
 */
#include "platform/draw/internal/FontEngine.h"

#include "platform/core/OutOfResources.h"

namespace vork {

namespace {

std::string NoFontMessage(std::string const& family, TResolvedFont const& resolved)
{
    std::string message = "no font could be loaded for \"" + family + "\"";
    std::string_view const substitute = TFontResolver::SubstituteFamily(family);
    if (substitute != family)
        message += " (looked for as \"" + std::string(substitute) + "\")";
    // With File empty the resolving step failed; otherwise a file was found but gave no face.
    if (resolved.File.empty())
        return message + ": fontconfig offers no font at all";
    return message + ": FreeType cannot read " + resolved.File;
}

} // namespace

TFontEngine& TFontEngine::Instance()
{
    // Constructed on first use, and shared by TTextEngine::Instance.
    static TFontEngine engine;
    return engine;
}

TTextEngine& TTextEngine::Instance() { return TFontEngine::Instance(); }

TTextFace* TFontEngine::FindFace(TFont const& font)
{
    TResolvedFont const& resolved = FResolver.Resolve(
        font.Name(), font.Style().Contains(fsBold), font.Style().Contains(fsItalic));
    TTextFace* face = FGlyphs.Face(resolved, font.Height());
    if (!face)
        throw EOutOfResources(NoFontMessage(font.Name(), resolved));
    return face;
}

} // namespace vork
