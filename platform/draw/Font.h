#pragma once

#include "platform/core/Export.h"
#include "platform/core/Persistent.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Set.h"
#include "platform/draw/Color.h"

#include <functional>
#include <span>
#include <string>

namespace VORK_API vork {

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
using enum TFontStyle;
std::span<char const* const> EnumNames(TFontStyle);

inline constexpr int ScreenPixelsPerInch = 96;

// A font description. Height < 0 is the character height in pixels (the em size); Height > 0 is the
// cell height including internal leading; Height 0 draws at the default character height, 11 pixels.
// Size is in points at 96 pixels per inch: Size = -Height * 72 / 96 rounded (halves away from zero),
// and SetSize(p) sets Height = -(p * 96 / 72) rounded.
// Every change calls OnChange, which controls use to follow ParentFont; a write of the value already
// held is no change and calls nothing. SetName("") is ignored (an empty name names no font).
class TFont : public TPersistent {
public:
    TFont() = default;
    TFont(TFont const& other);
    TFont& operator=(TFont const& other); // copies the description, keeps this font's OnChange, then calls it

    void Assign(TFont const& other) { *this = other; }

    [[nodiscard]] std::string const& Name() const { return FName; }
    void SetName(std::string name);
    [[nodiscard]] int Height() const { return FHeight; }
    void SetHeight(int height);
    [[nodiscard]] int Size() const;
    void SetSize(int points);
    [[nodiscard]] TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles style);
    [[nodiscard]] TColor Color() const { return FColor; }
    void SetColor(TColor color);

    bool operator==(TFont const& other) const;

    std::function<void()> OnChange;

    // The heights a stored layout may give: characters up to 2048 pixels, far taller than any screen
    // line, while one glyph's picture stays a few megabytes and -Height never overflows.
    static constexpr TRange HeightRange { -2048, 2048 };

    // Stored as Font.Color (a colour identifier or integer), Font.Height, Font.Name, Font.Style, in that
    // order. Font.Charset, which layouts of the original tools carry, is accepted and dropped.
    void DefineProperties(TPropertyList&) const override;

private:
    void Changed();

    std::string FName { "MS Sans Serif" };
    int FHeight { -11 };
    TFontStyles FStyle;
    TColor FColor { clWindowText };
};

} // namespace vork
