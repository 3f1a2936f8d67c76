// The answers fontconfig gave, kept between runs: believed while nothing they derive from has changed,
// and found again by fontconfig as soon as something has.

#include "platform/draw/FontResolver.h"
#include "tests/support/CaseName.h"
#include "tests/support/ScopedVariable.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace vork;

namespace {

std::filesystem::path const DejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
std::filesystem::path const LiberationSans = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

void WriteFile(std::filesystem::path const& path, std::string const& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::trunc) << text;
}

std::string ReadFile(std::filesystem::path const& path)
{
    std::ifstream in(path);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// A system of its own: one configuration file naming one font folder and one cache folder, a home
// and a user's configuration folder, all in a fresh temporary folder, with DejaVu Sans as its only
// font.
class KeptFontAnswers : public testing::Test {
public:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vork-fonts-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        FRoot = pattern;
        Fonts = FRoot / "fonts";
        Configuration = FRoot / "conf" / "fonts.conf";
        Answers = FRoot / "cache" / "vork" / "font-answers";
        std::filesystem::create_directories(Fonts);
        std::filesystem::copy_file(DejaVuSans, Fonts / "DejaVuSans.ttf");
        WriteConfiguration("");
        SetVariable("FONTCONFIG_FILE", Configuration.string());
        SetVariable("HOME", (FRoot / "home").string());
        SetVariable("XDG_CONFIG_HOME", (FRoot / "config").string());
        SetVariable("XDG_CACHE_HOME", (FRoot / "cache").string());
    }

    // Sets an environment variable until the end of the test.
    void SetVariable(char const* name, std::optional<std::string> const& value)
    {
        FVariables.push_back(std::make_unique<TScopedVariable>(name, value));
    }

    void TearDown() override
    {
        FVariables.clear();
        std::filesystem::remove_all(FRoot);
    }

    void WriteConfiguration(std::string const& rules)
    {
        WriteFile(Configuration,
            "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
            "  <dir>"
                + Fonts.string() + "</dir>\n  <cachedir>" + (FRoot / "fccache").string()
                + "</cachedir>\n"
                  "  <include ignore_missing=\"yes\" prefix=\"xdg\">fontconfig/fonts.conf</include>\n"
                + rules + "</fontconfig>\n");
    }

    // A start that resolves `family` and ends, keeping its answers; what it found.
    static TResolvedFont AnswerOfARun(std::string const& family)
    {
        TFontResolver resolver;
        return resolver.Resolve(family, false, false);
    }

    // Whether a new start answers `family` without loading fontconfig's configuration.
    static bool AnsweredFromTheKeptAnswers(std::string const& family)
    {
        TFontResolver resolver;
        (void)resolver.Resolve(family, false, false);
        return !resolver.HoldsConfiguration();
    }

    std::filesystem::path FRoot;
    std::filesystem::path Fonts;
    std::filesystem::path Configuration;
    std::filesystem::path Answers;

private:
    std::vector<std::unique_ptr<TScopedVariable>> FVariables;
};

TEST_F(KeptFontAnswers, AStartOnAnUnchangedSystemAnswersAsFontconfigWithoutLoadingIt)
{
    TResolvedFont const first = AnswerOfARun("No Such Family");
    EXPECT_EQ(first.Family, "DejaVu Sans");
    ASSERT_TRUE(std::filesystem::exists(Answers)) << "the user's cache folder holds the answers";

    TFontResolver again;
    TResolvedFont const second = again.Resolve("No Such Family", false, false);
    EXPECT_FALSE(again.HoldsConfiguration());
    EXPECT_EQ(second.Family, first.Family);
    EXPECT_EQ(second.File, first.File);
    EXPECT_EQ(second.FaceIndex, first.FaceIndex);
    EXPECT_EQ(second.SynthesizeBold, first.SynthesizeBold);
    // A request not asked before needs fontconfig, and is then kept beside the first.
    EXPECT_EQ(again.Resolve("Another Family", true, false).Family, "DejaVu Sans");
    EXPECT_TRUE(again.HoldsConfiguration());
    again.ReleaseConfiguration();
    EXPECT_TRUE(AnsweredFromTheKeptAnswers("No Such Family"));
    TFontResolver third;
    (void)third.Resolve("Another Family", true, false);
    EXPECT_FALSE(third.HoldsConfiguration());
}

// A substitute's fit comes with its kept answer as with fontconfig's.
TEST_F(KeptFontAnswers, ASubstituteKeepsItsFit)
{
    std::filesystem::copy_file(LiberationSans, Fonts / "LiberationSans-Regular.ttf");
    TResolvedFont const first = AnswerOfARun("MS Sans Serif");
    ASSERT_EQ(first.Family, "Liberation Sans");
    TFontResolver again;
    EXPECT_EQ(again.Resolve("MS Sans Serif", false, false).Fit, first.Fit);
    EXPECT_FALSE(again.HoldsConfiguration());
}

struct TChangeCase {
    char const* Name;
    std::function<void(KeptFontAnswers&)> Change;
};

void PrintTo(TChangeCase const& c, std::ostream* out) { *out << c.Name; }

class KeptFontAnswersAfterAChange : public KeptFontAnswers, public testing::WithParamInterface<TChangeCase> { };

// Whatever could change fontconfig's answer makes a new start ask fontconfig again.
TEST_P(KeptFontAnswersAfterAChange, AreNotBelieved)
{
    (void)AnswerOfARun("Liberation Sans");
    ASSERT_TRUE(AnsweredFromTheKeptAnswers("Liberation Sans"));
    // File times are kept to the nanosecond, but some file systems tick coarser.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    GetParam().Change(*this);
    EXPECT_FALSE(AnsweredFromTheKeptAnswers("Liberation Sans"));
}

INSTANTIATE_TEST_SUITE_P(Changes, KeptFontAnswersAfterAChange,
    testing::Values(TChangeCase { "a font installed",
                        [](KeptFontAnswers& t) {
                            std::filesystem::copy_file(LiberationSans, t.Fonts / "LiberationSans-Regular.ttf");
                        } },
        TChangeCase {
            "a font removed", [](KeptFontAnswers& t) { std::filesystem::remove(t.Fonts / "DejaVuSans.ttf"); } },
        TChangeCase { "the configuration changed", [](KeptFontAnswers& t) { t.WriteConfiguration("<!-- -->\n"); } },
        TChangeCase { "a user's configuration made",
            [](KeptFontAnswers& t) {
                WriteFile(t.FRoot / "config" / "fontconfig" / "fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig/>\n");
            } },
        TChangeCase { "another language", [](KeptFontAnswers& t) { t.SetVariable("FC_LANG", "ja"); } },
        TChangeCase { "the kept file cut short",
            [](KeptFontAnswers& t) {
                std::string const whole = ReadFile(t.Answers);
                WriteFile(t.Answers, whole.substr(0, whole.size() / 2));
            } },
        TChangeCase { "the kept file not ours", [](KeptFontAnswers& t) { WriteFile(t.Answers, "something else\n"); } }),
    [](auto const& info) { return CaseName(info.param.Name); });

// Once fontconfig has answered again, its answer is kept in place of the old one.
TEST_F(KeptFontAnswers, AnAnswerFoundAgainReplacesTheOldOne)
{
    EXPECT_EQ(AnswerOfARun("Liberation Sans").Family, "DejaVu Sans");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::filesystem::copy_file(LiberationSans, Fonts / "LiberationSans-Regular.ttf");
    EXPECT_EQ(AnswerOfARun("Liberation Sans").Family, "Liberation Sans");
    TFontResolver again;
    EXPECT_EQ(again.Resolve("Liberation Sans", false, false).Family, "Liberation Sans");
    EXPECT_FALSE(again.HoldsConfiguration());
}

// A family name that cannot be written on a line is answered, and only left out of the file.
TEST_F(KeptFontAnswers, ANameWithATabIsAnsweredButNotKept)
{
    (void)AnswerOfARun("Liberation Sans");
    TFontResolver resolver;
    EXPECT_EQ(resolver.Resolve("Odd\tName", false, false).Family, "DejaVu Sans");
    resolver.ReleaseConfiguration();
    EXPECT_EQ(ReadFile(Answers).find("Odd"), std::string::npos);
    EXPECT_TRUE(AnsweredFromTheKeptAnswers("Liberation Sans")) << "the file stays whole";
}

// A run that asks for hundreds of families (a hostile layout's) leaves the kept answers as they were.
TEST_F(KeptFontAnswers, ARunOfHundredsOfFamiliesLeavesTheFileAsItWas)
{
    (void)AnswerOfARun("Liberation Sans");
    std::string const before = ReadFile(Answers);
    {
        TFontResolver resolver;
        for (int i = 0; i < 300; ++i)
            (void)resolver.Resolve("Family " + std::to_string(i), false, false);
    }
    EXPECT_EQ(ReadFile(Answers), before);
    EXPECT_TRUE(AnsweredFromTheKeptAnswers("Liberation Sans"));
}

// Without a home or a cache folder, nothing is kept, and every start asks fontconfig.
TEST_F(KeptFontAnswers, NowhereToKeepThemAnswersAsBefore)
{
    SetVariable("HOME", std::nullopt);
    SetVariable("XDG_CACHE_HOME", std::nullopt);
    EXPECT_EQ(AnswerOfARun("No Such Family").Family, "DejaVu Sans");
    EXPECT_FALSE(AnsweredFromTheKeptAnswers("No Such Family"));
    TFontResolver explicitlyNowhere { std::filesystem::path() };
    (void)explicitlyNowhere.Resolve("No Such Family", false, false);
    EXPECT_TRUE(explicitlyNowhere.HoldsConfiguration());
}

} // namespace
