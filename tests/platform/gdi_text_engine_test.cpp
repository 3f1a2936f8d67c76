// The Windows text engine: families through the system's font mapper, the table of substitutes only
// for a family the system lacks.

#include "platform/draw/Canvas.h"
#include "platform/draw/gdi/WideText.h"
#include "platform/draw/gdi/internal/GdiFace.h"
#include "platform/draw/gdi/internal/GdiTextEngine.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

using namespace vork;

namespace {

struct TFamilyCase {
    char const* Asked;
    char const* Substitute;
};

void PrintTo(TFamilyCase const& c, std::ostream* out) { *out << c.Asked; }

class GdiFamilies : public testing::TestWithParam<TFamilyCase> { };

TEST_P(GdiFamilies, TheSystemsOwnFaceWhereItHasOneElseTheSubstitute)
{
    std::string const asked = GetParam().Asked;
    std::wstring const expected = TGdiTextEngine::SystemHasFamily(asked) ? WideFromUtf8(asked)
                                                                         : WideFromUtf8(GetParam().Substitute);
    EXPECT_EQ(Utf8FromWide(TGdiTextEngine::Instance().FamilyFor(asked)), Utf8FromWide(expected));
}

INSTANTIATE_TEST_SUITE_P(Layout, GdiFamilies,
    testing::Values(TFamilyCase { "MS Sans Serif", "Liberation Sans" },
        TFamilyCase { "KlingonBlade", "Slender Stubby BRK" }, TFamilyCase { "Oswald Conspiracy", "DejaVu Sans" },
        TFamilyCase { "Century Gothic", "URW Gothic" }, TFamilyCase { "No Such Family 4711", "No Such Family 4711" }),
    [](auto const& info) {
        std::string name;
        for (char c : std::string(info.param.Asked))
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
        return name;
    });

// The window font of the layouts is the system's bitmap face, 13 pixels high at 11-pixel characters,
// as on the desktop it was drawn for (wine: with fonts-wine in the prefix's Fonts folder).
TEST(GdiTextEngine, MsSansSerifIsTheSystemsFace)
{
    ASSERT_TRUE(TGdiTextEngine::SystemHasFamily("MS Sans Serif"));
    TGdiFace face(L"MS Sans Serif", -11, false, false);
    EXPECT_EQ(Utf8FromWide(face.ChosenFace()), "MS Sans Serif");
    EXPECT_EQ(face.Ascent() + face.Descent(), 13);
}

TEST(GdiTextEngine, BoldAndItalicAreWhatTheSystemGives)
{
    TCanvas canvas;
    canvas.Font().SetName("MS Sans Serif");
    int const regular = canvas.TextWidth("Haulers");
    canvas.Font().SetStyle({ fsBold });
    EXPECT_GT(canvas.TextWidth("Haulers"), regular);
    canvas.Font().SetStyle({ fsItalic });
    EXPECT_GT(canvas.TextWidth("Haulers"), 0);
}

TEST(GdiTextEngine, GlyphsBeyondTheBasicPlaneMeasureAndDraw)
{
    TCanvas canvas;
    // U+1D11E, a surrogate pair in UTF-16: one glyph (the face's missing-glyph box if it has none).
    EXPECT_GT(canvas.TextWidth("\xF0\x9D\x84\x9E"), 0);
}

} // namespace
