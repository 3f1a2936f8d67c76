/*
 * Checks the registry that turns a class name into a factory and a component back into its class
 * name. RegisterClass fills the single shared instance, so entries outlive a test; each test
 * registers the pair it relies on again, which works because repeating an identical pair is
 * accepted.
 */
#include "platform/layout/ClassRegistry.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

using namespace vork;

namespace {

struct TRegisteredThing : TComponent {
    using TComponent::TComponent;
};
struct TDerivedThing : TRegisteredThing {
    using TRegisteredThing::TRegisteredThing;
};
struct TOtherThing : TComponent {
    using TComponent::TComponent;
};

TEST(ClassRegistry, CreatesByNameWithTheOwnerAndNamesByExactClass)
{
    RegisterClass<TRegisteredThing>("TRegisteredThing");
    auto& registry = TClassRegistry::Instance();
    auto const* factory = registry.FindFactory("TRegisteredThing");
    ASSERT_NE(factory, nullptr);
    TComponent owner(nullptr);
    auto made = (*factory)(&owner);
    EXPECT_NE(dynamic_cast<TRegisteredThing*>(made.get()), nullptr);
    EXPECT_EQ(made->Owner(), &owner);
    EXPECT_EQ(registry.NameOf(*made), "TRegisteredThing");

    // The base class is registered but this one is not. Answering with the base's name would let a
    // layout recreate the wrong class, so the lookup throws.
    TDerivedThing derived(nullptr);
    EXPECT_THROW((void)registry.NameOf(derived), Exception);
    EXPECT_EQ(registry.FindFactory("TDerivedThing"), nullptr);
    EXPECT_EQ(registry.FindFactory("tregisteredthing"), nullptr);
}

TEST(ClassRegistry, RegisteringTheSamePairTwiceIsHarmlessButConflictsAreRefused)
{
    RegisterClass<TRegisteredThing>("TRegisteredThing");
    EXPECT_NO_THROW(RegisterClass<TRegisteredThing>("TRegisteredThing"));
    EXPECT_THROW(RegisterClass<TOtherThing>("TRegisteredThing"), Exception);
    EXPECT_THROW(RegisterClass<TRegisteredThing>("TAlias"), Exception);
    // The refused alias must leave no entry behind.
    EXPECT_EQ(TClassRegistry::Instance().FindFactory("TAlias"), nullptr);
}

} // namespace
