#include "platform/draw/Color.h"

#include <array>

namespace vork {

namespace {

// The classic desktop scheme ("Windows Standard"), indexed by the low byte of a scheme colour.
constexpr std::array<TColor, 25> StandardScheme {
    0xC0C0C0, // scroll bar
    0x808000, // desktop background (teal)
    0x800000, // active caption (navy)
    0x808080, // inactive caption
    0xC0C0C0, // menu
    0xFFFFFF, // window
    0x000000, // window frame
    0x000000, // menu text
    0x000000, // window text
    0xFFFFFF, // caption text
    0xC0C0C0, // active border
    0xC0C0C0, // inactive border
    0x808080, // application work space
    0x800000, // highlight (navy)
    0xFFFFFF, // highlight text
    0xC0C0C0, // button face
    0x808080, // button shadow
    0x808080, // gray text
    0x000000, // button text
    0xC0C0C0, // inactive caption text
    0xFFFFFF, // button highlight
    0x000000, // 3D dark shadow
    0xC0C0C0, // 3D light
    0x000000, // info text
    0xE1FFFF, // info background (pale yellow)
};

} // namespace

TColor ColorDetail::SchemeColorToRGB(TColor color)
{
    auto index = color & 0xFF;
    // An index beyond the scheme has no colour of its own; black keeps it visible rather than invisible.
    return index < StandardScheme.size() ? StandardScheme[index] : clBlack;
}

} // namespace vork
