#pragma once

#include "platform/core/Export.h"

#include <cstdint>

namespace VORK_API vork {

// A colour: 0x00BBGGRR for an explicit colour (red in the low byte); with the high bit set, the low
// byte indexes the desktop colour scheme and the colour is resolved when drawn.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

// Desktop scheme colours.
inline constexpr TColor clScrollBar = 0x80000000;
inline constexpr TColor clBackground = 0x80000001;
inline constexpr TColor clActiveCaption = 0x80000002;
inline constexpr TColor clInactiveCaption = 0x80000003;
inline constexpr TColor clMenu = 0x80000004;
inline constexpr TColor clWindow = 0x80000005;
inline constexpr TColor clWindowFrame = 0x80000006;
inline constexpr TColor clMenuText = 0x80000007;
inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clCaptionText = 0x80000009;
inline constexpr TColor clActiveBorder = 0x8000000A;
inline constexpr TColor clInactiveBorder = 0x8000000B;
inline constexpr TColor clAppWorkSpace = 0x8000000C;
inline constexpr TColor clHighlight = 0x8000000D;
inline constexpr TColor clHighlightText = 0x8000000E;
inline constexpr TColor clBtnFace = 0x8000000F;
inline constexpr TColor clBtnShadow = 0x80000010;
inline constexpr TColor clGrayText = 0x80000011;
inline constexpr TColor clBtnText = 0x80000012;
inline constexpr TColor clInactiveCaptionText = 0x80000013;
inline constexpr TColor clBtnHighlight = 0x80000014;
inline constexpr TColor cl3DDkShadow = 0x80000015;
inline constexpr TColor cl3DLight = 0x80000016;
inline constexpr TColor clInfoText = 0x80000017;
inline constexpr TColor clInfoBk = 0x80000018;

namespace ColorDetail {
// The high bit that marks a scheme colour; its low byte is the index into the scheme.
inline constexpr TColor SchemeFlag = 0x80000000;
// The classic desktop scheme's colour for a scheme colour.
[[nodiscard]] TColor SchemeColorToRGB(TColor color);
}

// Resolves a scheme colour to the classic desktop scheme; an explicit colour is returned unchanged
// (its unused high byte cleared). Inline: every line and fill resolves its colour, and most colours
// are explicit.
[[nodiscard]] inline TColor ColorToRGB(TColor color)
{
    if (color & ColorDetail::SchemeFlag)
        return ColorDetail::SchemeColorToRGB(color);
    return color & 0x00FFFFFF;
}

// The pixels of every surface are 0x00RRGGBB (XRGB8888, as SDL presents them).
using TPixel = std::uint32_t;

[[nodiscard]] constexpr TPixel PixelFromRGB(TColor rgb)
{
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}
[[nodiscard]] constexpr TColor RGBFromPixel(TPixel pixel)
{
    return ((pixel & 0xFF) << 16) | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF);
}
// The pixel that drawing in `color` writes (scheme colours resolved).
[[nodiscard]] inline TPixel PixelFromColor(TColor color) { return PixelFromRGB(ColorToRGB(color)); }

} // namespace vork
