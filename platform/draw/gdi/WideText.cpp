/*
 * Converts text between UTF-8 and UTF-16 by calling the system twice, once to learn the length and
 * once to fill a string of that size.
 */
#include "platform/draw/gdi/WideText.h"

#include "platform/draw/gdi/Win32Api.h"

namespace vork {

std::wstring WideFromUtf8(std::string const& text)
{
    if (text.empty())
        return {};
    int const size = static_cast<int>(text.size());
    // The size is passed explicitly, so embedded zeros are converted like other characters and no
    // terminator is counted in the length.
    int const length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string Utf8FromWide(std::wstring const& text)
{
    if (text.empty())
        return {};
    int const size = static_cast<int>(text.size());
    int const length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

} // namespace vork
