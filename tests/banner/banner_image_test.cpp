/*
 * Compares the image a banner builds from its text or lines, pixel by pixel, with one drawn here
 * on a separate canvas, and checks which of text, lines and picture survives each write. Expected
 * sizes are measured at run time with the banner's own font, so they hold whatever the font's
 * metrics are. Tests that compare pixels call UseTestFont before the write that builds the image,
 * because a later font change does not reach an image already built.
 */
#include "banner/Banner.h"
#include "tests/banner/Pictures.h"

#include "platform/core/Strings.h"
#include "platform/draw/Bitmap.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>

using namespace vork;

namespace {

// Reference fills with the same colour, so the images agree only if the banner paints its own
// Color behind the text.
constexpr TColor Background = clYellow;

void UseTestFont(TBanner& banner)
{
    banner.Font().SetName("Liberation Sans");
    banner.Font().SetHeight(-16);
    banner.Font().SetColor(clNavy);
    banner.SetColor(Background);
}

// A bitmap drawn the way the image should be: `width` x `height` of Background with each text at its place.
struct TPlacedText {
    int X;
    int Y;
    std::string Text;
};
std::unique_ptr<TBitmap> Reference(TFont const& font, int width, int height, std::vector<TPlacedText> const& texts)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetWidth(width);
    bitmap->SetHeight(height);
    TCanvas& canvas = bitmap->Canvas();
    canvas.SetFont(font);
    canvas.Brush().SetColor(Background);
    // The fill has to come before the texts, since it would cover them.
    canvas.FillRect(Rect(0, 0, width, height));
    for (auto const& t : texts)
        canvas.TextOut(t.X, t.Y, t.Text);
    return bitmap;
}

// Measures in `font` as the banner does, on a canvas of its own.
struct TMeasure {
    TBitmap Scratch;
    // The bitmap is never given a size: measuring needs only the font on its canvas.
    explicit TMeasure(TFont const& font) { Scratch.Canvas().SetFont(font); }
    int Width(std::string const& text) { return Scratch.Canvas().TextWidth(text); }
    int Height(std::string const& text) { return Scratch.Canvas().TextHeight(text); }
};

// The size checks are fatal and leave this function, so the loop never reads a coordinate that one
// of the bitmaps lacks.
void ExpectSamePixels(TBitmap const& actual, TBitmap const& expected)
{
    ASSERT_EQ(actual.Width(), expected.Width());
    ASSERT_EQ(actual.Height(), expected.Height());
    int differing = 0;
    for (int y = 0; y < actual.Height(); ++y) {
        for (int x = 0; x < actual.Width(); ++x) {
            // Each differing pixel is counted, but only the first five are reported by place:
            // differing++ yields 0 to 4 for them.
            if (actual.PixelColor(x, y) != expected.PixelColor(x, y) && differing++ < 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(BannerTextImage, IsAsLargeAsTheTextWithTheTextAtTheOriginOnColor)
{
    TBanner banner(nullptr);
    UseTestFont(banner);
    banner.SetScrollText("Vork Tide Haulers");

    TMeasure measure(banner.Font());
    int const width = measure.Width("Vork Tide Haulers");
    int const height = measure.Height("Vork Tide Haulers");
    // Two images without width would compare equal and prove nothing.
    ASSERT_GT(width, 0);
    ExpectSamePixels(*banner.Bitmap(), *Reference(banner.Font(), width, height, { { 0, 0, "Vork Tide Haulers" } }));
    // Writing the text was enough to start the banner, as AutoEnable was left at its default.
    EXPECT_TRUE(banner.Enabled());
    EXPECT_EQ(banner.Lines().Count(), 0);
}

TEST(BannerTextImage, AnEmptyTextGivesAnImageWithoutWidth)
{
    TBanner banner(nullptr);
    banner.SetAutoEnable(false);
    banner.SetScrollText("");
    // An empty text still leaves a bitmap object to ask for its size; null is kept for a disabled
    // banner whose image was generated.
    ASSERT_NE(banner.Bitmap(), nullptr);
    EXPECT_EQ(banner.Bitmap()->Width(), 0);
}

TEST(BannerTextImage, EveryWriteRebuildsAFreshImage)
{
    TBanner banner(nullptr);
    UseTestFont(banner);
    banner.SetScrollText("same");
    banner.Bitmap()->Canvas().SetPixel(0, 0, clRed); // scribble on it in place
    // The text is unchanged on purpose: a setter that skipped equal values would leave the red
    // pixel standing.
    banner.SetScrollText("same");
    EXPECT_EQ(banner.Bitmap()->PixelColor(0, 0), Background);
}

// Two lines, the second the wider, each alignment placing the first where the table says.
struct TAlignCase {
    TAlignment Align;
    char const* Name;
};

// GoogleTest finds this overload through the namespace of the type and prints the name instead of
// raw bytes.
void PrintTo(TAlignCase const& c, std::ostream* out) { *out << c.Name; }

class BannerLinesImage : public testing::TestWithParam<TAlignCase> { };

TEST_P(BannerLinesImage, StacksRowsOfTheHeightOfXjAndPlacesEachLineByTheAlignment)
{
    TBanner banner(nullptr);
    UseTestFont(banner);
    // Font and alignment have to be in place before SetLines builds the image.
    banner.SetLinesAlign(GetParam().Align);
    TMeasure measure(banner.Font());
    // A narrow line whose width differs from the wide one's by an odd number, so that the centred
    // placement shows whether the remainder is dropped.
    std::string const wide = "A much wider second line";
    std::string narrow = "ab";
    while ((measure.Width(wide) - measure.Width(narrow)) % 2 == 0)
        narrow += "i";
    TStringList lines { narrow, wide };
    banner.SetLines(lines);

    int const widest = measure.Width(wide);
    // Rows share the height of "Xj" whatever their own letters are, so the second line starts at
    // exactly one rowHeight.
    int const rowHeight = measure.Height("Xj");
    int const spare = widest - measure.Width(narrow);
    int narrowX = 0;
    if (GetParam().Align == taRightJustify)
        narrowX = spare;
    // The spare is odd, so an example of 101 puts the line at 50 and leaves the extra pixel on its
    // right.
    if (GetParam().Align == taCenter)
        narrowX = spare / 2;
    ExpectSamePixels(*banner.Bitmap(),
        *Reference(banner.Font(), widest, 2 * rowHeight, { { narrowX, 0, narrow }, { 0, rowHeight, wide } }));
    EXPECT_EQ(banner.ScrollText(), "");
}

INSTANTIATE_TEST_SUITE_P(Banner, BannerLinesImage,
    testing::Values(TAlignCase { taLeftJustify, "left" }, TAlignCase { taRightJustify, "right" },
        TAlignCase { taCenter, "centre" }),
    NameOfCase);

TEST(BannerLinesImage, AnEmptyLineKeepsItsRow)
{
    TBanner banner(nullptr);
    UseTestFont(banner);
    TStringList lines { "top", "", "bottom" };
    banner.SetLines(lines);
    TMeasure measure(banner.Font());
    // An empty line counts as a full row because the height is not measured from the line's own
    // text.
    EXPECT_EQ(banner.Bitmap()->Height(), 3 * measure.Height("Xj"));
}

// Text, lines and picture exclude each other, so each setter has to clear what the other two left
// behind.
TEST(BannerImageSources, EachWriteKeepsOnlyItsOwnSource)
{
    TBanner banner(nullptr);
    TStringList lines { "a", "b" };
    auto picture = PlainPicture(5, 4);

    banner.SetLines(lines);
    banner.SetScrollText("text");
    EXPECT_EQ(banner.Lines().Count(), 0);

    banner.SetLines(lines);
    EXPECT_EQ(banner.ScrollText(), "");

    banner.SetScrollText("text");
    banner.SetBitmap(picture.get());
    EXPECT_EQ(banner.ScrollText(), "");
    EXPECT_EQ(banner.Lines().Count(), 0);
}

TEST(BannerImageSources, APictureIsCopiedAndTheCallerKeepsIt)
{
    TBanner banner(nullptr);
    auto picture = StripedPicture(6, 2);
    TBitmap* image = banner.Bitmap();
    banner.SetBitmap(picture.get());
    EXPECT_EQ(banner.Bitmap(), image); // filled in place, not replaced
    // The change comes after the assignment; the stripe still showing in the banner proves that it
    // holds pixels of its own.
    picture->Canvas().SetPixel(3, 1, clRed);
    EXPECT_EQ(banner.Bitmap()->PixelColor(3, 1), StripeColor(3));
    EXPECT_EQ(banner.Bitmap()->Width(), 6);
}

TEST(BannerImageSources, APictureWrittenOverAScrollingBannerKeepsItScrolling)
{
    TBanner banner(nullptr);
    banner.SetScrollText("text");
    auto picture = PlainPicture(3, 3);
    // AutoEnable was on for the text and is off for the picture, so the banner can only be running
    // from before.
    banner.SetAutoEnable(false);
    banner.SetBitmap(picture.get());
    EXPECT_TRUE(banner.Enabled());
    EXPECT_EQ(banner.Bitmap()->Width(), 3);
}

// A generated image can be built again from the text the banner keeps, while an assigned picture
// has no other source.
TEST(BannerImageSources, DisablingDropsAGeneratedImageAndKeepsAnAssignedOne)
{
    TBanner text(nullptr);
    text.SetScrollText("text");
    text.SetEnabled(false);
    EXPECT_EQ(text.Bitmap(), nullptr);

    TBanner picture(nullptr);
    auto p = PlainPicture(3, 3);
    picture.SetBitmap(p.get());
    picture.SetEnabled(false);
    ASSERT_NE(picture.Bitmap(), nullptr);
    EXPECT_EQ(picture.Bitmap()->Width(), 3);
}

TEST(BannerImageSources, AFontChangeShowsOnlyAtTheNextBuild)
{
    TBanner banner(nullptr);
    UseTestFont(banner);
    banner.SetScrollText("Grow");
    int const before = banner.Bitmap()->Height();
    banner.Font().SetHeight(-32);
    EXPECT_EQ(banner.Bitmap()->Height(), before);

    // Disabling drops the generated image, which forces enabling to build a new one.
    banner.SetEnabled(false);
    banner.SetEnabled(true); // rebuilds from the text with the font of this moment
    TMeasure measure(banner.Font());
    EXPECT_EQ(banner.Bitmap()->Height(), measure.Height("Grow"));
    EXPECT_GT(banner.Bitmap()->Height(), before);
}

TEST(BannerImageSources, AddingALineInPlaceDoesNotRebuild)
{
    TBanner banner(nullptr);
    TStringList lines { "one" };
    banner.SetLines(lines);
    int const height = banner.Bitmap()->Height();
    // Add changes the list without passing through SetLines, so the image keeps the height of one
    // row.
    banner.Lines().Add("two");
    EXPECT_EQ(banner.Bitmap()->Height(), height);
}

TEST(BannerImageSources, WritingTheBannersOwnLinesBackKeepsThem)
{
    TBanner banner(nullptr);
    TStringList lines { "one", "two" };
    banner.SetLines(lines);
    // Source and target are the same list here: clearing the target before copying would lose both
    // lines.
    banner.SetLines(banner.Lines());
    EXPECT_EQ(banner.Lines().Count(), 2);
}

} // namespace
