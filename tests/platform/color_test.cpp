/*
 * Pins down how a TColor becomes an RGB value, a pixel with red in the high byte, and the
 * identifier or integer a layout stores. Two case tables drive parameterised tests, one for
 * resolving scheme colours and one for names that must survive a round trip, and GoogleTest prints
 * their cases through the PrintTo overloads. The other tests take single values: byte order,
 * aliases, unnamed colours, the 32-bit limits and the value kinds DecodeColor refuses.
 */
#include "platform/draw/ColorNames.h"
#include "tests/support/CaseName.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

using namespace vork;

namespace {

struct TSchemeCase {
    TColor Scheme;
    TColor Rgb;
};

void PrintTo(TSchemeCase const& c, std::ostream* out)
{
    // A colour without a name prints as hex. The stream goes back to decimal because std::hex
    // would otherwise stick to whatever is printed next.
    if (auto name = ColorToIdent(c.Scheme))
        *out << *name;
    else
        *out << "value " << std::hex << c.Scheme << std::dec;
}

class ColorToRGBTest : public testing::TestWithParam<TSchemeCase> { };

TEST_P(ColorToRGBTest, ResolvesTheClassicScheme) { EXPECT_EQ(ColorToRGB(GetParam().Scheme), GetParam().Rgb); }

INSTANTIATE_TEST_SUITE_P(Scheme, ColorToRGBTest,
    testing::Values(TSchemeCase { clBtnFace, 0xC0C0C0 }, TSchemeCase { clBtnHighlight, 0xFFFFFF },
        TSchemeCase { clBtnShadow, 0x808080 }, TSchemeCase { cl3DDkShadow, 0x000000 },
        TSchemeCase { cl3DLight, 0xC0C0C0 }, TSchemeCase { clWindow, 0xFFFFFF }, TSchemeCase { clWindowText, 0x000000 },
        TSchemeCase { clActiveCaption, 0x800000 }, TSchemeCase { clCaptionText, 0xFFFFFF },
        TSchemeCase { clGrayText, 0x808080 }, TSchemeCase { clInfoBk, 0xE1FFFF }, TSchemeCase { clHighlight, 0x800000 },
        TSchemeCase { clBtnText, 0x000000 }, TSchemeCase { 0x800000FF, 0x000000 }, // no such scheme entry
        TSchemeCase { clTeal, 0x808000 }, TSchemeCase { 0x02123456, 0x123456 }),
    PrintedCase); // explicit: high byte dropped

TEST(ColorTest, PixelsAreRedGreenBlueFromTheHighByte)
{
    EXPECT_EQ(PixelFromColor(clRed), 0xFF0000u);
    EXPECT_EQ(PixelFromColor(clBlue), 0x0000FFu);
    // The bytes 12, 34 and 56 are blue, green and red in a TColor, so the swap gives 0x563412.
    EXPECT_EQ(PixelFromColor(0x123456), 0x563412u);
    // A scheme colour is resolved first, to 0xE1FFFF, and then swapped.
    EXPECT_EQ(PixelFromColor(clInfoBk), 0xFFFFE1u);
    EXPECT_EQ(RGBFromPixel(PixelFromRGB(0xA1B2C3)), 0xA1B2C3u);
}

struct TNameCase {
    char const* Name;
    TColor Color;
};

void PrintTo(TNameCase const& c, std::ostream* out) { *out << c.Name; }

class ColorNameTest : public testing::TestWithParam<TNameCase> { };

TEST_P(ColorNameTest, NamesRoundTrip)
{
    auto [name, color] = GetParam();
    EXPECT_EQ(IdentToColor(name), color);
    EXPECT_EQ(ColorToIdent(color), name);
    EXPECT_EQ(EncodeColor(color), TLayoutValue(TLayoutIdentifier { name }));
    EXPECT_EQ(DecodeColor(TLayoutIdentifier { name }), color);
}

INSTANTIATE_TEST_SUITE_P(Names, ColorNameTest,
    testing::Values(TNameCase { "clBlack", clBlack }, TNameCase { "clMaroon", clMaroon },
        TNameCase { "clTeal", clTeal }, TNameCase { "clGray", clGray }, TNameCase { "clRed", clRed },
        TNameCase { "clWhite", clWhite }, TNameCase { "clSilver", clSilver }, TNameCase { "clBtnFace", clBtnFace },
        TNameCase { "clWindow", clWindow }, TNameCase { "clWindowText", clWindowText },
        TNameCase { "clInfoBk", clInfoBk }, TNameCase { "clScrollBar", clScrollBar }, TNameCase { "clNone", clNone }),
    NameOfCase);

TEST(ColorNameTest, AliasesReadButAreNeverWritten)
{
    EXPECT_EQ(IdentToColor("clLtGray"), clSilver);
    EXPECT_EQ(IdentToColor("clDkGray"), clGray);
    // Two names share this value, and writing picks clGray over clDkGray.
    EXPECT_EQ(ColorToIdent(clGray), "clGray");
}

TEST(ColorNameTest, UnnamedColoursAreStoredAsIntegers)
{
    EXPECT_EQ(ColorToIdent(0x123456), std::nullopt);
    EXPECT_EQ(EncodeColor(0x123456), TLayoutValue(TLayoutInteger { 0x123456 }));
    EXPECT_EQ(DecodeColor(TLayoutInteger { 0x123456 }), 0x123456u);
}

TEST(ColorNameTest, NegativeIntegersAreSchemeColours)
{
    // -2147483633 is -2^31 + 15, which as 32 bits is 0x8000000F.
    EXPECT_EQ(DecodeColor(TLayoutInteger { -2147483633 }), clBtnFace);
}

TEST(ColorNameTest, BadValuesThrow)
{
    EXPECT_EQ(IdentToColor("clbtnface"), std::nullopt); // names are exact
    EXPECT_THROW((void)DecodeColor(TLayoutIdentifier { "clPink" }), Exception);
    // One past the largest unsigned 32-bit value; the next line is one below the smallest signed
    // one.
    EXPECT_THROW((void)DecodeColor(TLayoutInteger { 0x100000000LL }), Exception);
    EXPECT_THROW((void)DecodeColor(TLayoutInteger { -2147483649LL }), Exception);
    // The text is a known name, but a string is a different value kind from an identifier.
    EXPECT_THROW((void)DecodeColor(std::string("clRed")), Exception);
    EXPECT_THROW((void)DecodeColor(TLayoutSet {}), Exception);
}

} // namespace
