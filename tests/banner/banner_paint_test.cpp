#include "banner/Banner.h"
#include "banner/internal/BannerTestAccess.h"
#include "tests/banner/Pictures.h"

#include "platform/controls/WinControl.h"
#include "platform/draw/Bitmap.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/Surface.h"
#include "platform/testing/PixelGrid.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using namespace vork;

namespace {

constexpr TColor Ring = clFuchsia;     // the parent around the banner: must stay untouched
constexpr TColor BannerColor = clAqua; // what the banner shows where no image pixel lies
constexpr TRect Place = Bounds(7, 5, 40, 24);

// A banner that lets a test call its paint directly and see which painter runs.
class TPaintableBanner : public TBanner {
public:
    using TBanner::Paint;
    using TBanner::TBanner;
    std::string LastPainter;

protected:
    void PaintWithGap() override
    {
        LastPainter = "PaintWithGap";
        TBanner::PaintWithGap();
    }
    void PaintNoGap() override
    {
        LastPainter = "PaintNoGap";
        TBanner::PaintNoGap();
    }
};

// A parent window of 60 x 40 filled with Ring, holding one banner at Place whose image is a
// striped picture (one colour per column for horizontal directions, per row for vertical ones).
struct TPaintFixture : testing::Test {
    TWinControl Parent { nullptr };
    TPaintableBanner* Banner { nullptr };

    void SetUp() override
    {
        Parent.SetBounds(0, 0, 60, 40);
        Banner = new TPaintableBanner(&Parent);
        Banner->SetParent(&Parent);
        Banner->SetBounds(Place.Left, Place.Top, Place.Width(), Place.Height());
        Banner->SetColor(BannerColor);
        Banner->SetAutoEnable(false);
        TCanvas canvas(&Parent.Surface());
        canvas.Brush().SetColor(Ring);
        canvas.FillRect(Parent.Surface().Bounds());
    }
    void UsePicture(TScrollDirection direction, int length, int cross)
    {
        bool horizontal = IsHorizontal(direction);
        auto picture = horizontal ? StripedPicture(length, cross, true) : StripedPicture(cross, length, false);
        Banner->SetBitmap(picture.get());
        Banner->SetScrollDirection(direction);
    }
    [[nodiscard]] TColor At(int x, int y) const { return ColorAt(Parent.Surface(), x, y); }

    // Every pixel of the parent: Ring outside the banner, inside it what `expected(x, y)` names in
    // the banner's own coordinates (-1 for the banner's Color, else a stripe index).
    template<typename Expected>
    void ExpectPicture(Expected expected)
    {
        int wrong = 0;
        for (int y = 0; y < Parent.Height(); ++y) {
            for (int x = 0; x < Parent.Width(); ++x) {
                TColor want = Ring;
                if (Place.Contains({ x, y })) {
                    int index = expected(x - Place.Left, y - Place.Top);
                    want = index < 0 ? BannerColor : StripeColor(index);
                }
                if (At(x, y) != want && wrong++ < 6)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << At(x, y) << ", expected "
                                  << want;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
};

// Leaves `poison` in the thread's scratch memory, where the banner's next frame is made: a pixel the
// paint forgets to write then shows.
void PoisonScratchMemory(int width, int height, TPixel poison)
{
    TSurface scratch = TSurface::Scratch(width, height);
    for (int y = 0; y < height; ++y)
        std::fill_n(scratch.Scanline(y), width, poison);
}

int Modulo(int a, int m) { return ((a % m) + m) % m; }

struct TPaintCase {
    char const* Name;
    TScrollDirection Direction;
    bool NoGap;
    Word Position;
    int Length; // S
    int Cross;  // C
};

void PrintTo(TPaintCase const& c, std::ostream* out) { *out << c.Name; }

class BannerPaint : public TPaintFixture, public testing::WithParamInterface<TPaintCase> { };

// What a person sees: each banner pixel shows the image pixel the placement rule names (gapped),
// or the band rule (seamless), and the banner's Color elsewhere, whatever the frame's memory held
// before; nothing outside the banner changes.
TEST_P(BannerPaint, ShowsTheImagePixelThePlacementRuleNames)
{
    auto const& c = GetParam();
    UsePicture(c.Direction, c.Length, c.Cross);
    Banner->SetNoGap(c.NoGap);
    TBannerTestAccess::SetPosition(*Banner, c.Position);
    PoisonScratchMemory(Place.Width(), Place.Height(), PixelFromColor(clRed));

    Banner->Repaint();

    bool const horizontal = IsHorizontal(c.Direction);
    int const e = horizontal ? Place.Width() : Place.Height();
    int const s = c.Length;
    int p = c.Position;
    if (c.NoGap && s > 0 && p > s)
        p %= s;
    ExpectPicture([&](int x, int y) {
        int along = horizontal ? x : y;
        int across = horizontal ? y : x;
        if (across >= c.Cross || s == 0)
            return -1;
        int index = 0;
        switch (c.Direction) {
        case sdRightToLeft:
        case sdBottomToTop:
            index = along + p - e;
            break;
        case sdLeftToRight:
        case sdTopToBottom:
            index = along - p + s;
            break;
        }
        if (c.NoGap)
            return Modulo(index, s);
        return index >= 0 && index < s ? index : -1;
    });
    EXPECT_EQ(Banner->LastPainter, c.NoGap ? "PaintNoGap" : "PaintWithGap");
    EXPECT_EQ(Banner->Position(), c.Position) << "painting never moves the offset";
}

// The banner is 40 x 24; pictures are shorter across than the banner so the rest shows Color.
INSTANTIATE_TEST_SUITE_P(Banner, BannerPaint,
    testing::Values(TPaintCase { "gapRightToLeftEntering", sdRightToLeft, false, 13, 25, 10 },
        TPaintCase { "gapRightToLeftInside", sdRightToLeft, false, 33, 25, 10 },
        TPaintCase { "gapRightToLeftLeaving", sdRightToLeft, false, 50, 25, 10 },
        TPaintCase { "gapRightToLeftCovering", sdRightToLeft, false, 45, 70, 10 },
        TPaintCase { "gapRightToLeftPassOver", sdRightToLeft, false, 65, 25, 10 },
        TPaintCase { "gapLeftToRightEntering", sdLeftToRight, false, 13, 25, 10 },
        TPaintCase { "gapLeftToRightLeaving", sdLeftToRight, false, 50, 25, 10 },
        TPaintCase { "gapLeftToRightCovering", sdLeftToRight, false, 45, 70, 10 },
        TPaintCase { "gapTopToBottomInside", sdTopToBottom, false, 20, 9, 30 },
        TPaintCase { "gapTopToBottomLeaving", sdTopToBottom, false, 27, 9, 30 },
        TPaintCase { "gapBottomToTopEntering", sdBottomToTop, false, 5, 9, 30 },
        TPaintCase { "gapBottomToTopCovering", sdBottomToTop, false, 30, 40, 12 },
        TPaintCase { "gapTallerThanTheBanner", sdRightToLeft, false, 20, 25, 60 },
        TPaintCase { "seamlessRightToLeft", sdRightToLeft, true, 7, 11, 10 },
        TPaintCase { "seamlessLeftToRight", sdLeftToRight, true, 7, 11, 10 },
        TPaintCase { "seamlessTopToBottom", sdTopToBottom, true, 3, 5, 30 },
        TPaintCase { "seamlessBottomToTop", sdBottomToTop, true, 5, 5, 30 },
        TPaintCase { "seamlessAtZero", sdRightToLeft, true, 0, 11, 10 },
        TPaintCase { "seamlessLongImageOneCopy", sdRightToLeft, true, 50, 60, 10 },
        TPaintCase { "seamlessOnePixelImage", sdLeftToRight, true, 1, 1, 10 },
        TPaintCase { "seamlessOffsetBeyondTheImage", sdRightToLeft, true, 130, 11, 10 },
        TPaintCase { "seamlessImageWithoutLength", sdRightToLeft, true, 0, 0, 10 }),
    NameOfCase);

// A banner of the largest size, almost all of it outside its 60 x 40 window: the frame it composes
// is the part inside the window (a frame of the whole banner would be 2^30 pixels, which no surface
// may have), and that part shows what it would show of the whole. Its image is 25 stripes long
// and 32010 rows high, so rows 0 to 9 of the window lie on the image and the others on Color.
struct TLargeBannerCase {
    char const* Name;
    bool NoGap;
    Word Position;
    int (*Stripe)(int x); // the stripe at window column x of rows 0 to 9, -1 for Color
};
void PrintTo(TLargeBannerCase const& c, std::ostream* out) { *out << c.Name; }

class LargeBannerPaint : public TPaintFixture, public testing::WithParamInterface<TLargeBannerCase> { };

TEST_P(LargeBannerPaint, ComposesOnlyThePartInsideItsWindow)
{
    Banner->SetBounds(-32700, -32000, 32767, 32767);
    Banner->SetBitmap(StripedPicture(25, 32010, true).get());
    Banner->SetNoGap(GetParam().NoGap);
    TBannerTestAccess::SetPosition(*Banner, GetParam().Position);
    ASSERT_NO_THROW(Banner->Repaint());
    int wrong = 0;
    for (int y = 0; y < Parent.Height(); ++y) {
        for (int x = 0; x < Parent.Width(); ++x) {
            int const stripe = y < 10 ? GetParam().Stripe(x) : -1;
            TColor const want = stripe < 0 ? BannerColor : StripeColor(stripe);
            if (At(x, y) != want && wrong++ < 6)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << At(x, y) << ", expected "
                              << want;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// Right to left, the image's stripe i lies at banner column i + Width - Position, window column
// i + 67 - Position.
INSTANTIATE_TEST_SUITE_P(Banner, LargeBannerPaint,
    testing::Values(TLargeBannerCase { "gapped", false, 80, [](int x) { return x + 13 < 25 ? x + 13 : -1; } },
        TLargeBannerCase { "seamless", true, 7, [](int x) { return Modulo(x - 60, 25); } }),
    NameOfCase);

TEST_F(TPaintFixture, AHiddenBannerPaintsPlainColor)
{
    UsePicture(sdRightToLeft, 25, 10);
    TBannerTestAccess::SetPosition(*Banner, 20);
    Banner->SetVisible(false);
    for (bool noGap : { false, true }) {
        Banner->SetNoGap(noGap);
        Banner->Paint();
        ExpectPicture([](int, int) { return -1; });
    }
}

TEST_F(TPaintFixture, WithoutAnImageBothPaintersPaintPlainColor)
{
    Banner->SetAutoEnable(true);
    Banner->SetScrollText("x");
    Banner->SetEnabled(false);
    ASSERT_EQ(Banner->Bitmap(), nullptr);
    for (bool noGap : { false, true }) {
        Banner->SetNoGap(noGap);
        Banner->Repaint();
        ExpectPicture([](int, int) { return -1; });
    }
}

TEST_F(TPaintFixture, TheEmptyImageOfANewBannerPaintsPlainColor)
{
    TBannerTestAccess::SetPosition(*Banner, 12);
    for (bool noGap : { false, true }) {
        Banner->SetNoGap(noGap);
        Banner->Repaint();
        ExpectPicture([](int, int) { return -1; });
    }
}

} // namespace
