// Faces the glyph cache reads from their font files: the glyphs of a face read through the cache are
// those of the same face opened by FreeType itself, and a file that is missing, not a font, or cut
// short gives no face rather than a fault.

#include "platform/draw/FontResolver.h"
#include "platform/draw/SizedFace.h"
#include "platform/draw/internal/GlyphCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace vork;

namespace {

// GoogleTest builds this fixture anew for each test, so no face or open font file is carried from
// one test to the next.
class FaceFromFile : public testing::Test {
protected:
    TFontResolver FResolver;
    TGlyphCache FCache;

    [[nodiscard]] TResolvedFont Liberation() { return FResolver.Resolve("Liberation Sans", false, false); }

    // A file in the test's temporary folder holding `bytes`; removed when the test ends.
    std::string WriteFile(std::string const& name, std::vector<char> const& bytes)
    {
        // TempDir() ends in a separator, so the name is appended as it stands.
        std::string path = testing::TempDir() + name;
        // The stream is a temporary, closed at the end of the statement: the bytes are in the file
        // before its path is handed out. With no bytes the file is still created, empty.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        FWritten.push_back(path);
        return path;
    }

    ~FaceFromFile() override
    {
        for (std::string const& path : FWritten)
            std::remove(path.c_str());
    }

private:
    std::vector<std::string> FWritten;
};

// Counts the entries of /proc/self/fd, so this works on Linux only. The directory being listed
// holds a descriptor of its own, which is counted too; as that adds the same one to each call,
// compare two counts rather than reading one by itself.
int OpenDescriptors()
{
    auto const entries = std::filesystem::directory_iterator("/proc/self/fd");
    return static_cast<int>(std::distance(begin(entries), end(entries)));
}

std::vector<char> BytesOf(std::string const& path)
{
    std::ifstream file(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
}

TEST_F(FaceFromFile, GlyphsAreThoseOfTheFaceFreeTypeOpensItself)
{
    TResolvedFont const font = Liberation();
    ASSERT_FALSE(font.File.empty());
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library, font.File.c_str(), font.FaceIndex, &face), 0);
    {
        // The block ends the life of this face before FT_Done_Face releases the FreeType face it
        // was built on.
        TSizedFace mapped(face, -24, false, false);
        TSizedFace* read = FCache.Face(font, -24);
        ASSERT_NE(read, nullptr);
        for (char32_t const codepoint : std::u32string(U"HgQ@%")) {
            TGlyph const& expected = mapped.Glyph(codepoint);
            TGlyph const& actual = read->Glyph(codepoint);
            EXPECT_EQ(actual.Advance, expected.Advance) << static_cast<int>(codepoint);
            EXPECT_EQ(actual.Left, expected.Left) << static_cast<int>(codepoint);
            EXPECT_EQ(actual.Top, expected.Top) << static_cast<int>(codepoint);
            EXPECT_EQ(actual.Bits, expected.Bits) << static_cast<int>(codepoint);
            // Two empty bitmaps would compare equal above, so each glyph must have pixels as well.
            EXPECT_FALSE(actual.Bits.empty()) << static_cast<int>(codepoint);
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

TEST_F(FaceFromFile, UnusableFilesGiveNoFace)
{
    std::vector<char> const whole = BytesOf(Liberation().File);
    // Makes sure the font was read, and that its first 200 bytes are a real cut and not the whole
    // file.
    ASSERT_GT(whole.size(), 4096U);
    struct TCase {
        char const* Name;
        std::string File;
    };
    TCase const cases[] = {
        { "missing", testing::TempDir() + "no-such-font.ttf" },
        { "empty", WriteFile("empty.ttf", {}) },
        { "not a font", WriteFile("text.ttf", std::vector<char>(5000, 'x')) },
        { "its first 200 bytes", WriteFile("head.ttf", std::vector<char>(whole.begin(), whole.begin() + 200)) },
    };
    for (TCase const& c : cases) {
        TResolvedFont font = Liberation();
        // Only the path differs from a font that works, so a null face can come only from the
        // file.
        font.File = c.File;
        EXPECT_EQ(FCache.Face(font, -16), nullptr) << c.Name;
    }
}

TEST_F(FaceFromFile, TheFacesHoldOneDescriptorAtMostAndNoneOnceReleased)
{
    TResolvedFont const first = Liberation();
    TResolvedFont const second = FResolver.Resolve("DejaVu Sans", false, false);
    // With both families resolved to one file, a single descriptor would prove nothing.
    ASSERT_NE(first.File, second.File);
    int const before = OpenDescriptors();
    // The two files take turns at each height, six faces in all. A cache that held a file open for
    // each face would already stand at before + 2 on the second one.
    for (int height : { -12, -20, -31 }) {
        for (TResolvedFont const& font : { first, second }) {
            TSizedFace* face = FCache.Face(font, height);
            ASSERT_NE(face, nullptr) << font.File;
            EXPECT_FALSE(face->Glyph(U'W').Bits.empty()) << font.File;
            EXPECT_LE(OpenDescriptors(), before + 1) << font.File << " at " << height;
        }
    }
    FCache.ReleaseFiles();
    EXPECT_EQ(OpenDescriptors(), before);
    // Read again after the release: the file opens again.
    EXPECT_FALSE(FCache.Face(first, -44)->Glyph(U'Q').Bits.empty());
}

} // namespace
