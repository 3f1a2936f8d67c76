// The inherited interface of every class the intro registers, as a stored layout keeps it: the
// drag, mouse, key, cursor, hint and popup menu properties and events in their declared places, each stored
// when it differs from its default, restored, and stored again the same.

#include "app/Intro.h"
#include "platform/core/PropertyList.h"
#include "platform/layout/ClassRegistry.h"
#include "platform/layout/LayoutReader.h"
#include "platform/layout/LayoutWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace vork;

namespace {

// The names of the inherited interface, in the order each class declares them.
std::map<std::string, std::vector<std::string>> const DeclaredOrder {
    { "TBanner",
        { "Width", "Height", "Cursor", "Hint", "Color", "DragMode", "PopupMenu", "OnDragOver", "OnDragDrop",
            "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp" } },
    { "TLightSpeed",
        { "Cursor", "Hint", "PopupMenu", "DragMode", "OnClick", "OnDblClick", "OnDragOver", "OnDragDrop", "OnEndDrag",
            "OnMouseDown", "OnMouseMove", "OnMouseUp" } },
    { "TLabel",
        { "Cursor", "Hint", "DragCursor", "DragMode", "PopupMenu", "OnDragOver", "OnDragDrop", "OnEndDrag",
            "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag" } },
    { "TPanel",
        { "Cursor", "Hint", "DragCursor", "DragMode", "PopupMenu", "OnDragOver", "OnDragDrop", "OnEndDrag",
            "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag" } },
    { "TButton",
        { "Cursor", "Hint", "DragCursor", "DragMode", "PopupMenu", "OnDragOver", "OnDragDrop", "OnEndDrag", "OnKeyDown",
            "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag" } },
    { "TBevel", { "Cursor", "Hint", "PopupMenu" } },
    { "TForm",
        { "KeyPreview", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnKeyDown", "OnKeyPress", "OnKeyUp",
            "OnMouseDown", "OnMouseMove", "OnMouseUp" } },
};

// Both Value and Default are layout text exactly as it stands after the equals sign, so a string
// carries its quotes, and the test can paste them into a line unchanged.
struct TStoredValue {
    std::string Value;                  // a value that is stored
    std::optional<std::string> Default; // the value that is not; nothing for an event
    std::string Before;                 // what a stored Default rule needs set first
};

// The event branch comes first and goes by the prefix alone, so a property whose name merely
// begins with "On" would be taken for an event. OnMouseDown, for example, gives HandlerMouseDown.
TStoredValue ValueOf(std::string const& className, std::string const& name)
{
    if (name.starts_with("On"))
        return { "Handler" + name.substr(2), std::nullopt, "" };
    if (name == "Width" || name == "Height")
        return { "120", "100", "" };
    // The ParentColor line goes ahead of Color in both round trips, so the colour is read once the
    // parent's no longer applies. Another class that lists Color needs a branch of its own, or it
    // falls through to the failure below.
    if (name == "Color" && className == "TBanner")
        return { "clRed", "clWindow", "ParentColor = False" };
    if (name == "Cursor")
        return { "crHandPoint", "crDefault", "" };
    if (name == "DragCursor")
        return { "crMultiDrag", "crDrag", "" };
    if (name == "Hint")
        return { "'Drag me'", "''", "" };
    if (name == "DragMode")
        return { "dmAutomatic", "dmManual", "" };
    // This name must match the menu that Text places beside Thing1. A form is read by itself
    // without that menu, so a PopupMenu row for TForm would have nothing to refer to.
    if (name == "PopupMenu")
        return { "PopupMenu1", std::nullopt, "" };
    if (name == "KeyPreview")
        return { "True", "False", "" };
    // ADD_FAILURE doesn't stop the test: it goes on with the empty value returned here, so a name
    // added to DeclaredOrder needs a branch above.
    ADD_FAILURE() << "no value for " << className << "." << name;
    return {};
}

struct TRow {
    std::string ClassName;
    std::string Name;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in TRow's namespace.
void PrintTo(TRow const& row, std::ostream* out) { *out << row.ClassName << "." << row.Name; }

std::vector<TRow> Rows()
{
    std::vector<TRow> rows;
    for (auto const& [className, names] : DeclaredOrder) {
        for (auto const& name : names)
            rows.push_back({ className, name });
    }
    return rows;
}

// Every method name binds, whatever its event's type.
TLayoutContext AnyHandler()
{
    TLayoutContext context;
    // The handler does nothing, because only its name matters here: it has to come back in the
    // written text.
    context.FindMethod = [](std::string const& name) -> std::optional<TLayoutMethod> {
        return TLayoutMethod::ForAnyEvent(name, [](TObject*) {});
    };
    return context;
}

// `lines` (indented by two) of a Thing1 of the class, read and written again: a form by itself, any
// other class inside a form that also holds the popup menu PopupMenu1. Lines of the written Thing1
// are indented by two.
std::string Text(std::string const& className, std::string const& lines)
{
    if (className == "TForm")
        return "object Thing1: TForm\n" + lines + "end\n";
    std::string indented;
    // Every line must end in a newline, which the substr below copies along. Without one, `end`
    // would be npos, `end + 1` would wrap to 0 and the loop would start over. Empty `lines` skips
    // the loop and gives an object without properties.
    for (std::size_t at = 0; at < lines.size();) {
        std::size_t const end = lines.find('\n', at);
        indented += "  " + lines.substr(at, end - at + 1);
        at = end + 1;
    }
    return "object Form1: TForm\n  object PopupMenu1: TPopupMenu\n  end\n  object Thing1: " + className + "\n"
        + indented + "  end\nend\n";
}

std::string ReadAndWrite(std::string const& text)
{
    std::unique_ptr<TComponent> read = ReadLayout(text, nullptr, AnyHandler());
    return WriteLayout(*read);
}

std::string RoundTrip(std::string const& className, std::string const& lines)
{
    std::string written = ReadAndWrite(Text(className, lines));
    if (className == "TForm")
        return written;
    // Thing1's own lines, two to the left.
    std::size_t const begin = written.find("object Thing1");
    std::string block;
    // Starts on the line after Thing1's header and stops at its closing "end", indented by two.
    // Property lines are indented by four, so their first five characters can't match it.
    for (std::size_t at = written.find('\n', begin) + 1; written.compare(at, 5, "  end") != 0;) {
        std::size_t const end = written.find('\n', at);
        // Drops two leading spaces and keeps the newline: with `at` 10 and `end` 20, it takes the
        // 9 characters from 12 to 20.
        block += written.substr(at + 2, end - at - 1);
        at = end + 1;
    }
    return "object Thing1\n" + block + "end\n";
}

// The newlines and the exact indent anchor the match on both sides, so looking for Cursor doesn't
// find DragCursor, nor a longer value or a more deeply nested line.
bool HasLine(std::string const& text, std::string const& line)
{
    return text.find("\n  " + line + "\n") != std::string::npos;
}

class InheritedInterface : public ::testing::TestWithParam<TRow> {
protected:
    // Runs before each row's test, so in a full run the registration has to bear being repeated.
    void SetUp() override { RegisterIntroClasses(); }
};

TEST_P(InheritedInterface, IsStoredWhenNotItsDefaultAndRestored)
{
    TRow const& row = GetParam();
    TStoredValue const value = ValueOf(row.ClassName, row.Name);
    std::string const before = value.Before.empty() ? "" : "  " + value.Before + "\n";

    std::string const line = row.Name + " = " + value.Value;
    std::string const written = RoundTrip(row.ClassName, before + "  " + line + "\n");
    EXPECT_TRUE(HasLine(written, line)) << written;
    // Cuts off the header line and the final "end". For a lone Hint line, the first newline is at
    // 13 and "end" at 33, so 19 characters from 14 are kept, the last newline included.
    std::string const lines = written.substr(written.find('\n') + 1, written.rfind("end") - written.find('\n') - 1);
    // Feeds back everything that was written, not just the row's own line, so a second pass must
    // reproduce the whole text.
    EXPECT_EQ(RoundTrip(row.ClassName, lines), written);

    if (value.Default) {
        std::string const defaultLine = row.Name + " = " + *value.Default;
        std::string const plain = RoundTrip(row.ClassName, before + "  " + defaultLine + "\n");
        // Looks for the property with any value, so a default written in another form fails too.
        EXPECT_EQ(plain.find("\n  " + row.Name + " = "), std::string::npos) << plain;
    }
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// a class must not list a name twice. A row becomes, for example, TBevel_Hint.
INSTANTIATE_TEST_SUITE_P(Layout, InheritedInterface, ::testing::ValuesIn(Rows()),
    [](auto const& info) { return info.param.ClassName + "_" + info.param.Name; });

TEST(InheritedInterfaceOrder, EachClassDeclaresItInItsPlace)
{
    RegisterIntroClasses();
    for (auto const& [className, expected] : DeclaredOrder) {
        std::unique_ptr<TComponent> made = (*TClassRegistry::Instance().FindFactory(className))(nullptr);
        TPropertyList list;
        made->DefineProperties(list);
        std::vector<std::string> names;
        for (TPublishedProperty const& property : list.Items()) {
            // Keeps the class's own order and skips names outside the list, so other properties
            // may stand in between, while a missing, repeated or misplaced name fails the
            // comparison.
            if (std::find(expected.begin(), expected.end(), property.Name) != expected.end())
                names.push_back(property.Name);
        }
        EXPECT_EQ(names, expected) << className;
    }
}

TEST(InheritedInterfaceOrder, TheBannersInheritedPartFollowsItsOwn)
{
    RegisterIntroClasses();
    std::unique_ptr<TComponent> banner = (*TClassRegistry::Instance().FindFactory("TBanner"))(nullptr);
    TPropertyList list;
    banner->DefineProperties(list);
    std::vector<std::string> names;
    for (TPublishedProperty const& property : list.Items())
        names.push_back(property.Name);
    auto after = std::find(names.begin(), names.end(), "OnDisable");
    // Has to end the test here, since `after + 1` below is not valid when `after` is the end.
    ASSERT_NE(after, names.end());
    // Unlike the test above, this compares the whole tail, so any property added after OnDisable
    // must be added here too.
    EXPECT_EQ(std::vector<std::string>(after + 1, names.end()),
        (std::vector<std::string> { "Align", "Color", "DragMode", "Font", "ParentColor", "ParentShowHint", "ParentFont",
            "PopupMenu", "ShowHint", "Visible", "OnClick", "OnDblClick", "OnDragOver", "OnDragDrop", "OnEndDrag",
            "OnMouseDown", "OnMouseMove", "OnMouseUp" }));
}

} // namespace
