// Glyphs kept between runs: a face read back from the glyph store gives the metrics and pixels
// FreeType gives, without starting FreeType; a glyph it lacks comes from FreeType and is kept for the
// next run; a font file that changed, or a store that is not whole, is not believed.

#include "platform/draw/FontResolver.h"
#include "platform/draw/SizedFace.h"
#include "platform/draw/internal/GlyphCache.h"
#include "platform/draw/internal/GlyphStore.h"
#include "platform/draw/internal/KeptGlyphs.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace vork;

namespace {

// Letters beyond ASCII, some reaching below the baseline, thin marks, and a space, which has an
// advance but no ink.
std::u32string const Sample = U"HgQ@%äß W.,j|";

std::vector<char> BytesOf(std::string const& path)
{
    std::ifstream file(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
}

// Opening for output truncates, so a shorter content leaves nothing of the longer one before it.
void WriteBytes(std::string const& path, std::vector<char> const& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A failure is reported at the line in this helper, so `what` has to say which face it was.
void ExpectSameMetrics(TTextFace const& actual, TTextFace const& expected, std::string const& what)
{
    EXPECT_EQ(actual.Ascent(), expected.Ascent()) << what;
    EXPECT_EQ(actual.Descent(), expected.Descent()) << what;
    EXPECT_EQ(actual.UnderlineTop(), expected.UnderlineTop()) << what;
    EXPECT_EQ(actual.UnderlineThickness(), expected.UnderlineThickness()) << what;
    EXPECT_EQ(actual.StrikeOutTop(), expected.StrikeOutTop()) << what;
    EXPECT_EQ(actual.StrikeOutThickness(), expected.StrikeOutThickness()) << what;
}

void ExpectSameGlyph(TGlyph const& actual, TGlyph const& expected, std::string const& what)
{
    EXPECT_EQ(actual.Advance, expected.Advance) << what;
    EXPECT_EQ(actual.Left, expected.Left) << what;
    EXPECT_EQ(actual.Top, expected.Top) << what;
    EXPECT_EQ(actual.Width, expected.Width) << what;
    EXPECT_EQ(actual.Rows, expected.Rows) << what;
    EXPECT_EQ(actual.Bits, expected.Bits) << what;
}

// Each test works in a folder named after itself, so tests running side by side do not share a
// store. The folder is emptied on the way in as well, for what an interrupted run left behind.
class KeptGlyphs : public testing::Test {
protected:
    KeptGlyphs()
        : FFolder(std::filesystem::path(testing::TempDir())
            / ("kept-glyphs-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name())))
    {
        std::filesystem::remove_all(FFolder);
        std::filesystem::create_directories(FFolder);
    }
    ~KeptGlyphs() override { std::filesystem::remove_all(FFolder); }

    // The constructor makes only FFolder. The "cache" folder below it does not exist until the
    // first Keep has to write there.
    [[nodiscard]] std::string Store() const { return (FFolder / "cache" / "glyphs").string(); }

    [[nodiscard]] TResolvedFont Resolve(std::string const& family)
    {
        TResolvedFont font = FResolver.Resolve(family, false, false);
        // An ASSERT cannot stand in a function that returns a value, so an unresolved family is
        // noted here and the test goes on.
        EXPECT_FALSE(font.File.empty()) << family;
        return font;
    }

    // The face of `font` at `height` as the text engine gets it: kept when the store holds it, else
    // FreeType's from `cache`.
    static TTextFace* FaceOf(TKeptGlyphs& kept, TGlyphCache& cache, TResolvedFont const& font, int height)
    {
        if (TTextFace* face = kept.Face(font, height, cache))
            return face;
        return cache.Face(font, height);
    }

    // Renders `text` in each font with FreeType and keeps the glyphs in the store.
    void RenderAndKeep(std::vector<std::pair<TResolvedFont, int>> const& faces, std::u32string const& text)
    {
        // Both objects live only for this call, so whatever a test finds afterwards has gone
        // through the store file. The ASSERT below leaves this helper alone, not the test that
        // called it.
        TGlyphCache cache;
        TKeptGlyphs kept(Store());
        for (auto const& [font, height] : faces) {
            TTextFace* face = FaceOf(kept, cache, font, height);
            ASSERT_NE(face, nullptr);
            for (char32_t codepoint : text)
                (void)face->Glyph(codepoint);
        }
        // Asked once, after all the faces have rendered, so that one store holds them all.
        kept.Keep(cache);
    }

    std::filesystem::path FFolder;
    TFontResolver FResolver { std::filesystem::path() };
};

TEST_F(KeptGlyphs, AFaceReadBackIsFreeTypesWithoutStartingFreeType)
{
    TResolvedFont const liberation = Resolve("Liberation Sans");
    TResolvedFont const dejaVu = Resolve("DejaVu Sans");
    TResolvedFont synthesized = liberation;
    synthesized.SynthesizeBold = true;
    synthesized.SynthesizeItalic = true;
    TResolvedFont fitted = dejaVu;
    fitted.Fit = TFaceFit { 0.9, 0.85, 0.8, 0.25 };
    // Plain, synthesized and fitted faces, with negative, positive and zero heights: each of these
    // has to find its way back from the store.
    std::vector<std::pair<TResolvedFont, int>> const faces {
        { liberation, -11 },
        { liberation, 24 },
        { dejaVu, -13 },
        { dejaVu, 0 },
        { synthesized, -20 },
        { fitted, 17 },
    };
    RenderAndKeep(faces, Sample);

    // The faces to compare with come from a cache of their own, so that Started() on the other one
    // tells only of the kept faces.
    TGlyphCache freeType;
    TGlyphCache cache;
    TKeptGlyphs kept(Store());
    for (auto const& [font, height] : faces) {
        std::string const what = font.File + " at " + std::to_string(height);
        // Asked of the kept glyphs directly and not through FaceOf, whose fall back to FreeType
        // would hide a face the store lacks.
        TTextFace* read = kept.Face(font, height, cache);
        ASSERT_NE(read, nullptr) << what;
        TTextFace* rendered = freeType.Face(font, height);
        ASSERT_NE(rendered, nullptr) << what;
        ExpectSameMetrics(*read, *rendered, what);
        for (char32_t codepoint : Sample)
            ExpectSameGlyph(read->Glyph(codepoint), rendered->Glyph(codepoint),
                what + ", codepoint " + std::to_string(static_cast<int>(codepoint)));
    }
    // Looked at after all the glyphs were read: one missing from the store would have started
    // FreeType by now.
    EXPECT_FALSE(cache.Started());
    // A size not kept is no kept face.
    EXPECT_EQ(kept.Face(liberation, -12, cache), nullptr);
}

TEST_F(KeptGlyphs, AGlyphNotKeptComesFromFreeTypeAndIsKeptForTheNextRun)
{
    TResolvedFont const font = Resolve("Liberation Sans");
    // Only "H" and "g" are kept, which leaves "Q" for FreeType in the second run.
    RenderAndKeep({ { font, -16 } }, U"Hg");
    TGlyphCache freeType;
    TTextFace* rendered = freeType.Face(font, -16);
    ASSERT_NE(rendered, nullptr);
    {
        // The block stands for one run of the program; the objects after it start afresh with
        // nothing but the store file.
        TGlyphCache cache;
        TKeptGlyphs kept(Store());
        TTextFace* face = FaceOf(kept, cache, font, -16);
        ExpectSameGlyph(face->Glyph(U'H'), rendered->Glyph(U'H'), "H, kept");
        // Checked before and after "Q": a kept glyph leaves FreeType alone, and the first one
        // lacking starts it.
        EXPECT_FALSE(cache.Started());
        ExpectSameGlyph(face->Glyph(U'Q'), rendered->Glyph(U'Q'), "Q, rendered");
        EXPECT_TRUE(cache.Started());
        // This Keep has to add "Q" without losing "H" and "g", which this run did not render. The
        // loop below reads all three back.
        kept.Keep(cache);
    }
    TGlyphCache cache;
    TKeptGlyphs kept(Store());
    TTextFace* face = FaceOf(kept, cache, font, -16);
    for (char32_t codepoint : std::u32string(U"HgQ"))
        ExpectSameGlyph(face->Glyph(codepoint), rendered->Glyph(codepoint), "kept");
    EXPECT_FALSE(cache.Started());
}

TEST_F(KeptGlyphs, NothingRenderedWritesNothing)
{
    TResolvedFont const font = Resolve("Liberation Sans");
    RenderAndKeep({ { font, -16 } }, U"Hg");
    auto const written = std::filesystem::last_write_time(Store());
    // Set back an hour, so that a rewrite shows even if it comes within the same tick of the file
    // system's clock.
    std::filesystem::last_write_time(Store(), written - std::chrono::hours(1));
    TGlyphCache cache;
    TKeptGlyphs kept(Store());
    (void)FaceOf(kept, cache, font, -16)->Glyph(U'H');
    kept.Keep(cache);
    EXPECT_EQ(std::filesystem::last_write_time(Store()), written - std::chrono::hours(1));
}

TEST_F(KeptGlyphs, AFontFileThatChangedIsNotBelieved)
{
    TResolvedFont font = Resolve("Liberation Sans");
    // A copy in the test's folder, as the installed font's own time must not be touched.
    font.File = (FFolder / "copy.ttf").string();
    WriteBytes(font.File, BytesOf(Resolve("Liberation Sans").File));
    RenderAndKeep({ { font, -16 } }, U"Hg");
    {
        TGlyphCache cache;
        TKeptGlyphs kept(Store());
        // The copy is believed as long as it is unchanged; without this the null at the end could
        // have some other cause.
        EXPECT_NE(kept.Face(font, -16, cache), nullptr);
    }
    // The same bytes at another time, as a font file replaced by an update.
    struct stat status { };
    ASSERT_EQ(::stat(font.File.c_str(), &status), 0);
    // Access time first, then modification time. Ten whole seconds back shows also on a file
    // system that keeps coarse times.
    utimbuf const times { status.st_atime, status.st_mtime - 10 };
    ASSERT_EQ(::utime(font.File.c_str(), &times), 0);
    TGlyphCache cache;
    TKeptGlyphs kept(Store());
    EXPECT_EQ(kept.Face(font, -16, cache), nullptr);
}

TEST_F(KeptGlyphs, AStoreThatIsNotWholeIsNotBelieved)
{
    TResolvedFont const font = Resolve("Liberation Sans");
    // Two faces, because damage in one place must cost both: the checks below expect neither
    // height from a damaged store.
    RenderAndKeep({ { font, -16 }, { font, -30 } }, Sample);
    std::vector<char> const whole = BytesOf(Store());
    // Keeps the offsets used below inside the file: the first 40 bytes, 16 bytes from the middle,
    // and the ninth byte from the end.
    ASSERT_GT(whole.size(), 200U);
    struct TCase {
        char const* Name;
        std::vector<char> Bytes;
    };
    std::vector<char> garbled = whole;
    for (std::size_t i = whole.size() / 2; i < whole.size() / 2 + 16; ++i)
        garbled[i] = static_cast<char>(0xff);
    // The last glyph's last pixels, before the checksum: the file's structure still holds.
    std::vector<char> onePixel = whole;
    // In a store of 1000 bytes this is byte 991, with bytes 992 to 999 after it left as they were.
    // The exclusive or flips one bit, so the byte is sure to differ from what it was.
    onePixel[whole.size() - 9] = static_cast<char>(onePixel[whole.size() - 9] ^ 0x01);
    std::vector<char> longer = whole;
    longer.push_back('x');
    // Braces around two iterators copy that range, since iterators are no char values. The text
    // case needs parentheses: in braces, 5000 and 'x' would be taken as two elements.
    std::vector<TCase> const cases {
        { "empty", {} },
        { "its first byte", { whole.begin(), whole.begin() + 1 } },
        { "its first 40 bytes", { whole.begin(), whole.begin() + 40 } },
        { "cut in the middle", { whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2) } },
        { "its last byte missing", { whole.begin(), whole.end() - 1 } },
        { "a byte more", longer },
        { "16 bytes garbled", garbled },
        { "one pixel changed", onePixel },
        { "text", std::vector<char>(5000, 'x') },
    };
    for (TCase const& c : cases) {
        WriteBytes(Store(), c.Bytes);
        TGlyphCache cache;
        // New objects for each case, so nothing read from the store before it is carried over.
        TKeptGlyphs kept(Store());
        EXPECT_EQ(kept.Face(font, -16, cache), nullptr) << c.Name;
        EXPECT_EQ(kept.Face(font, -30, cache), nullptr) << c.Name;
    }
    // With the whole bytes back the face is found again: it was the damage that was turned down,
    // not the path or the rewriting.
    WriteBytes(Store(), whole);
    TGlyphCache cache;
    TKeptGlyphs kept(Store());
    EXPECT_NE(kept.Face(font, -16, cache), nullptr);
}

} // namespace
