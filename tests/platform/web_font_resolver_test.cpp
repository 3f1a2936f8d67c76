// The page finds the faces a Debian desktop's fontconfig finds for the names the layouts use, among
// those shipped with it, and each of them is there and readable.

#include "platform/draw/Font.h"
#include "platform/draw/FontResolver.h"
#include "platform/draw/TextEngine.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace vork;

namespace {

// Checks font lookup against the real files under /fonts: a family and style must resolve to the
// expected file, with the expected synthesized styles and size fit. The last test goes on through
// the shared text engine to loading, and moves a font file aside for its duration, so it must put
// the file back for whatever resolves to it afterwards.
struct TResolveCase {
    std::string Name;
    std::string Family;
    bool Bold;
    bool Italic;
    std::string File;
    // Cases that leave these two out expect no synthesis. An unknown name in bold italic gets a
    // bold file, so only the slant is synthesized.
    bool SynthesizeBold { false };
    bool SynthesizeItalic { false };
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TResolveCase.
void PrintTo(TResolveCase const& c, std::ostream* out) { *out << c.Name; }

class WebFontResolver : public testing::TestWithParam<TResolveCase> { };

TEST_P(WebFontResolver, FindsTheFaceFontconfigWould)
{
    TResolveCase const& c = GetParam();
    TFontResolver resolver;
    TResolvedFont const& resolved = resolver.Resolve(c.Family, c.Bold, c.Italic);
    EXPECT_EQ(resolved.File, "/fonts/" + c.File);
    EXPECT_EQ(resolved.SynthesizeBold, c.SynthesizeBold);
    EXPECT_EQ(resolved.SynthesizeItalic, c.SynthesizeItalic);
    // The comparison above is of path text only; this shows that the file exists.
    EXPECT_TRUE(std::filesystem::is_regular_file(resolved.File)) << resolved.File << " is not shipped";
}

// What `fc-match "FAMILY:bold:scalable=true"` answers with the intro's font packages installed.
INSTANTIATE_TEST_SUITE_P(Names, WebFontResolver,
    testing::Values(TResolveCase { "MS Sans Serif", "MS Sans Serif", false, false, "LiberationSans-Regular.ttf" },
        TResolveCase { "Arial bold", "Arial", true, false, "LiberationSans-Bold.ttf" },
        TResolveCase { "arial in small letters", "arial", false, true, "LiberationSans-Italic.ttf" },
        TResolveCase { "KlingonBlade bold", "KlingonBlade", true, false, "slenstub.ttf", true, false },
        TResolveCase { "Oswald Conspiracy", "Oswald Conspiracy", false, false, "DejaVuSans.ttf" },
        TResolveCase { "Century Gothic bold", "Century Gothic", true, false, "URWGothic-Demi.otf" },
        TResolveCase { "URW Gothic italic", "URW Gothic", false, true, "URWGothic-BookOblique.otf" },
        TResolveCase { "an unknown name", "No Such Family", false, false, "DejaVuSans.ttf" },
        TResolveCase {
            "an unknown name bold italic", "No Such Family", true, true, "DejaVuSans-Bold.ttf", false, true }),
    NameOfCase);

TEST(WebFontResolver, FitsASubstituteToTheFaceItStandsFor)
{
    TFontResolver resolver;
    EXPECT_EQ(
        resolver.Resolve("KlingonBlade", true, false).Fit.Size, TFontResolver::SubstituteFit("KlingonBlade").Size);
    EXPECT_EQ(resolver.Resolve("Arial", false, false).Fit.Size, TFaceFit {}.Size);
}

TEST(WebFontEngine, AFaceThatIsNotShippedIsTheSameClearErrorAsOnLinux)
{
    std::filesystem::path const shipped = "/fonts/DejaVuSans.ttf";
    std::filesystem::path const aside = "/fonts/DejaVuSans.ttf.aside";
    // This is the file an unknown family falls back to in the cases above, so the font below has
    // nothing to load.
    std::filesystem::rename(shipped, aside);
    TFont font;
    font.SetName("No Such Family");
    font.SetHeight(-13);
    try {
        (void)TTextEngine::Instance().Face(font);
        ADD_FAILURE() << "a missing face must be an error";
    } catch (std::exception const& error) {
        // Compares the characters, as what() returns a pointer. The message must give both the
        // family asked for and the file that failed.
        EXPECT_STREQ(error.what(),
            "no font could be loaded for \"No Such Family\": FreeType cannot read "
            "/fonts/DejaVuSans.ttf");
    }
    // Reached with or without the expected error, since ADD_FAILURE records a failure and carries
    // on.
    std::filesystem::rename(aside, shipped);
}

} // namespace
