#include "platform/draw/Font.h"

#include "platform/core/ChangeValue.h"
#include "platform/core/PropertyList.h"
#include "platform/draw/ColorProperty.h"

#include <array>
#include <cstdlib>

namespace vork {

std::span<char const* const> EnumNames(TFontStyle)
{
    static constexpr std::array<char const*, 4> Names { "fsBold", "fsItalic", "fsUnderline", "fsStrikeOut" };
    return Names;
}

namespace {

// value * numerator / denominator rounded to nearest, halves away from zero (the classic MulDiv).
int MulDiv(int value, int numerator, int denominator)
{
    long long product = static_cast<long long>(value) * numerator;
    long long half = denominator / 2;
    long long result = product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    return static_cast<int>(result);
}

} // namespace

TFont::TFont(TFont const& other)
    : TPersistent()
    , FName(other.FName)
    , FHeight(other.FHeight)
    , FStyle(other.FStyle)
    , FColor(other.FColor)
{
}

TFont& TFont::operator=(TFont const& other)
{
    if (this == &other)
        return *this;
    FName = other.FName;
    FHeight = other.FHeight;
    FStyle = other.FStyle;
    FColor = other.FColor;
    Changed();
    return *this;
}

void TFont::SetName(std::string name)
{
    // An empty name names no font; the current one stays, as the classic library does.
    if (name.empty() || name == FName)
        return;
    FName = std::move(name);
    Changed();
}

void TFont::SetHeight(int height)
{
    if (!ChangeValue(FHeight, height))
        return;
    Changed();
}

int TFont::Size() const { return -MulDiv(FHeight, 72, ScreenPixelsPerInch); }

void TFont::SetSize(int points) { SetHeight(-MulDiv(points, ScreenPixelsPerInch, 72)); }

void TFont::SetStyle(TFontStyles style)
{
    if (!ChangeValue(FStyle, style))
        return;
    Changed();
}

void TFont::SetColor(TColor color)
{
    if (!ChangeValue(FColor, color))
        return;
    Changed();
}

bool TFont::operator==(TFont const& other) const
{
    return FName == other.FName && FHeight == other.FHeight && FStyle == other.FStyle && FColor == other.FColor;
}

void TFont::Changed()
{
    if (OnChange)
        OnChange();
}

namespace {

// Layouts written by the original tools carry Font.Charset; this platform renders every text through
// Unicode faces, so the value is read (an identifier such as DEFAULT_CHARSET, or an integer) and dropped.
TPublishedProperty CharsetProperty()
{
    TPublishedProperty property;
    property.Name = "Charset";
    property.Store = [](TPersistent const&) -> std::optional<TLayoutValue> { return std::nullopt; };
    property.Restore = [](TPersistent&, TLayoutValue const& value, TLayoutContext const&) {
        if (!std::holds_alternative<TLayoutIdentifier>(value) && !std::holds_alternative<TLayoutInteger>(value))
            throw Exception("charset identifier or integer expected");
    };
    return property;
}

} // namespace

void TFont::DefineProperties(TPropertyList& list) const
{
    TPersistent::DefineProperties(list);
    list.Add(CharsetProperty());
    AddColorProperty<TFont>(list, "Color", &TFont::Color, &TFont::SetColor);
    list.Value<TFont>("Height", &TFont::Height, &TFont::SetHeight, HeightRange);
    list.Value<TFont>("Name", &TFont::Name, &TFont::SetName);
    list.Value<TFont>("Style", &TFont::Style, &TFont::SetStyle);
}

} // namespace vork
