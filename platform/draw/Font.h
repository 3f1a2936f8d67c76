#pragma once

#include "platform/core/Persistent.h"
#include "platform/core/Set.h"
#include "platform/draw/Color.h"

#include <functional>
#include <span>
#include <string>

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
inline constexpr auto fsBold = TFontStyle::fsBold;
inline constexpr auto fsItalic = TFontStyle::fsItalic;
inline constexpr auto fsUnderline = TFontStyle::fsUnderline;
inline constexpr auto fsStrikeOut = TFontStyle::fsStrikeOut;
std::span<char const* const> EnumNames(TFontStyle);

inline constexpr int ScreenPixelsPerInch = 96;

// A font description. Height < 0 is the character height in pixels (the em size); Height > 0 is the
// cell height including internal leading. Size is in points at 96 pixels per inch.
// Every change calls OnChange, which controls use to follow ParentFont.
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

    // Stored as Font.Color, Font.Height, Font.Name, Font.Style.
    void DefineProperties(TPropertyList&) const override;

private:
    void Changed();

    std::string FName { "MS Sans Serif" };
    int FHeight { -11 };
    TFontStyles FStyle;
    TColor FColor { clWindowText };
};
