/*
 * Answers font requests on Windows with GDI faces, each made once and then kept. A requested name
 * is first resolved to an installed family or to a substitute, and that answer is cached too, so
 * the system's fonts are enumerated only for names not met before. The resolved family, size,
 * style and fit then select the face.
 */
#include "platform/draw/gdi/internal/GdiTextEngine.h"

#include "platform/draw/FontSubstitutes.h"
#include "platform/draw/gdi/WideText.h"

#include "platform/draw/gdi/Win32Api.h"

#include <cwchar>

namespace vork {

namespace {

int CALLBACK NoteFamily(LOGFONTW const*, TEXTMETRICW const*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0; // one is enough
}

} // namespace

TGdiTextEngine& TGdiTextEngine::Instance()
{
    static TGdiTextEngine engine;
    return engine;
}

TTextEngine& TTextEngine::Instance() { return TGdiTextEngine::Instance(); }

bool TGdiTextEngine::SystemHasFamily(std::string const& family)
{
    std::wstring const name = WideFromUtf8(family);
    // The name field holds LF_FACESIZE units with its terminator; a longer name would be cut and
    // might match another family.
    if (name.empty() || name.size() >= LF_FACESIZE)
        return false;
    LOGFONTW request {};
    request.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(request.lfFaceName, name.c_str(), LF_FACESIZE - 1);
    bool found = false;
    HDC memory = CreateCompatibleDC(nullptr);
    EnumFontFamiliesExW(memory, &request, NoteFamily, reinterpret_cast<LPARAM>(&found), 0);
    DeleteDC(memory);
    return found;
}

TGdiTextEngine::TFamily const& TGdiTextEngine::FamilyOf(std::string const& family)
{
    auto found = FFamilyOf.find(family);
    if (found != FFamilyOf.end())
        return found->second;
    TFamily chosen { WideFromUtf8(family), false };
    if (!SystemHasFamily(family)) {
        std::string const substitute(SubstituteFamily(family));
        // The flag is set only for a different family that is installed; otherwise FindFace uses
        // the default fit, and GDI's font mapper picks a face for the name.
        chosen = { WideFromUtf8(substitute), substitute != family && SystemHasFamily(substitute) };
    }
    return FFamilyOf.emplace(family, std::move(chosen)).first->second;
}

std::wstring TGdiTextEngine::FamilyFor(std::string const& family) { return FamilyOf(family).Name; }

TTextFace* TGdiTextEngine::FindFace(TFont const& font)
{
    TFamily const& family = FamilyOf(font.Name());
    TFaceFit const fit = family.Substitute ? SubstituteFit(font.Name()) : TFaceFit {};
    // Underline and strikeout are left out, since the text renderer draws them: an underlined font
    // shares the plain one's face.
    auto key = std::make_tuple(
        family.Name, font.Height(), font.Style().Contains(fsBold), font.Style().Contains(fsItalic), fit);
    auto found = FFaces.find(key);
    if (found != FFaces.end())
        return found->second.get();
    auto face = std::make_unique<TGdiFace>(family.Name, font.Height(), std::get<2>(key), std::get<3>(key), fit);
    return FFaces.emplace(std::move(key), std::move(face)).first->second.get();
}

} // namespace vork
