#include "platform/draw/gdi/GdiTextEngine.h"

#include "platform/draw/FontSubstitutes.h"
#include "platform/draw/gdi/WideText.h"

#include "platform/draw/gdi/Win32Api.h"

#include <cwchar>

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

TTextEngine& TTextEngine::Instance()
{
    return TGdiTextEngine::Instance();
}

bool TGdiTextEngine::SystemHasFamily(std::string const& family)
{
    std::wstring const name = WideFromUtf8(family);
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

std::wstring TGdiTextEngine::FamilyFor(std::string const& family)
{
    auto found = FFamilies.find(family);
    if (found != FFamilies.end())
        return found->second;
    std::wstring asked = SystemHasFamily(family) ? WideFromUtf8(family) : WideFromUtf8(std::string(SubstituteFamily(family)));
    return FFamilies.emplace(family, std::move(asked)).first->second;
}

TTextFace* TGdiTextEngine::FindFace(TFont const& font)
{
    auto key = std::make_tuple(FamilyFor(font.Name()), font.Height(), font.Style().Contains(fsBold),
        font.Style().Contains(fsItalic));
    auto found = FFaces.find(key);
    if (found != FFaces.end())
        return found->second.get();
    auto face = std::make_unique<TGdiFace>(std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key));
    return FFaces.emplace(std::move(key), std::move(face)).first->second.get();
}
