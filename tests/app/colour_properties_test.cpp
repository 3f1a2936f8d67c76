// Every colour property of every class a layout can name is stored the same way: by its name when the
// colour has one, by its number otherwise, and read back from either.

#include "app/IntroClasses.h"
#include "platform/testing/HeadlessApplication.h"

#include "platform/core/Component.h"
#include "platform/core/PropertyList.h"
#include "platform/draw/Color.h"
#include "platform/layout/ClassRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace vork;

namespace {

bool IsColourProperty(TPublishedProperty const& property)
{
    std::string const& name = property.Name;
    return !property.IsObject() && name != "ParentColor" && name.size() >= 5 && name.ends_with("Color");
}

// Calls `visit` with every colour property of `object`, its object-valued properties (Font) included,
// each with its stored name ("Color", "Font.Color").
void ForEachColourProperty(TPersistent& object, std::string const& prefix,
    std::function<void(TPersistent&, TPublishedProperty const&, std::string const&)> const& visit)
{
    TPropertyList list;
    object.DefineProperties(list);
    for (TPublishedProperty const& property : list.Items()) {
        if (property.IsObject()) {
            if (TPersistent* inner = property.Object(object))
                ForEachColourProperty(*inner, prefix + property.Name + ".", visit);
        } else if (IsColourProperty(property)) {
            visit(object, property, prefix + property.Name);
        }
    }
}

TEST(ColourProperties, EveryClassStoresAColourByNameOrNumberAndReadsBothBack)
{
    THeadlessApplication app;
    RegisterIntroClasses();
    std::vector<std::string> seen;
    for (std::string const& className : TClassRegistry::Instance().Names()) {
        std::unique_ptr<TComponent> instance = (*TClassRegistry::Instance().FindFactory(className))(nullptr);
        ForEachColourProperty(
            *instance, "", [&](TPersistent& object, TPublishedProperty const& property, std::string const& name) {
                std::string const where = className + "." + name;
                seen.push_back(where);
                EXPECT_NO_THROW(property.Restore(object, TLayoutIdentifier { "clNavy" }, {})) << where;
                EXPECT_EQ(property.Store(object), (TLayoutValue { TLayoutIdentifier { "clNavy" } })) << where;
                EXPECT_NO_THROW(property.Restore(object, TLayoutIdentifier { "clBtnFace" }, {})) << where;
                EXPECT_EQ(property.Store(object), (TLayoutValue { TLayoutIdentifier { "clBtnFace" } })) << where;
                EXPECT_NO_THROW(property.Restore(object, TLayoutInteger { 0x123456 }, {})) << where;
                EXPECT_EQ(property.Store(object), (TLayoutValue { TLayoutInteger { 0x123456 } })) << where;
            });
    }
    // The classes of the main window's layout, each with its colour and its font's.
    for (char const* expected : { "TLightSpeed.Color", "TBanner.Color", "TBanner.Font.Color", "TLabel.Color",
             "TLabel.Font.Color", "TPanel.Color", "TForm.Color", "TForm.Font.Color", "TButton.Font.Color" })
        EXPECT_NE(std::find(seen.begin(), seen.end(), expected), seen.end()) << expected;
}

} // namespace
