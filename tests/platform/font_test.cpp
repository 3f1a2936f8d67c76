/*
 * Checks the font description: its defaults, the conversion between height and point size, change
 * notification, copying, and storing and restoring through a property list. Heights are negative
 * for character height, and a size is the negated height times 72/96, rounded. The notification
 * tests count calls of OnChange, which belongs to one object and does not travel with the
 * description. The property tests let the font fill a TPropertyList and then store or restore each
 * property against a font passed in, so the list itself holds no font values.
 */
#include "platform/core/PropertyList.h"
#include "platform/draw/Font.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace vork;

namespace {

TEST(FontTest, DefaultsAreTheWindowFont)
{
    TFont font;
    EXPECT_EQ(font.Name(), "MS Sans Serif");
    // The two defaults agree with each other: 11 * 72 / 96 is 8.25, which rounds to 8.
    EXPECT_EQ(font.Height(), -11);
    EXPECT_EQ(font.Size(), 8);
    EXPECT_TRUE(font.Style().IsEmpty());
    EXPECT_EQ(font.Color(), clWindowText);
}

// A height given to the font and the point size expected back; a positive height gives a negative
// size.
struct TSizeCase {
    int Height;
    int Size;
};

void PrintTo(TSizeCase const& c, std::ostream* out) { *out << "height " << c.Height << " size " << c.Size; }

class FontSizeTest : public testing::TestWithParam<TSizeCase> { };

TEST_P(FontSizeTest, SizeIsHeightInPointsAtNinetySixDpi)
{
    TFont font;
    font.SetHeight(GetParam().Height);
    EXPECT_EQ(font.Size(), GetParam().Size);
}

// The rows cover rounding both ways: 13 gives 9.75 and so 10, 35 gives 26.25 and so 26. The last
// two fall on halves, which go away from zero: -2 gives 1.5 and so 2, and 14 gives -10.5 and so
// -11.
INSTANTIATE_TEST_SUITE_P(Heights, FontSizeTest,
    testing::Values(TSizeCase { -11, 8 }, TSizeCase { -13, 10 }, TSizeCase { -16, 12 }, TSizeCase { -35, 26 },
        TSizeCase { -96, 72 }, TSizeCase { -128, 96 }, TSizeCase { -2, 2 }, TSizeCase { 14, -11 }),
    PrintedCase);

// The way back is size * 96 / 72, negated: 8 points are 10.67 and so -11, while 12 and 9 come out
// exactly as -16 and -12.
TEST(FontTest, SetSizeGivesTheCharacterHeight)
{
    TFont font;
    font.SetSize(8);
    EXPECT_EQ(font.Height(), -11);
    font.SetSize(12);
    EXPECT_EQ(font.Height(), -16);
    font.SetSize(9);
    EXPECT_EQ(font.Height(), -12);
}

TEST(FontTest, EveryChangeCallsOnChangeAndNoChangeDoesNot)
{
    TFont font;
    int calls = 0;
    font.OnChange = [&] { ++calls; };
    font.SetName("Century Gothic");
    font.SetHeight(-16);
    font.SetStyle({ fsBold });
    font.SetColor(clRed);
    // Counts as a change because 20 points come to a height of about -27, not the -16 set above.
    font.SetSize(20);
    EXPECT_EQ(calls, 5);
    font.SetName("Century Gothic");
    font.SetHeight(font.Height());
    font.SetStyle({ fsBold });
    font.SetColor(clRed);
    font.SetName(""); // names no font: kept
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(font.Name(), "Century Gothic");
}

TEST(FontTest, AssignmentCopiesTheDescriptionKeepsTheTargetsHandlerAndCallsIt)
{
    TFont source;
    source.SetName("KlingonBlade");
    source.SetHeight(-96);
    source.SetStyle({ fsBold });
    source.SetColor(clTeal);
    int sourceCalls = 0, targetCalls = 0;
    source.OnChange = [&] { ++sourceCalls; };
    TFont target;
    target.OnChange = [&] { ++targetCalls; };
    target = source;
    EXPECT_TRUE(target == source);
    // One call for the whole assignment, although name, height, style and colour all arrive with
    // it.
    EXPECT_EQ(targetCalls, 1);
    EXPECT_EQ(sourceCalls, 0);
    // Shows that the target still has its own handler after the assignment, and that the two fonts
    // share no state.
    target.SetHeight(-20);
    EXPECT_EQ(targetCalls, 2);
    EXPECT_EQ(sourceCalls, 0);
    EXPECT_EQ(source.Height(), -96);
}

TEST(FontTest, CopyDoesNotTakeTheHandler)
{
    TFont source;
    int calls = 0;
    source.OnChange = [&] { ++calls; };
    TFont copy(source);
    copy.SetHeight(-30);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(static_cast<bool>(copy.OnChange));
}

TEST(FontTest, StoresColorHeightNameStyleInThatOrder)
{
    TFont font;
    font.SetName("KlingonBlade");
    font.SetHeight(-35);
    font.SetStyle({ fsBold });
    font.SetColor(clRed);
    TPropertyList list;
    font.DefineProperties(list);
    std::vector<std::pair<std::string, TLayoutValue>> stored;
    for (auto const& property : list.Items()) {
        // A property may have nothing to store, as Charset does, and is then left out of the
        // comparison.
        if (auto value = property.Store(font))
            stored.emplace_back(property.Name, *value);
    }
    std::vector<std::pair<std::string, TLayoutValue>> const expected {
        { "Color", TLayoutIdentifier { "clRed" } },
        { "Height", TLayoutInteger { -35 } },
        { "Name", std::string("KlingonBlade") },
        { "Style", TLayoutSet { { "fsBold" } } },
    };
    // Comparing vectors checks the order as well as the values.
    EXPECT_EQ(stored, expected);
}

TEST(FontTest, RestoresThroughItsProperties)
{
    TFont font;
    TPropertyList list;
    font.DefineProperties(list);
    list.Find("Color")->Restore(font, TLayoutIdentifier { "clMaroon" }, {});
    list.Find("Height")->Restore(font, TLayoutInteger { -35 }, {});
    list.Find("Name")->Restore(font, std::string("Oswald Conspiracy"), {});
    list.Find("Style")->Restore(font, TLayoutSet { { "fsBold", "fsUnderline" } }, {});
    EXPECT_EQ(font.Color(), clMaroon);
    EXPECT_EQ(font.Height(), -35);
    EXPECT_EQ(font.Name(), "Oswald Conspiracy");
    EXPECT_EQ(font.Style(), (TFontStyles { fsBold, fsUnderline }));
    // A name that is not a font style, or not a known colour, is refused with an exception instead
    // of being skipped.
    EXPECT_THROW(list.Find("Style")->Restore(font, TLayoutSet { { "fsShadow" } }, {}), Exception);
    EXPECT_THROW(list.Find("Color")->Restore(font, TLayoutIdentifier { "clPink" }, {}), Exception);
}

TEST(FontTest, CharsetIsReadAndDropped)
{
    TFont font;
    TFont before = font;
    TPropertyList list;
    font.DefineProperties(list);
    auto const* charset = list.Find("Charset");
    ASSERT_NE(charset, nullptr);
    EXPECT_FALSE(charset->Store(font).has_value());
    // Both spellings a layout may use, an identifier and a number, are accepted without touching
    // the font; a string is not.
    charset->Restore(font, TLayoutIdentifier { "DEFAULT_CHARSET" }, {});
    charset->Restore(font, TLayoutInteger { 1 }, {});
    EXPECT_TRUE(font == before);
    EXPECT_THROW(charset->Restore(font, std::string("x"), {}), Exception);
}

} // namespace
