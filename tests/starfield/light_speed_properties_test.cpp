// Tests of TLightSpeed's published properties: their order, stored rules and restoring from a layout.
#include "starfield/LightSpeed.h"
#include "starfield/LightSpeedClasses.h"
#include "starfield/LightSpeedOption.h"
#include "starfield/LightSpeedSpeed.h"
#include "starfield/StarRec.h"

#include "platform/controls/WinControl.h"
#include "platform/core/PropertyList.h"
#include "platform/layout/ClassRegistry.h"
#include "platform/layout/LayoutReader.h"
#include "platform/layout/LayoutWriter.h"
#include "platform/timers/Timer.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vork;

namespace {

// Object properties are listed here too, unlike in StoredNames, so the result is the full
// declaration order that DefineProperties fills in.
std::vector<std::string> Names(TPropertyList const& list)
{
    std::vector<std::string> names;
    for (auto const& property : list.Items())
        names.push_back(property.Name);
    return names;
}

// The names of the properties a layout writer would store, in order.
std::vector<std::string> StoredNames(TLightSpeed const& field)
{
    // The list is built afresh from the field, and Store is asked for the field's present value.
    // An empty optional counts as not stored, so a property at its default drops out of the result
    // while the order of the rest is kept.
    TPropertyList list;
    field.DefineProperties(list);
    std::vector<std::string> names;
    for (auto const& property : list.Items()) {
        if (!property.IsObject() && property.Store(field))
            names.push_back(property.Name);
    }
    return names;
}

// An unknown name gives nullopt just as a value that needs no storing does. A case that expects
// nullopt therefore relies on its property name being spelt exactly as DefineProperties declares
// it.
std::optional<TLayoutValue> StoredValue(TLightSpeed const& field, std::string const& name)
{
    TPropertyList list;
    field.DefineProperties(list);
    auto const* property = list.Find(name);
    return property ? property->Store(field) : std::nullopt;
}

// A window to hold starfields read from a layout.
class THost : public TWinControl {
public:
    explicit THost(TComponent* owner)
        : TWinControl(owner)
    {
    }
};

} // namespace

// The whole list is compared, so a property added, dropped or moved in DefineProperties must be
// changed here as well. Left and Top are pinned to the first two places.
TEST(StarfieldProperties, DeclarationOrderAfterLeftAndTop)
{
    TLightSpeed field(nullptr);
    TPropertyList list;
    field.DefineProperties(list);
    std::vector<std::string> names = Names(list);
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "Left");
    EXPECT_EQ(names[1], "Top");
    std::vector<std::string> own;
    // Left and Top were checked by position above. Tag is left out wherever it stands, so its
    // place in the order is not tested.
    for (auto const& name : names) {
        if (name != "Left" && name != "Top" && name != "Tag")
            own.push_back(name);
    }
    EXPECT_EQ(own,
        (std::vector<std::string> { "Cursor", "Hint", "StarsCount", "Brightness", "Speed", "Options", "Interval",
            "Active", "ParentShowHint", "PopupMenu", "ShowHint", "Color", "ParentColor", "Width", "Height", "Align",
            "Visible", "CenterX", "CenterY", "DragMode", "OnClick", "OnDblClick", "OnDragOver", "OnDragDrop",
            "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp" }));
}

// Options, ParentColor and the two centre values are stored although nothing has changed them
// since construction. StarsCount, Speed, Width and the others at their defaults stay out.
TEST(StarfieldProperties, NewStarfieldStoresOnlyWhatHasNoDefault)
{
    TLightSpeed field(nullptr);
    field.SetLeft(112);
    field.SetTop(80);
    EXPECT_EQ(StoredNames(field),
        (std::vector<std::string> { "Left", "Top", "Options", "ParentColor", "CenterX", "CenterY" }));
    // A set is stored as the names of its members, and a boolean as the identifier True or False,
    // not as a number.
    EXPECT_EQ(StoredValue(field, "Options"), (TLayoutValue { TLayoutSet { { "loColored", "loMultiplay" } } }));
    EXPECT_EQ(StoredValue(field, "ParentColor"), (TLayoutValue { TLayoutIdentifier { "False" } }));
    EXPECT_EQ(StoredValue(field, "CenterX"), (TLayoutValue { TLayoutInteger { 100 } }));
}

// Change is applied to a new starfield, then the one named Property is asked for its stored form.
// A Stored of nullopt means that nothing would be written for it.
struct TStoredCase {
    char const* Name;
    std::function<void(TLightSpeed&)> Change;
    char const* Property;
    std::optional<TLayoutValue> Stored;
};

// Googletest finds this overload through the argument's type and prints the case's name instead of
// the raw bytes of the struct.
void PrintTo(TStoredCase const& c, std::ostream* out) { *out << c.Name; }

class StarfieldStoredTest : public testing::TestWithParam<TStoredCase> { };

TEST_P(StarfieldStoredTest, StoredWhenTheRuleAllows)
{
    auto const& c = GetParam();
    TLightSpeed field(nullptr);
    c.Change(field);
    EXPECT_EQ(StoredValue(field, c.Property), c.Stored);
}

// A value that differs from its default is stored in the form the layout uses: a number, an
// identifier or a set. An empty option set is still stored, as an empty set. A colour with a name
// becomes that identifier and one without becomes its number, while CenterY is stored even at 0.
INSTANTIATE_TEST_SUITE_P(Cases, StarfieldStoredTest,
    testing::Values(
        TStoredCase { "StarsCount", [](TLightSpeed& f) { f.SetStarsCount(50); }, "StarsCount", TLayoutInteger { 50 } },
        TStoredCase {
            "Brightness", [](TLightSpeed& f) { f.SetBrightness(255); }, "Brightness", TLayoutInteger { 255 } },
        TStoredCase { "Speed", [](TLightSpeed& f) { f.SetSpeed(lsLight); }, "Speed", TLayoutIdentifier { "lsLight" } },
        TStoredCase { "NoOptions", [](TLightSpeed& f) { f.SetOptions({}); }, "Options", TLayoutSet {} },
        TStoredCase { "Interval", [](TLightSpeed& f) { f.SetInterval(20); }, "Interval", TLayoutInteger { 20 } },
        TStoredCase { "Active", [](TLightSpeed& f) { f.SetActive(true); }, "Active", TLayoutIdentifier { "True" } },
        TStoredCase {
            "ColourNotBlack", [](TLightSpeed& f) { f.SetColor(clNavy); }, "Color", TLayoutIdentifier { "clNavy" } },
        TStoredCase {
            "ColourWithoutAName", [](TLightSpeed& f) { f.SetColor(0x123456); }, "Color", TLayoutInteger { 0x123456 } },
        TStoredCase { "BlackNotStored", [](TLightSpeed&) {}, "Color", std::nullopt },
        TStoredCase { "ParentColourNotStored",
            [](TLightSpeed& f) {
                // Navy alone would be stored, as the ColourNotBlack case shows, so it is
                // ParentColor being on that keeps Color out.
                f.SetColor(clNavy);
                f.SetParentColor(true);
            },
            "Color", std::nullopt },
        TStoredCase { "Width", [](TLightSpeed& f) { f.SetWidth(120); }, "Width", TLayoutInteger { 120 } },
        TStoredCase { "DefaultWidth", [](TLightSpeed&) {}, "Width", std::nullopt },
        TStoredCase { "Height", [](TLightSpeed& f) { f.SetHeight(90); }, "Height", TLayoutInteger { 90 } },
        TStoredCase { "CentreAlways", [](TLightSpeed& f) { f.SetCenterY(0); }, "CenterY", TLayoutInteger { 0 } }),
    NameOfCase);

TEST(StarfieldLayout, ReadFromAStoredLayoutStartsItsTimer)
{
    // The reader has to create a TLightSpeed from the class name in the text, so the class is
    // registered before anything is read.
    RegisterLightSpeedClasses();
    THost host(nullptr);
    ReadLayoutInto(R"(object Host: THost
  object LightSpeed1: TLightSpeed
    Left = 112
    Top = 80
    Width = 200
    Height = 160
    StarsCount = 40
    Speed = lsFast
    Options = [loColored]
    Active = True
    ParentColor = False
    CenterX = 90
    CenterY = 70
  end
end
)",
        host, "THost");
    auto* field = dynamic_cast<TLightSpeed*>(host.FindComponent("LightSpeed1"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Parent(), &host);
    // The rectangle holds edges, not sizes: 112 + 200 = 312 on the right and 80 + 160 = 240 at the
    // bottom.
    EXPECT_EQ(field->BoundsRect(), (TRect { 112, 80, 312, 240 }));
    EXPECT_EQ(field->StarsCount(), 40);
    EXPECT_EQ(field->Speed(), lsFast);
    EXPECT_EQ(field->Options(), TLightSpeedOptions { loColored });
    EXPECT_TRUE(field->Active());
    // The text gives no Interval, so the default of 50 applies. A new starfield's timer stands at
    // 0, so a 50 here shows that reading Active handed the interval over.
    EXPECT_EQ(field->Timer().Interval(), 50u);
    EXPECT_EQ(field->Color(), clBlack);
    EXPECT_EQ(field->CenterX(), 90);
    EXPECT_EQ(field->CenterY(), 70);
}

// A stored starfield's colour is named like every other colour of the layout.
TEST(StarfieldLayout, ColourIsReadAndWrittenByName)
{
    RegisterLightSpeedClasses();
    // This test also writes the host back, so THost is registered under the class name that the
    // text and the ReadLayoutInto call use.
    RegisterClass<THost>("TStarfieldHost");
    THost host(nullptr);
    // The second starfield's colour is a plain decimal number: 1193046 is 0x123456, which has no
    // name and must come back out as the same number.
    ReadLayoutInto(R"(object Host: TStarfieldHost
  object LightSpeed1: TLightSpeed
    Left = 112
    Top = 80
    Color = clNavy
    ParentColor = False
    CenterX = 100
    CenterY = 80
  end
  object LightSpeed2: TLightSpeed
    Left = 0
    Top = 0
    Color = 1193046
    ParentColor = False
    CenterX = 100
    CenterY = 80
  end
end
)",
        host, "TStarfieldHost");
    auto* named = dynamic_cast<TLightSpeed*>(host.FindComponent("LightSpeed1"));
    auto* numbered = dynamic_cast<TLightSpeed*>(host.FindComponent("LightSpeed2"));
    ASSERT_NE(named, nullptr);
    ASSERT_NE(numbered, nullptr);
    EXPECT_EQ(named->Color(), clNavy);
    EXPECT_EQ(numbered->Color(), 0x123456u);
    std::string const text = WriteLayout(host);
    // The four leading spaces and the line end match the whole property line, so the ParentColor
    // line cannot satisfy the search.
    EXPECT_NE(text.find("    Color = clNavy\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    Color = 1193046\n"), std::string::npos) << text;
}

// Writes a starfield, checks its block of text, then reads that text into an empty host and writes
// it again. Comparing the two texts covers the properties without listing them one by one.
TEST(StarfieldLayout, WrittenAndReadBackTheSame)
{
    RegisterLightSpeedClasses();
    RegisterClass<THost>("TStarfieldHost");
    THost host(nullptr);
    host.SetName("Host");
    auto* field = new TLightSpeed(&host);
    field->SetName("LightSpeed1");
    field->SetParent(&host);
    field->SetBounds(112, 80, 200, 160);
    field->SetActive(true);
    field->SetBrightness(128);
    std::string const text = WriteLayout(host);
    // Width, Height, StarsCount, Speed, Interval and Color are at their defaults, so the block
    // must run on without them. The lines are one string, which fixes their order and keeps extra
    // lines from slipping in between.
    EXPECT_NE(text.find("object LightSpeed1: TLightSpeed\n"
                        "    Left = 112\n"
                        "    Top = 80\n"
                        "    Brightness = 128\n"
                        "    Options = [loColored, loMultiplay]\n"
                        "    Active = True\n"
                        "    ParentColor = False\n"
                        "    CenterX = 100\n"
                        "    CenterY = 80\n"
                        "  end\n"),
        std::string::npos)
        << text;
    // The copy starts with no name and no children. What the writer puts out for it can equal the
    // first text only if reading has restored both.
    THost copy(nullptr);
    ReadLayoutInto(text, copy, "TStarfieldHost");
    EXPECT_EQ(WriteLayout(copy), text);
}
