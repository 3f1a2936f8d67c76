/*
 * Checks that a string list copies its lines on assignment, and that its "Strings" property stores
 * and restores them as a layout value.
 */
#include "platform/core/PropertyList.h"
#include "platform/core/Strings.h"

#include <gtest/gtest.h>

using namespace vork;

TEST(Strings, AssignCopiesTheLinesAndLeavesTheSource)
{
    TStringList source { "one", "two" };
    TStringList target { "old" };
    target.Assign(source);
    // Changing the source afterwards shows that the target holds lines of its own.
    source.Add("three");
    EXPECT_EQ(target.Lines(), (std::vector<std::string> { "one", "two" }));
}

TEST(Strings, StoredAsAListOnlyWhenNotEmpty)
{
    TPropertyList list;
    TStringList lines;
    lines.DefineProperties(list);
    auto const* strings = list.Find("Strings");
    ASSERT_NE(strings, nullptr);
    // An empty list gives no value at all, not an empty one.
    EXPECT_FALSE(strings->Store(lines).has_value());
    lines.Add("a");
    lines.Add("it's");
    // The apostrophe is kept as it is; the value holds plain text without quoting.
    EXPECT_EQ(strings->Store(lines), TLayoutValue { (TLayoutStringList { { "a", "it's" } }) });
}

TEST(Strings, RestoredInPlaceReplacingTheContents)
{
    TPropertyList list;
    TStringList lines { "old" };
    lines.DefineProperties(list);
    TStrings* before = &lines;
    list.Find("Strings")->Restore(lines, TLayoutStringList { { "x", "y" } }, {});
    EXPECT_EQ(before, &lines);
    EXPECT_EQ(lines.Lines(), (std::vector<std::string> { "x", "y" }));
    // A value of another kind is refused with an exception.
    EXPECT_THROW(list.Find("Strings")->Restore(lines, TLayoutInteger { 3 }, {}), Exception);
}
