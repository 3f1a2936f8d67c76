/*
 * Checks with tables of worked numbers how a banner's offset moves: by a step in a pass that ends
 * beyond S + E, by a step that stays within one image length, and by conversion when the scroll
 * direction changes. Offsets and steps are Words, so sums wrap modulo 65536, while the lengths are
 * ints; several cases sit on that edge.
 */
#include "banner/internal/BannerMotion.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace vork;

using namespace BannerDetail;

namespace {

struct TGapCase {
    char const* Name;
    Word P;
    Word Pixels;
    int S;
    int E;
    TGapStep Expected;
};

void PrintTo(TGapCase const& c, std::ostream* out) { *out << c.Name; }

class GapStepCase : public testing::TestWithParam<TGapCase> { };

// An ended pass still returns the advanced offset: 157 + 4 gives 161 and true, not 0. The limit
// belongs to the pass, so 156 + 4 = 160 does not end it.
TEST_P(GapStepCase, AdvancesAndTellsTheEndOfThePass)
{
    auto const& c = GetParam();
    EXPECT_EQ(GapStep(c.P, c.Pixels, c.S, c.E), c.Expected) << c.Name;
}

// In the last case 65534 + 4 = 65538 is held as 2, far below 65630, so no end is told.
INSTANTIATE_TEST_SUITE_P(BannerMotion, GapStepCase,
    testing::Values(TGapCase { "S + E itself is still in the pass", 156, 4, 60, 100, { 160, false } },
        TGapCase { "one beyond S + E ends it", 157, 4, 60, 100, { 161, true } },
        TGapCase { "ScrollPixels 0 stands still", 30, 0, 60, 100, { 30, false } },
        TGapCase { "a step longer than S + E ends every pass", 0, 200, 60, 100, { 200, true } },
        // S + E is compared at full width: 65530 + 100 does not fit a Word, yet nothing ends at 65535.
        TGapCase { "S + E beyond 65535 is not reduced", 65531, 4, 65530, 100, { 65535, false } },
        // The sum wraps before it passes S + E: the small value just goes on as a new pass.
        TGapCase { "the sum wraps modulo 65536", 65534, 4, 65530, 100, { 2, false } }),
    NameOfCase);

struct TSeamlessCase {
    Word P;
    Word Pixels;
    int S;
    Word Expected;
};

// These cases have no name, so their numbers have to tell them apart.
void PrintTo(TSeamlessCase const& c, std::ostream* out) { *out << c.P << " plus " << c.Pixels << " over " << c.S; }

class SeamlessStepCase : public testing::TestWithParam<TSeamlessCase> { };

// The results match taking S away as long as the sum is greater than S: 200 over 60 goes to 140,
// 80 and 20, while 120 stops at 60.
TEST_P(SeamlessStepCase, KeepsTheOffsetWithinOneImageLength)
{
    auto const& c = GetParam();
    EXPECT_EQ(SeamlessStep(c.P, c.Pixels, c.S), c.Expected) << c.P << " + " << c.Pixels << " over " << c.S;
}

INSTANTIATE_TEST_SUITE_P(BannerMotion, SeamlessStepCase,
    testing::Values(TSeamlessCase { 56, 4, 60, 60 },                      // equal to S stays S
        TSeamlessCase { 57, 4, 60, 1 }, TSeamlessCase { 0, 200, 60, 20 }, // several lengths at once
        TSeamlessCase { 0, 120, 60, 60 },                                 // exactly two lengths: S, not 0
        TSeamlessCase { 60, 0, 60, 60 }, TSeamlessCase { 5, 3, 1, 1 },    // a one-pixel image
        TSeamlessCase { 40, 4, 0, 0 },                                    // nothing to repeat: back to 0, no loop
        TSeamlessCase { 65535, 2, 70000, 1 } // an image longer than 65535 is never reduced; the sum wraps
        ),
    PrintedCase);

struct TDirectionCase {
    char const* Name;
    TScrollDirection From;
    TScrollDirection To;
    Word P;
    TSize Image;
    Word Expected;
};

void PrintTo(TDirectionCase const& c, std::ostream* out) { *out << c.Name; }

class DirectionChange : public testing::TestWithParam<TDirectionCase> { };

// The control is 100 by 20 throughout. A reversal gives control length plus image length less P:
// 100 + 60 - 30 = 130, and applied again 160 - 130 = 30. With P at 200 the result is -40, which a
// Word holds as 65496. A change of axis ignores P and gives the image's length along the new axis.
TEST_P(DirectionChange, ConvertsTheOffset)
{
    auto const& c = GetParam();
    EXPECT_EQ(ConvertedPosition(c.From, c.To, c.P, { 100, 20 }, c.Image), c.Expected) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(BannerMotion, DirectionChange,
    testing::Values(TDirectionCase { "reversal keeps the picture", sdRightToLeft, sdLeftToRight, 30, { 60, 15 }, 130 },
        TDirectionCase { "reversal back", sdLeftToRight, sdRightToLeft, 130, { 60, 15 }, 30 },
        TDirectionCase { "vertical reversal uses heights", sdTopToBottom, sdBottomToTop, 5, { 60, 15 }, 30 },
        TDirectionCase { "reversal wraps", sdLeftToRight, sdRightToLeft, 200, { 60, 15 }, 65496 },
        TDirectionCase { "to vertical: the image's height", sdRightToLeft, sdBottomToTop, 30, { 60, 15 }, 15 },
        TDirectionCase { "to horizontal: the image's width", sdTopToBottom, sdLeftToRight, 3, { 60, 15 }, 60 },
        TDirectionCase { "no image, reversal: E - P", sdRightToLeft, sdLeftToRight, 30, { 0, 0 }, 70 },
        TDirectionCase { "no image, change of axis: 0", sdRightToLeft, sdTopToBottom, 30, { 0, 0 }, 0 },
        TDirectionCase { "the same direction changes nothing", sdBottomToTop, sdBottomToTop, 42, { 60, 15 }, 42 }),
    NameOfCase);

} // namespace
