/*
 * Translates colours to and from their names and stored layout values, all through one constant
 * table. EncodeColor looks a colour up by value and falls back to an integer; DecodeColor takes
 * either form and throws for anything it cannot map. An alias is therefore accepted on reading but
 * written back under its primary name: "clLtGray" returns as "clSilver".
 */
#include "platform/draw/ColorNames.h"

#include "platform/core/Exception.h"

#include <array>
#include <utility>

namespace vork {

namespace {

struct TColorName {
    TColor Color;
    std::string_view Name;
};

// Primary names first: ColorToIdent returns the first entry of a colour, so aliases come after.
constexpr std::array<TColorName, 51> ColorNameTable { {
    { clBlack, "clBlack" },
    { clMaroon, "clMaroon" },
    { clGreen, "clGreen" },
    { clOlive, "clOlive" },
    { clNavy, "clNavy" },
    { clPurple, "clPurple" },
    { clTeal, "clTeal" },
    { clGray, "clGray" },
    { clSilver, "clSilver" },
    { clRed, "clRed" },
    { clLime, "clLime" },
    { clYellow, "clYellow" },
    { clBlue, "clBlue" },
    { clFuchsia, "clFuchsia" },
    { clAqua, "clAqua" },
    { clWhite, "clWhite" },
    { 0xC0DCC0, "clMoneyGreen" },
    { 0xF0CAA6, "clSkyBlue" },
    { 0xF0FBFF, "clCream" },
    { 0xA4A0A0, "clMedGray" },
    { clScrollBar, "clScrollBar" },
    { clBackground, "clBackground" },
    { clActiveCaption, "clActiveCaption" },
    { clInactiveCaption, "clInactiveCaption" },
    { clMenu, "clMenu" },
    { clWindow, "clWindow" },
    { clWindowFrame, "clWindowFrame" },
    { clMenuText, "clMenuText" },
    { clWindowText, "clWindowText" },
    { clCaptionText, "clCaptionText" },
    { clActiveBorder, "clActiveBorder" },
    { clInactiveBorder, "clInactiveBorder" },
    { clAppWorkSpace, "clAppWorkSpace" },
    { clHighlight, "clHighlight" },
    { clHighlightText, "clHighlightText" },
    { clBtnFace, "clBtnFace" },
    { clBtnShadow, "clBtnShadow" },
    { clGrayText, "clGrayText" },
    { clBtnText, "clBtnText" },
    { clInactiveCaptionText, "clInactiveCaptionText" },
    { clBtnHighlight, "clBtnHighlight" },
    { cl3DDkShadow, "cl3DDkShadow" },
    { cl3DLight, "cl3DLight" },
    { clInfoText, "clInfoText" },
    { clInfoBk, "clInfoBk" },
    { clNone, "clNone" },
    { clDefault, "clDefault" },
    // Aliases.
    { clSilver, "clLtGray" },
    { clGray, "clDkGray" },
    { clBtnHighlight, "cl3DHighlight" },
    { clBtnShadow, "cl3DShadow" },
} };

} // namespace

// Scans the table for an exact, case-sensitive match, so "clblack" finds nothing.
std::optional<TColor> IdentToColor(std::string_view ident)
{
    for (auto const& entry : ColorNameTable) {
        if (entry.Name == ident)
            return entry.Color;
    }
    return std::nullopt;
}

// Compares raw values without resolving scheme colours: clWindow keeps its own name although it
// draws in the same white as clWhite. The name is copied into a string the caller owns.
std::optional<std::string> ColorToIdent(TColor color)
{
    for (auto const& entry : ColorNameTable) {
        if (entry.Color == color)
            return std::string(entry.Name);
    }
    return std::nullopt;
}

TLayoutValue EncodeColor(TColor color)
{
    if (auto ident = ColorToIdent(color))
        return TLayoutIdentifier { std::move(*ident) };
    // An unnamed colour such as 0x123456 is stored as 1193046.
    return TLayoutInteger { color };
}

TColor DecodeColor(TLayoutValue const& value)
{
    if (auto const* identifier = std::get_if<TLayoutIdentifier>(&value)) {
        if (auto color = IdentToColor(identifier->Name))
            return *color;
        // An unknown name is an error rather than a default colour, so a misspelt layout fails to
        // load its value.
        throw Exception("unknown colour '" + identifier->Name + "'");
    }
    if (auto const* integer = std::get_if<TLayoutInteger>(&value)) {
        // Layouts written by older tools store scheme colours as negative 32-bit integers.
        if (integer->Value < INT32_MIN || integer->Value > static_cast<std::int64_t>(UINT32_MAX))
            throw Exception("colour value out of range");
        // The range check has to come first, as this cast wraps: 2^32 would turn into 0, clBlack.
        // Within the range, wrapping is what restores a negative scheme colour: -2147483633
        // becomes 0x8000000F, clBtnFace.
        return static_cast<TColor>(static_cast<std::uint32_t>(integer->Value));
    }
    throw Exception("colour identifier or integer expected");
}

} // namespace vork
