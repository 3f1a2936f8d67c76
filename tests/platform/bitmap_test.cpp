/*
 * Holds a bitmap to its rules for resizing, copying, storing its pixels and refusing bad sizes or
 * data. Paint gives each pixel a colour worked out from its position, so a test can tell which
 * pixel survived and not merely that one did. DataProperty fetches the published property that
 * carries the pixels, and the tests call its Store and Restore directly, with no layout file
 * between. Where a call must fail, the tests also check that the earlier picture's size is still
 * there.
 */
#include "platform/core/OutOfResources.h"
#include "platform/core/PropertyList.h"
#include "platform/draw/Bitmap.h"
#include "platform/testing/PixelGrid.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace vork;

namespace {

// What a resize must put in newly added pixels. Paint's colours for the small sizes used here stay
// far below white, so the two cannot be confused.
constexpr TColor Ring = clWhite;

// Pixel (3, 2) gets 3 * 16 + 2 = 50. The colours are distinct only while the height is at most 16;
// a taller picture would repeat them.
void Paint(TBitmap& bitmap, int width, int height)
{
    FillBitmap(bitmap, width, height, clNavy);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.Surface().SetPixelAt(x, y, PixelFromRGB(static_cast<TColor>(x * 16 + y)));
}

// The canvas is usable before there are any pixels, and drawing on it must not give the bitmap a
// size.
TEST(BitmapTest, StartsEmptyAndValid)
{
    TBitmap bitmap;
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
    EXPECT_TRUE(bitmap.Empty());
    bitmap.Canvas().Brush().SetColor(clRed);
    bitmap.Canvas().FillRect({ 0, 0, 10, 10 }); // nothing to draw on, nothing to fail
    bitmap.Canvas().MoveTo(0, 0);
    bitmap.Canvas().LineTo(10, 10);
    EXPECT_TRUE(bitmap.Empty());
}

struct TResizeCase {
    int Width, Height;
};

void PrintTo(TResizeCase const& c, std::ostream* out) { *out << "to " << c.Width << " x " << c.Height; }

class BitmapResizeTest : public testing::TestWithParam<TResizeCase> { };

TEST_P(BitmapResizeTest, KeepsThePixelsThatStillFitAndAddsWhite)
{
    auto [width, height] = GetParam();
    TBitmap bitmap;
    Paint(bitmap, 5, 4);
    bitmap.SetSize(width, height);
    // The size is asserted first, so the loops below read only pixels that exist.
    ASSERT_EQ(bitmap.Width(), width);
    ASSERT_EQ(bitmap.Height(), height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // For 7 x 2, pixel (4, 1) must still be 65 while (5, 0) lies beyond the old width of 5
            // and must be white.
            TColor expected = x < 5 && y < 4 ? static_cast<TColor>(x * 16 + y) : Ring;
            ASSERT_EQ(bitmap.PixelColor(x, y), expected) << x << "," << y;
        }
    }
}

// From 5 x 4 these grow both sides, shrink both, and change the sides in opposite directions, then
// keep the size, empty the bitmap and leave a single pixel.
INSTANTIATE_TEST_SUITE_P(Sizes, BitmapResizeTest,
    testing::Values(TResizeCase { 8, 6 }, TResizeCase { 3, 2 }, TResizeCase { 7, 2 }, TResizeCase { 2, 7 },
        TResizeCase { 5, 4 }, TResizeCase { 0, 0 }, TResizeCase { 1, 1 }),
    PrintedCase);

TEST(BitmapTest, WidthAndHeightAreSetOneAtATime)
{
    TBitmap bitmap;
    bitmap.SetWidth(6);
    // A width without a height holds no pixels, yet it is remembered: setting the height next
    // gives 6 x 3, 18 white pixels.
    EXPECT_TRUE(bitmap.Empty());
    bitmap.SetHeight(3);
    EXPECT_EQ(bitmap.Width(), 6);
    EXPECT_EQ(bitmap.Height(), 3);
    EXPECT_EQ(CountColor(bitmap, Ring), 18);
    // A negative width counts as 0.
    bitmap.SetWidth(-4);
    EXPECT_EQ(bitmap.Width(), 0);
}

TEST(BitmapTest, AssignMakesAnIndependentCopy)
{
    TBitmap source, copy;
    Paint(source, 4, 3);
    copy.Assign(&source);
    ASSERT_EQ(copy.Width(), 4);
    ASSERT_EQ(copy.Height(), 3);
    EXPECT_EQ(copy.Surface().Pixels(), source.Surface().Pixels());
    // The source is changed in both its pixels and its size, and neither change may show in the
    // copy.
    source.Canvas().Brush().SetColor(clRed);
    source.Canvas().FillRect({ 0, 0, 4, 3 });
    source.SetSize(1, 1);
    EXPECT_EQ(copy.Width(), 4);
    EXPECT_EQ(copy.PixelColor(3, 2), static_cast<TColor>(3 * 16 + 2));
    copy.Canvas().Brush().SetColor(clBlue);
    copy.Canvas().FillRect({ 0, 0, 4, 3 }); // the copy's canvas draws on the copy
    EXPECT_EQ(CountColor(copy, clBlue), 12);
    // The source kept one red pixel from the fill above; had the copy's blue fill reached it, this
    // would be blue.
    EXPECT_EQ(source.PixelColor(0, 0), clRed);
}

TEST(BitmapTest, AssignNothingEmptiesIt)
{
    TBitmap bitmap;
    Paint(bitmap, 4, 3);
    bitmap.Assign(nullptr);
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
    bitmap.Assign(&bitmap); // itself: unchanged
    EXPECT_TRUE(bitmap.Empty());
}

// The caller supplies the list and should keep it alive while it uses the returned property.
TPublishedProperty const& DataProperty(TBitmap const& bitmap, TPropertyList& list)
{
    bitmap.DefineProperties(list);
    auto const* data = list.Find("Data");
    // EXPECT and not ASSERT, because GoogleTest's fatal assertions work only in functions that
    // return void.
    EXPECT_NE(data, nullptr);
    return *data;
}

TEST(BitmapTest, DataRoundTripsThePixels)
{
    TBitmap source, restored;
    Paint(source, 3, 2);
    TPropertyList list;
    auto const& data = DataProperty(source, list);
    auto stored = data.Store(source);
    ASSERT_TRUE(stored.has_value());
    auto const& bytes = std::get<TLayoutBinary>(*stored).Bytes;
    // The header is two 32-bit numbers, 8 bytes, and each of the 6 pixels takes 4, which makes 32.
    // Bytes 0 and 4 are the low bytes of width and height.
    ASSERT_EQ(bytes.size(), 8u + 3 * 2 * 4);
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(bytes[4], 2);
    // The property was obtained from the source but is applied to another bitmap, so it must act
    // on the object it is handed.
    data.Restore(restored, *stored, {});
    EXPECT_EQ(restored.Surface().Pixels(), source.Surface().Pixels());
}

TEST(BitmapTest, EmptyBitmapStoresNoData)
{
    TBitmap empty;
    TPropertyList list;
    // No value at all, rather than a header that says 0 x 0.
    EXPECT_FALSE(DataProperty(empty, list).Store(empty).has_value());
}

TEST(BitmapTest, DamagedDataIsRefused)
{
    TBitmap bitmap;
    Paint(bitmap, 2, 2);
    TPropertyList list;
    auto const& data = DataProperty(bitmap, list);
    // Several of these defeat a simple check of the byte count. 2^31-1 squared wraps to 1 in 32
    // bits, and a size with one side 0 needs no pixel bytes whatever the other side says, so the
    // sides must be checked on their own.
    std::vector<std::vector<std::uint8_t>> const damaged {
        {},                                                 // no header
        { 2, 0, 0, 0, 2, 0, 0 },                            // short header
        { 2, 0, 0, 0, 2, 0, 0, 0, 1, 2, 3 },                // too few pixel bytes
        { 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F }, // a huge size with no pixels behind it
        { 0, 0, 0, 0x80, 1, 0, 0, 0 },                      // a negative width
        { 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F },             // 0 x 2^31-1: no pixel at all, rows without end
        { 0x00, 0x80, 0, 0, 0, 0, 0, 0 },                   // 32768 x 0: wider than any control
    };
    // The same bitmap goes through every case, so a refusal that altered its width would show at
    // once.
    for (auto const& bytes : damaged) {
        EXPECT_THROW(data.Restore(bitmap, TLayoutBinary { bytes }, {}), Exception);
        EXPECT_EQ(bitmap.Width(), 2); // unchanged
    }
    // A value of the wrong kind is refused as well, not only damaged bytes.
    EXPECT_THROW(data.Restore(bitmap, TLayoutInteger { 4 }, {}), Exception);
}

} // namespace

TEST(BitmapTest, APictureOfMoreThanTwoToTheTwentySixPixelsIsRefusedBeforeAllocation)
{
    TBitmap bitmap;
    bitmap.SetSize(3, 2);
    // 16384 * 4097 is 67125248, just 16384 pixels over 2^26, though neither side is large in
    // itself.
    EXPECT_THROW(bitmap.SetSize(1 << 14, (1 << 12) + 1), EOutOfResources);
    EXPECT_EQ(bitmap.Width(), 3) << "a refused size leaves the picture as it was";
    EXPECT_EQ(bitmap.Height(), 2);
    // 2^32 pixels: a product taken in 32 bits would wrap to 0 and pass the limit.
    EXPECT_THROW(TSurface(1 << 16, 1 << 16), EOutOfResources);
    // Scratch memory too: no frame of a paint may ask for more, whatever the sizes it is given.
    EXPECT_THROW((void)TSurface::Scratch(32767, 32767), EOutOfResources);
}
