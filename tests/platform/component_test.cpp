/*
 * Checks what a TComponent does for the components it owns: destroying them, letting go of one
 * that is deleted early, and finding one by name as names change. TRecorded writes destruction
 * order into a log that the test holds, so the order can be compared afterwards. Owned components
 * are made with new and no matching delete, because the owner frees them. The rest covers the
 * state flags and the defaults for children and parent.
 */
#include "platform/core/Component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vork;

namespace {
// Records its name in a shared log when it is destroyed.
class TRecorded : public TComponent {
public:
    TRecorded(TComponent* owner, std::string name, std::vector<std::string>& log)
        : TComponent(owner)
        , FLog(log)
    {
        SetName(std::move(name));
    }
    // Name() still works here because the TComponent part is destroyed only after this body.
    ~TRecorded() override { FLog.push_back(Name()); }

private:
    // The log must outlive each recorded component, so tests declare it before the root.
    std::vector<std::string>& FLog;
};
}

TEST(Component, OwnerDestroysWhatItOwnsLastInsertedFirst)
{
    std::vector<std::string> log;
    auto* root = new TComponent(nullptr);
    new TRecorded(root, "a", log);
    auto* b = new TRecorded(root, "b", log);
    new TRecorded(b, "b1", log);
    new TRecorded(root, "c", log);
    // The root works backwards through c, b and a. Deleting b logs its own name first and then, in
    // its base destructor, deletes b1.
    delete root;
    // b's own destructor runs before it destroys what it owns.
    EXPECT_EQ(log, (std::vector<std::string> { "c", "b", "b1", "a" }));
}

TEST(Component, DestroyedBySomeoneElseLeavesItsOwner)
{
    std::vector<std::string> log;
    TRecorded root(nullptr, "root", log);
    auto* a = new TRecorded(&root, "a", log);
    new TRecorded(&root, "b", log);
    // The component takes itself off its owner's list; otherwise root would delete it a second
    // time when it goes out of scope.
    delete a;
    ASSERT_EQ(root.ComponentCount(), 1);
    EXPECT_EQ(root.Components()[0]->Name(), "b");
    EXPECT_EQ(root.FindComponent("a"), nullptr);
    EXPECT_NE(root.FindComponent("b"), nullptr);
}

TEST(Component, LoadedClearsLoadingAndReadingButNotDesigning)
{
    TComponent component(nullptr);
    component.SetComponentStateFlag(csLoading, true);
    component.SetComponentStateFlag(csReading, true);
    component.SetComponentStateFlag(csDesigning, true);
    EXPECT_TRUE(component.IsLoading());
    component.Loaded();
    EXPECT_FALSE(component.IsLoading());
    EXPECT_FALSE(component.ComponentState().Contains(csLoading));
    EXPECT_FALSE(component.ComponentState().Contains(csReading));
    EXPECT_TRUE(component.ComponentState().Contains(csDesigning));
}

TEST(Component, HasNoChildrenOrParentByDefault)
{
    TComponent root(nullptr);
    // Being owned does not make a component a child, so GetChildren visits nothing.
    new TComponent(&root);
    int visited = 0;
    root.GetChildren([&](TComponent*) { ++visited; });
    EXPECT_EQ(visited, 0);
    EXPECT_EQ(root.GetParentComponent(), nullptr);
}

TEST(Component, FindComponentIgnoresTheEmptyName)
{
    TComponent root(nullptr);
    new TComponent(&root); // unnamed
    EXPECT_EQ(root.FindComponent(""), nullptr);
}

TEST(Component, FindComponentFollowsRenamesAndDepartures)
{
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->SetName("A");
    b->SetName("B");
    EXPECT_EQ(owner.FindComponent("A"), a);
    a->SetName("C");
    EXPECT_EQ(owner.FindComponent("A"), nullptr);
    EXPECT_EQ(owner.FindComponent("C"), a);
    delete b;
    EXPECT_EQ(owner.FindComponent("B"), nullptr);
    EXPECT_EQ(owner.FindComponent("C"), a);
}

TEST(Component, OfTwoWithOneNameTheFirstIsFoundUntilItLetsGo)
{
    TComponent owner(nullptr);
    auto* first = new TComponent(&owner);
    auto* second = new TComponent(&owner);
    auto* third = new TComponent(&owner);
    first->SetName("Twin");
    second->SetName("Twin");
    third->SetName("Twin");
    EXPECT_EQ(owner.FindComponent("Twin"), first);
    // Renaming the first hands the name to the next holder in insertion order, as deleting that
    // one does below.
    first->SetName("Other");
    EXPECT_EQ(owner.FindComponent("Twin"), second);
    delete second;
    EXPECT_EQ(owner.FindComponent("Twin"), third);
    delete third;
    EXPECT_EQ(owner.FindComponent("Twin"), nullptr);
    EXPECT_EQ(owner.FindComponent("Other"), first);
}
