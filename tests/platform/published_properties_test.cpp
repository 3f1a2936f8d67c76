/*
 * Checks that PublishedPropertiesOf builds one property list per class, gives the same list object
 * to every caller, and drops a list whose building threw. The test classes add named properties in
 * DefineProperties, and NamesOf turns the resulting list into plain strings to compare. Their
 * static members live as long as the process, so what one test listed is still known to the next.
 */
#include "platform/core/PublishedProperties.h"

#include "platform/core/Exception.h"
#include "platform/core/Persistent.h"
#include "platform/core/PropertyList.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace vork;

namespace {

TPublishedProperty Named(std::string name)
{
    TPublishedProperty property;
    property.Name = std::move(name);
    return property;
}

// Counts how often its class is asked for its properties; lists one property, "Size".
struct TCountedThing : TPersistent {
    // Shared with TLargerThing, whose listing calls this one and so raises the same counter.
    static inline int Listings = 0;
    void DefineProperties(TPropertyList& list) const override
    {
        ++Listings;
        list.Add(Named("Size"));
    }
};

struct TLargerThing : TCountedThing {
    void DefineProperties(TPropertyList& list) const override
    {
        // The base goes first, which fixes the order the test expects: "Size", then "Weight".
        TCountedThing::DefineProperties(list);
        list.Add(Named("Weight"));
    }
};

// Its first listing fails halfway, after one property; the next succeeds.
struct TFailingOnceThing : TPersistent {
    static inline bool Failed = false;
    void DefineProperties(TPropertyList& list) const override
    {
        list.Add(Named("First"));
        if (!Failed) {
            // Set before the throw, since nothing after the throw runs; otherwise the second
            // listing would fail too.
            Failed = true;
            throw Exception("listing failed");
        }
        list.Add(Named("Second"));
    }
};

std::vector<std::string> NamesOf(TPropertyList const& list)
{
    std::vector<std::string> names;
    for (auto const& property : list.Items())
        names.push_back(property.Name);
    return names;
}

TEST(PublishedProperties, ListsAClassOnceForEveryObjectOfIt)
{
    TCountedThing first;
    TCountedThing second;
    int const before = TCountedThing::Listings;
    TPropertyList const& ofFirst = PublishedPropertiesOf(first);
    TPropertyList const& ofSecond = PublishedPropertiesOf(second);
    EXPECT_EQ(&ofFirst, &ofSecond);
    // At most one, not exactly one: another test may have had the class listed already, and then
    // the difference is 0.
    EXPECT_LE(TCountedThing::Listings - before, 1);
    EXPECT_EQ(NamesOf(ofFirst), (std::vector<std::string> { "Size" }));
}

TEST(PublishedProperties, ADerivedClassHasItsOwnList)
{
    TCountedThing base;
    TLargerThing derived;
    EXPECT_EQ(NamesOf(PublishedPropertiesOf(base)), (std::vector<std::string> { "Size" }));
    EXPECT_EQ(NamesOf(PublishedPropertiesOf(derived)), (std::vector<std::string> { "Size", "Weight" }));
    // Asked through its base, an object still answers with its own class's list.
    TCountedThing const& asBase = derived;
    EXPECT_EQ(&PublishedPropertiesOf(asBase), &PublishedPropertiesOf(derived));
}

TEST(PublishedProperties, AListingThatFailsIsNotKeptHalfBuilt)
{
    TFailingOnceThing thing;
    EXPECT_THROW((void)PublishedPropertiesOf(thing), Exception);
    // A kept partial list would show only "First", and one continued on the second try would show
    // "First" twice.
    EXPECT_EQ(NamesOf(PublishedPropertiesOf(thing)), (std::vector<std::string> { "First", "Second" }));
}

} // namespace
