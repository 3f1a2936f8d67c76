// The Linux text engine's font resolution: fontconfig after the table of substitutes.

#include "platform/draw/Canvas.h"
#include "platform/draw/FontResolver.h"
#include "platform/draw/TextEngine.h"
#include "platform/draw/internal/FontEngine.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

using namespace vork;

namespace {

// One row of the table: the family a layout names and the family that has to come back for it,
// which must be installed where the test runs.
struct TFamilyCase {
    char const* Asked;
    char const* Installed;
};

// googletest finds this through argument-dependent lookup when it prints a parameter, so it has to
// stay in the namespace of TFamilyCase.
void PrintTo(TFamilyCase const& c, std::ostream* out) { *out << c.Asked << " as " << c.Installed; }

// Carries nothing but the parameter. The plain TESTs below share its name but derive from
// testing::Test, so GetParam() is not available in them.
class FontResolverTest : public testing::TestWithParam<TFamilyCase> { };

TEST_P(FontResolverTest, LayoutFamiliesResolveToTheirSubstitutes)
{
    // Asking for bold may lead to another file but must not lead to another family, so the family
    // is compared for both weights and the file only has to exist.
    for (bool bold : { false, true }) {
        TResolvedFont const& resolved = TFontEngine::Instance().Resolver().Resolve(GetParam().Asked, bold, false);
        EXPECT_EQ(resolved.Family, GetParam().Installed);
        EXPECT_TRUE(std::filesystem::is_regular_file(resolved.File)) << resolved.File;
    }
}

INSTANTIATE_TEST_SUITE_P(Layout, FontResolverTest,
    testing::Values(TFamilyCase { "MS Sans Serif", "Liberation Sans" },
        TFamilyCase { "KlingonBlade", "Slender Stubby BRK" }, TFamilyCase { "Oswald Conspiracy", "DejaVu Sans" },
        TFamilyCase { "Century Gothic", "URW Gothic" }),
    [](auto const& info) { return CaseName(info.param.Asked); });

// The flags depend on the substitute's faces, not on the request alone: the font standing in for
// KlingonBlade has neither a bold nor an italic face, while Liberation Sans has both, so asking
// for both at once sets neither flag.
TEST(FontResolverTest, SynthesisOnlyWhereTheFaceLacksTheStyle)
{
    auto& resolver = TFontEngine::Instance().Resolver();
    EXPECT_TRUE(resolver.Resolve("KlingonBlade", true, false).SynthesizeBold);
    EXPECT_TRUE(resolver.Resolve("KlingonBlade", false, true).SynthesizeItalic);
    EXPECT_FALSE(resolver.Resolve("MS Sans Serif", true, true).SynthesizeBold);
    EXPECT_FALSE(resolver.Resolve("MS Sans Serif", true, true).SynthesizeItalic);
    EXPECT_FALSE(resolver.Resolve("Century Gothic", true, false).SynthesizeBold); // its demi face
}

TEST(FontResolverTest, UnknownFamilyResolvesToSomeInstalledFont)
{
    TResolvedFont const& resolved = TFontEngine::Instance().Resolver().Resolve("No Such Family 4711", false, false);
    EXPECT_FALSE(resolved.Family.empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(resolved.File));
    // The same kind of request through the canvas: an unknown name must still give text with a
    // size, since layout code divides up space by it.
    TCanvas canvas;
    canvas.Font().SetName("No Such Family 4711");
    EXPECT_GT(canvas.TextWidth("text"), 0);
    EXPECT_GT(canvas.TextHeight("text"), 0);
}

} // namespace

// Start-up lets fontconfig's configuration go: what was found stays, and a family asked for later
// is still found, the configuration being loaded again for it.
TEST(FontResolverTest, AfterTheConfigurationIsReleasedOldAndNewRequestsAreAnswered)
{
    TFontResolver resolver { std::filesystem::path() }; // no answers kept from other runs
    EXPECT_FALSE(resolver.HoldsConfiguration()) << "loaded by the first request, not by construction";
    // A copy of the path, so the comparison after the release does not lean on anything the
    // resolver holds.
    std::string const before = resolver.Resolve("KlingonBlade", false, false).File;
    ASSERT_TRUE(resolver.HoldsConfiguration());
    resolver.ReleaseConfiguration();
    EXPECT_FALSE(resolver.HoldsConfiguration());
    EXPECT_EQ(resolver.Resolve("KlingonBlade", false, false).File, before);
    EXPECT_FALSE(resolver.HoldsConfiguration()) << "a cached answer needs no configuration";
    EXPECT_EQ(resolver.Resolve("Century Gothic", false, false).Family, "URW Gothic");
    EXPECT_TRUE(resolver.HoldsConfiguration());
}

// The same through the engine: text measured after the release is measured as before it.
TEST(FontResolverTest, TextMeasuresTheSameAfterTheEngineReleasesItsLookups)
{
    TCanvas canvas;
    canvas.Font().SetName("Oswald Conspiracy");
    canvas.Font().SetHeight(-20);
    int const width = canvas.TextWidth("Vork Tide Haulers");
    TTextEngine::Instance().ReleaseLookups();
    // A name the other tests do not use: the engine is shared by the whole process, and a family
    // it had already answered would not need a lookup after the release.
    canvas.Font().SetName("No Such Family 4712");
    EXPECT_GT(canvas.TextWidth("Vork Tide Haulers"), 0);
    canvas.Font().SetName("Oswald Conspiracy");
    EXPECT_EQ(canvas.TextWidth("Vork Tide Haulers"), width);
}
