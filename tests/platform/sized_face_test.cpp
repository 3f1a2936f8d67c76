// A face fitted to the face it stands for: scaled, narrowed or widened, and given the designed cell.

#include "platform/draw/FaceFit.h"
#include "platform/draw/FontResolver.h"
#include "platform/draw/SizedFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace vork;

namespace {

// Opens one FreeType face per test and measures it under different fits. Each measurement builds
// its own sized face on it, one after the other.
class FittedFace : public testing::Test {
protected:
    FittedFace()
    {
        // An ASSERT cannot stand in a constructor, so a failure leaves FFace null and each test
        // checks that first.
        FT_Init_FreeType(&FLibrary);
        TResolvedFont const& font = FResolver.Resolve("Liberation Sans", false, false);
        FT_New_Face(FLibrary, font.File.c_str(), font.FaceIndex, &FFace);
    }
    ~FittedFace() override
    {
        // The face goes before the library it was opened from.
        if (FFace)
            FT_Done_Face(FFace);
        FT_Done_FreeType(FLibrary);
    }

    // The advance of "H" and the rows of its ink, at character height 40.
    struct TMeasure {
        int Advance;
        int InkRows;
        int Ascent;
        int Descent;
    };
    // The sized face lives only in this call and the glyph is a reference obtained from it, so the
    // numbers are copied out before returning.
    TMeasure Measure(TFaceFit fit, int height = -40)
    {
        TSizedFace face(FFace, height, false, false, fit);
        TGlyph const& glyph = face.Glyph(U'H');
        return { glyph.Advance, glyph.Rows, face.Ascent(), face.Descent() };
    }

    TFontResolver FResolver;
    FT_Library FLibrary { nullptr };
    FT_Face FFace { nullptr };
};

TEST_F(FittedFace, TheIdentityChangesNothing)
{
    ASSERT_NE(FFace, nullptr);
    TSizedFace plain(FFace, -40, false, false);
    TMeasure const fitted = Measure({});
    EXPECT_EQ(fitted.Advance, plain.Glyph(U'H').Advance);
    EXPECT_EQ(fitted.Ascent, plain.Ascent());
    EXPECT_EQ(fitted.Descent, plain.Descent());
}

TEST_F(FittedFace, SizeScalesTheGlyphsAndTheFacesOwnCell)
{
    ASSERT_NE(FFace, nullptr);
    TMeasure const plain = Measure({});
    TMeasure const bigger = Measure({ .Size = 1.5 });
    // The tolerance covers rounding to whole pixels: half a pixel in the plain face grows to 0.75,
    // and half a pixel in the bigger one makes it 1.25.
    EXPECT_NEAR(bigger.InkRows, plain.InkRows * 1.5, 1.5);
    EXPECT_NEAR(bigger.Advance, plain.Advance * 1.5, 1.5);
    EXPECT_NEAR(bigger.Ascent, plain.Ascent * 1.5, 1.5);
}

TEST_F(FittedFace, WidthScalesOnlyAcross)
{
    ASSERT_NE(FFace, nullptr);
    TMeasure const plain = Measure({});
    TMeasure const narrow = Measure({ .Width = 0.5 });
    EXPECT_NEAR(narrow.Advance, plain.Advance * 0.5, 2.0); // hinted at the narrower size
    EXPECT_EQ(narrow.InkRows, plain.InkRows);
    EXPECT_EQ(narrow.Ascent, plain.Ascent);
}

TEST_F(FittedFace, TheDesignedCellReplacesTheFacesOwn)
{
    ASSERT_NE(FFace, nullptr);
    TMeasure const plain = Measure({});
    TMeasure const designed = Measure({ .Size = 1.2, .Ascent = 1.25, .Descent = 0.25 });
    // The designed cell is counted in character heights: 40 * 1.25 = 50 above the baseline and 40
    // * 0.25 = 10 below. Size takes no part, or these would be 60 and 12.
    EXPECT_EQ(designed.Ascent, 50);
    EXPECT_EQ(designed.Descent, 10);
    EXPECT_NEAR(designed.InkRows, plain.InkRows * 1.2, 1.5) << "the glyphs keep their own size";
    // A positive height asks for the cell: 60 rows of the designed cell are character height 40.
    TMeasure const byCell = Measure({ .Size = 1.2, .Ascent = 1.25, .Descent = 0.25 }, 60);
    EXPECT_EQ(byCell.Ascent, 50);
    EXPECT_EQ(byCell.Descent, 10);
    // Exactly equal, with no tolerance, because 60 / (1.25 + 0.25) gives the same character height
    // of 40.
    EXPECT_EQ(byCell.InkRows, designed.InkRows);
}

} // namespace
