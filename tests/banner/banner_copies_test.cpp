/*
 * Checks the arithmetic that turns a scroll offset into the rectangles to copy from image to
 * control, without painting anything. Direction, offset P, control size and image size become a
 * TStripGeometry, from which GapCopy gives at most one copy and ForEachSeamlessCopy a run of them.
 * The worked examples compare exact rectangles. The EveryOffset tests flatten the copies to one
 * entry per control coordinate and compare each entry with a formula. In those formulas E is the
 * control's length and S the image's length along the scroll axis.
 */
#include "banner/internal/BannerCopies.h"

#include "tests/banner/DirectionPrinter.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

using namespace vork;

using namespace BannerDetail;

namespace vork {
// The printers stand in named namespaces, not in the unnamed one below, because gtest looks them
// up by the namespace of the printed type. Without them a failed comparison would show raw bytes
// instead of rectangles.
static std::ostream& operator<<(std::ostream& out, TRect const& r)
{
    return out << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}
namespace BannerDetail {
static std::ostream& operator<<(std::ostream& out, TStripCopy const& c) { return out << c.Image << " -> " << c.Frame; }
}
}

namespace {

std::vector<TStripCopy> SeamlessCopies(TStripGeometry const& g)
{
    std::vector<TStripCopy> copies;
    // The copies are kept in the order in which they are handed out, so comparing the vector with
    // an expected one checks the order as well as the rectangles.
    ForEachSeamlessCopy(g, [&](TStripCopy const& copy) { copies.push_back(copy); });
    return copies;
}

TStripGeometry Geometry(TScrollDirection direction, int p, TSize control, TSize image)
{
    // The offset is narrowed to a Word here, so p has to lie between 0 and 65535; a negative p
    // would wrap to a large offset.
    return StripGeometry(direction, static_cast<Word>(p), control, image);
}

constexpr TSize Control100x20 { 100, 20 };

// ---- the worked examples, rectangle for rectangle ----

struct TGapExample {
    TScrollDirection Direction;
    int P;
    TSize Control;
    TSize Image;
    // Empty when the image lies wholly outside the control, or has no size, and nothing is to be
    // copied.
    std::optional<TStripCopy> Expected;
};

void PrintTo(TGapExample const& c, std::ostream* out)
{
    PrintTo(c.Direction, out);
    *out << " at " << c.P << " image ";
    PrintTo(c.Image, out);
    *out << " in ";
    PrintTo(c.Control, out);
}

class GapWorkedExample : public testing::TestWithParam<TGapExample> { };

TEST_P(GapWorkedExample, CopiesTheRectanglesOfTheExample)
{
    auto const& c = GetParam();
    EXPECT_EQ(GapCopy(Geometry(c.Direction, c.P, c.Control, c.Image)), c.Expected);
}

// With E = 100 and S = 60, sdRightToLeft at P = 30 shows the image's first 30 columns at 70 to
// 100. At P = 130 the image has moved 30 columns past the left edge, so columns 30 to 60 remain,
// at 0 to 30. At P = 160, which is S + E, it is gone.
INSTANTIATE_TEST_SUITE_P(BannerCopies, GapWorkedExample,
    testing::Values(TGapExample { sdRightToLeft, 30, Control100x20, { 60, 15 },
                        TStripCopy { Rect(0, 0, 30, 15), Rect(70, 0, 100, 15) } },
        TGapExample {
            sdRightToLeft, 80, Control100x20, { 60, 15 }, TStripCopy { Rect(0, 0, 60, 15), Rect(20, 0, 80, 15) } },
        TGapExample {
            sdRightToLeft, 130, Control100x20, { 60, 15 }, TStripCopy { Rect(30, 0, 60, 15), Rect(0, 0, 30, 15) } },
        TGapExample { sdRightToLeft, 160, Control100x20, { 60, 15 }, std::nullopt },
        TGapExample {
            sdRightToLeft, 130, Control100x20, { 160, 15 }, TStripCopy { Rect(30, 0, 130, 15), Rect(0, 0, 100, 15) } },
        // The reversal of P = 30 above: sdLeftToRight at S + E - P = 130 shows the same picture.
        TGapExample {
            sdLeftToRight, 130, Control100x20, { 60, 15 }, TStripCopy { Rect(0, 0, 30, 15), Rect(70, 0, 100, 15) } },
        // At P = 0 the image is wholly outside, in every direction.
        TGapExample { sdRightToLeft, 0, Control100x20, { 60, 15 }, std::nullopt },
        TGapExample { sdTopToBottom, 0, Control100x20, { 60, 15 }, std::nullopt },
        // Vertical: the image rows move, columns stay [0, C).
        TGapExample {
            sdBottomToTop, 10, Control100x20, { 60, 15 }, TStripCopy { Rect(0, 0, 60, 10), Rect(0, 10, 60, 20) } },
        TGapExample {
            sdTopToBottom, 10, Control100x20, { 60, 15 }, TStripCopy { Rect(0, 5, 60, 15), Rect(0, 0, 60, 10) } },
        // The empty image of a new banner copies nothing.
        TGapExample { sdRightToLeft, 40, Control100x20, { 0, 0 }, std::nullopt }),
    PrintedCase);

struct TSeamlessExample {
    TScrollDirection Direction;
    int P;
    TSize Image;
    // In the order of the calls, from the edge where the image enters to the opposite one.
    std::vector<TStripCopy> Expected;
};

void PrintTo(TSeamlessExample const& c, std::ostream* out)
{
    PrintTo(c.Direction, out);
    *out << " at " << c.P << " image ";
    PrintTo(c.Image, out);
}

class SeamlessWorkedExample : public testing::TestWithParam<TSeamlessExample> { };

TEST_P(SeamlessWorkedExample, CopiesTheRectanglesOfTheExampleInOrder)
{
    auto const& c = GetParam();
    EXPECT_EQ(SeamlessCopies(Geometry(c.Direction, c.P, Control100x20, c.Image)), c.Expected);
}

// For sdRightToLeft at P = 20 with S = 30 the control is filled from the right: 20 columns at 80
// to 100, whole images at 50 and at 20, then the 20 columns left over, cut from the image's end.
// The widths 20 + 30 + 30 + 20 add up to 100. Empty copies are not reported, so the lists for P =
// 0 and P = E are shorter.
INSTANTIATE_TEST_SUITE_P(BannerCopies, SeamlessWorkedExample,
    testing::Values(
        TSeamlessExample { sdRightToLeft, 20, { 30, 15 },
            { { Rect(0, 0, 20, 15), Rect(80, 0, 100, 15) }, { Rect(0, 0, 30, 15), Rect(50, 0, 80, 15) },
                { Rect(0, 0, 30, 15), Rect(20, 0, 50, 15) }, { Rect(10, 0, 30, 15), Rect(0, 0, 20, 15) } } },
        TSeamlessExample { sdLeftToRight, 20, { 30, 15 },
            { { Rect(10, 0, 30, 15), Rect(0, 0, 20, 15) }, { Rect(0, 0, 30, 15), Rect(20, 0, 50, 15) },
                { Rect(0, 0, 30, 15), Rect(50, 0, 80, 15) }, { Rect(0, 0, 20, 15), Rect(80, 0, 100, 15) } } },
        TSeamlessExample { sdRightToLeft, 120, { 160, 15 }, { { Rect(20, 0, 120, 15), Rect(0, 0, 100, 15) } } },
        TSeamlessExample { sdLeftToRight, 120, { 160, 15 }, { { Rect(40, 0, 140, 15), Rect(0, 0, 100, 15) } } },
        // P = 0: the first copy is empty, a whole copy starts at the entering edge.
        TSeamlessExample { sdRightToLeft, 0, { 40, 15 },
            { { Rect(0, 0, 40, 15), Rect(60, 0, 100, 15) }, { Rect(0, 0, 40, 15), Rect(20, 0, 60, 15) },
                { Rect(20, 0, 40, 15), Rect(0, 0, 20, 15) } } },
        // P = E: the first copy fills the control and the last is empty.
        TSeamlessExample { sdRightToLeft, 100, { 160, 15 }, { { Rect(0, 0, 100, 15), Rect(0, 0, 100, 15) } } },
        // Vertical, seen on its side.
        TSeamlessExample { sdBottomToTop, 5, { 30, 15 },
            { { Rect(0, 0, 30, 5), Rect(0, 15, 30, 20) }, { Rect(0, 0, 30, 15), Rect(0, 0, 30, 15) } } },
        // Nothing to repeat: no copies at all, and no endless loop.
        TSeamlessExample { sdRightToLeft, 0, { 0, 15 }, {} }, TSeamlessExample { sdTopToBottom, 0, { 30, 0 }, {} }),
    PrintedCase);

// ---- every offset against the placement rule, pixel by pixel along the axis ----

// The image coordinate that control coordinate `x` along the axis shows in gapped mode, by the
// placement rule; outside [0, S) means the control shows Color there.
int GapImageCoordinate(TScrollDirection direction, int x, int p, int e, int s)
{
    // With E = 100, S = 60 and sdRightToLeft at P = 30, x = 70 gives column 0 and x = 69 gives -1,
    // which is outside the image. For sdLeftToRight at P = 130 the second form also gives 0 at x =
    // 70.
    return EntersAtFarEnd(direction) ? x + p - e : x - p + s;
}

// The % operator keeps the sign of its left operand, so a negative remainder is lifted by m and
// reduced again. Mod(-80, 30) goes from -20 to 10. The modulus must be positive.
int Mod(int a, int m) { return ((a % m) + m) % m; }

int SeamlessImageCoordinate(TScrollDirection direction, int x, int p, int e, int s)
{
    return EntersAtFarEnd(direction) ? Mod(x + p - e, s) : Mod(x - p, s);
}

// Both ranges are half-open: the End values are one past the last coordinate.
struct TAxisCopy {
    int ImageFirst, ImageEnd, FrameFirst, FrameEnd;
};

// Reduces a copy to its extent along the scroll axis, so that one set of checks serves horizontal
// and vertical directions. What is dropped is checked first: across the axis both rectangles must
// span 0 to `cross`.
TAxisCopy AlongAxis(TScrollDirection direction, TStripCopy const& c, int cross)
{
    if (IsHorizontal(direction)) {
        EXPECT_EQ(c.Image.Top, 0);
        EXPECT_EQ(c.Image.Bottom, cross);
        EXPECT_EQ(c.Frame.Top, 0);
        EXPECT_EQ(c.Frame.Bottom, cross);
        return { c.Image.Left, c.Image.Right, c.Frame.Left, c.Frame.Right };
    }
    EXPECT_EQ(c.Image.Left, 0);
    EXPECT_EQ(c.Image.Right, cross);
    EXPECT_EQ(c.Frame.Left, 0);
    EXPECT_EQ(c.Frame.Right, cross);
    return { c.Image.Top, c.Image.Bottom, c.Frame.Top, c.Frame.Bottom };
}

// What each control coordinate along the axis shows after the copies: -1 for Color.
std::vector<int> Shown(TScrollDirection direction, std::vector<TStripCopy> const& copies, int e, int s, int cross)
{
    std::vector<int> shown(static_cast<std::size_t>(e), -1);
    for (auto const& copy : copies) {
        TAxisCopy a = AlongAxis(direction, copy, cross);
        // Equal lengths make the copy one to one, which the coordinate arithmetic in the loop
        // below relies on.
        EXPECT_EQ(a.ImageEnd - a.ImageFirst, a.FrameEnd - a.FrameFirst) << "a copy stretches";
        EXPECT_GE(a.ImageFirst, 0);
        EXPECT_LE(a.ImageEnd, s);
        EXPECT_GE(a.FrameFirst, 0);
        EXPECT_LE(a.FrameEnd, e);
        for (int x = a.FrameFirst; x < a.FrameEnd; ++x) {
            // An entry that is no longer -1 was written by an earlier copy, so two copies claim
            // the same place.
            EXPECT_EQ(shown[static_cast<std::size_t>(x)], -1) << "copies overlap at " << x;
            shown[static_cast<std::size_t>(x)] = a.ImageFirst + (x - a.FrameFirst);
        }
    }
    return shown;
}

struct TLengths {
    int E;
    int S;
};

void PrintTo(TLengths const& c, std::ostream* out) { *out << "control " << c.E << " image " << c.S; }

// The parameter pairs a direction with two lengths; the tests turn the lengths into widths or
// heights according to the direction's axis.
class EveryOffset : public testing::TestWithParam<std::tuple<TScrollDirection, TLengths>> { };

TEST_P(EveryOffset, GapCopyShowsWhatThePlacementRuleNames)
{
    auto [direction, lengths] = GetParam();
    int const e = lengths.E;
    int const s = lengths.S;
    // The size across the axis is fixed and smaller than the control's 30, so the copies span the
    // whole image in that direction.
    int const cross = 7;
    TSize control = IsHorizontal(direction) ? TSize { e, 30 } : TSize { 30, e };
    TSize image = IsHorizontal(direction) ? TSize { s, cross } : TSize { cross, s };
    // At P = S + E the image has just left the control. The three offsets after that check that it
    // stays away and does not come in again.
    for (int p = 0; p <= s + e + 3; ++p) {
        SCOPED_TRACE(testing::Message() << "P = " << p);
        auto copy = GapCopy(Geometry(direction, p, control, image));
        std::vector<TStripCopy> copies;
        if (copy)
            copies.push_back(*copy);
        auto shown = Shown(direction, copies, e, s, cross);
        for (int x = 0; x < e; ++x) {
            int expected = GapImageCoordinate(direction, x, p, e, s);
            // Coordinates outside the image become -1, the mark that Shown leaves where nothing
            // was copied.
            if (expected < 0 || expected >= s)
                expected = -1;
            ASSERT_EQ(shown[static_cast<std::size_t>(x)], expected) << "at " << x;
        }
    }
}

TEST_P(EveryOffset, SeamlessCopiesCoverTheControlOnceAsTheBandRuleNames)
{
    auto [direction, lengths] = GetParam();
    int const e = lengths.E;
    int const s = lengths.S;
    int const cross = 7;
    TSize control = IsHorizontal(direction) ? TSize { e, 30 } : TSize { 30, e };
    TSize image = IsHorizontal(direction) ? TSize { s, cross } : TSize { cross, s };
    // The band repeats every S pixels, so offsets 0 to S cover a full period. Both ends are
    // included because they show the same picture through different copies: at P = 0 the entering
    // copy is empty, at P = S it is a whole image.
    for (int p = 0; p <= s; ++p) {
        SCOPED_TRACE(testing::Message() << "P = " << p);
        auto const geometry = Geometry(direction, p, control, image);
        auto shown = Shown(direction, SeamlessCopies(geometry), e, s, cross);
        for (int x = 0; x < e; ++x)
            ASSERT_EQ(shown[static_cast<std::size_t>(x)], SeamlessImageCoordinate(direction, x, p, e, s)) << "at " << x;
        // Every place along the axis shown once, each copy [0, C) across: the band is tiled.
        EXPECT_EQ(SeamlessBand(geometry), IsHorizontal(direction) ? Rect(0, 0, e, cross) : Rect(0, 0, cross, e));
    }
}

INSTANTIATE_TEST_SUITE_P(BannerCopies, EveryOffset,
    testing::Combine(testing::Values(sdRightToLeft, sdLeftToRight, sdTopToBottom, sdBottomToTop),
        // shorter than the control, as long as it, longer, one pixel, much longer
        testing::Values(
            TLengths { 100, 60 }, TLengths { 40, 40 }, TLengths { 25, 60 }, TLengths { 17, 1 }, TLengths { 9, 31 })),
    PrintedCase);

// An offset is reduced when it is greater than the image length: 130 over 60 leaves 10, and 120
// leaves 0. An offset equal to the length stays 60, since a seamless paint accepts P = S. A length
// of 0 must not reach the division.
TEST(BannerCopies, SeamlessPaintOfAnOffsetBeyondTheImageUsesItsRemainder)
{
    EXPECT_EQ(SeamlessPaintPosition(130, 60), 10);
    EXPECT_EQ(SeamlessPaintPosition(120, 60), 0);
    EXPECT_EQ(SeamlessPaintPosition(60, 60), 60);
    EXPECT_EQ(SeamlessPaintPosition(59, 60), 59);
    EXPECT_EQ(SeamlessPaintPosition(500, 0), 500); // no image length: nothing is copied anyway
}

TEST(BannerCopies, AnImageTallerThanTheBannerIsCopiedWholeAcrossAndCutByTheFrame)
{
    // Across the axis the copy always spans [0, C); the frame's own bounds cut what is too tall.
    auto copy = GapCopy(Geometry(sdRightToLeft, 50, Control100x20, { 60, 45 }));
    // Stops the test here if there is no copy, because the next lines dereference it.
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Image, Rect(0, 0, 50, 45));
    EXPECT_EQ(copy->Frame, Rect(50, 0, 100, 45));
}

} // namespace
