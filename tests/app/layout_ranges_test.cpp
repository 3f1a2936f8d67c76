// Every integer property of every class the intro registers (the standard controls, TBanner,
// TLightSpeed, the forms), its sub-objects' included (Font.Height): a stored value one past either end
// of its declared range is refused with its line and column, and the ends themselves are taken.

#include "app/Intro.h"
#include "platform/core/Exception.h"
#include "platform/core/PropertyList.h"
#include "platform/forms/Form.h"
#include "platform/layout/ClassRegistry.h"
#include "platform/layout/LayoutReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

using namespace vork;

namespace {

struct TIntegerProperty {
    std::string ClassName;
    std::string Path; // "Left", "Font.Height"
    TRange Range;
    bool Root; // a form, read as the layout's root; anything else as a child of a form
};

void PrintTo(TIntegerProperty const& property, std::ostream* out)
{
    *out << property.ClassName << "." << property.Path;
}

void Collect(
    TPersistent& object, std::string const& prefix, TIntegerProperty const& owner, std::vector<TIntegerProperty>& found)
{
    TPropertyList list;
    object.DefineProperties(list);
    for (TPublishedProperty const& property : list.Items()) {
        if (property.Range) {
            found.push_back({ owner.ClassName, prefix + property.Name, *property.Range, owner.Root });
        } else if (property.IsObject() && prefix.empty()) {
            if (TPersistent* inner = property.Object(object))
                Collect(*inner, property.Name + ".", owner, found);
        }
    }
}

std::vector<TIntegerProperty> IntegerProperties()
{
    RegisterIntroClasses();
    std::vector<TIntegerProperty> found;
    TClassRegistry const& registry = TClassRegistry::Instance();
    for (std::string const& name : registry.Names()) {
        std::unique_ptr<TComponent> made = (*registry.FindFactory(name))(nullptr);
        bool const root = dynamic_cast<TForm*>(made.get()) != nullptr;
        Collect(*made, "", { name, "", {}, root }, found);
    }
    return found;
}

// The layout that stores `value` in the property, and the column where the value stands.
std::string LayoutWith(TIntegerProperty const& property, std::int64_t value, int& line, int& column)
{
    std::string const assignment = property.Path + " = " + std::to_string(value) + "\n";
    if (property.Root) {
        line = 2;
        column = 3 + static_cast<int>(property.Path.size()) + 3;
        return "object Probe: " + property.ClassName + "\n  " + assignment + "end\n";
    }
    line = 3;
    column = 5 + static_cast<int>(property.Path.size()) + 3;
    return "object Host: TForm\n  object Probe: " + property.ClassName + "\n    " + assignment + "  end\nend\n";
}

std::string ReadError(std::string const& text)
{
    try {
        (void)ReadLayout(text, nullptr);
    } catch (Exception const& error) {
        return error.Message();
    }
    return {};
}

class IntegerPropertyRanges : public testing::TestWithParam<TIntegerProperty> { };

TEST_P(IntegerPropertyRanges, RefuseOnePastEitherEndAndTakeTheEnds)
{
    TIntegerProperty const& property = GetParam();
    int line = 0;
    int column = 0;
    for (std::int64_t const outside : { property.Range.Min - 1, property.Range.Max + 1 }) {
        std::string const text = LayoutWith(property, outside, line, column);
        std::string const where = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
        std::string const message = ReadError(text);
        EXPECT_EQ(message.rfind(where + property.Path + ": ", 0), 0u) << text << message;
        EXPECT_NE(message.find("out of range"), std::string::npos) << text << message;
    }
    for (std::int64_t const end : { property.Range.Min, property.Range.Max }) {
        std::string const text = LayoutWith(property, end, line, column);
        EXPECT_EQ(ReadError(text).find("out of range"), std::string::npos) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryClass, IntegerPropertyRanges, testing::ValuesIn(IntegerProperties()), [](auto const& info) {
        std::string name = info.param.ClassName + "_" + info.param.Path;
        for (char& c : name)
            if (c == '.')
                c = '_';
        return name;
    });

} // namespace

// The two values that overflowed before they were refused: a position that a width carried past
// INT_MAX, and a height whose negation has no int.
TEST(IntegerPropertyRanges, TheValuesThatOverflowedAreRefused)
{
    RegisterIntroClasses();
    EXPECT_EQ(ReadError("object Host: TForm\n  object L: TLabel\n    Left = 2147483647\n    Width = 10\n  end\nend\n"),
        "line 3, column 12: Left: 2147483647 is out of range (-32768 to 32767)");
    EXPECT_EQ(ReadError("object Host: TForm\n  object L: TLabel\n    Font.Height = -2147483648\n  end\nend\n"),
        "line 3, column 19: Font.Height: -2147483648 is out of range (-2048 to 2048)");
}
