// The arithmetic of one star's flight: spawn square, creation, growth, brightening, retirement, streak.
#pragma once

#include "platform/core/Types.h"
#include "platform/draw/Color.h"
#include "platform/draw/Rect.h"
#include "starfield/LightSpeedSpeed.h"
#include "starfield/StarRec.h"

#include <cmath>
#include <cstddef>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vork {

class TCanvas;
class TLineBatch;

// For the starfield itself, its tests and benchmarks; not part of the control's interface.
namespace LightSpeedDetail {

// Every stored value is a 32-bit float or int, every intermediate is carried out in long double
// (the 80-bit extended format on x86-64), every store rounds to float, and every rounding to an
// integer goes to the nearest with ties to even. Random draws come from the process-wide Random().

// The side of the square around the centre where new stars appear: the smaller of width / 4 and
// height / 4 (integer divisions).
[[nodiscard]] int SpawnSpan(int width, int height);
// The distance scale of the growth factor: sqrt(span * span * 0.5), rounded (28 for span 40).
[[nodiscard]] int GrowthScale(int span);
// True when a spawn square of side `span` holds a point more than 6 pixels from the centre, which is
// exactly when span >= 10; a smaller square (a control under 40 x 40) can never place a star.
[[nodiscard]] bool SpawnSquareHasRoom(int span);

// Rounds to the nearest integer, ties to even; values beyond the int range saturate, NaN gives 0.
[[nodiscard]] int RoundToInt(long double value);

// Draws candidate offsets (TailX from Random(spanX), then TailY from Random(spanY), each minus half
// its span) until the candidate lies more than 6 pixels from the centre, and leaves that distance in
// Factor. Requires SpawnSquareHasRoom for both spans, or it never returns.
void PlaceCandidate(TStarRec& star, int spanX, int spanY);
// Turns the distance held in Factor into the growth factor (speed + 1) / ((d * d / scale) * 5) + 1.
void SetGrowthFactor(TStarRec& star, TLightSpeedSpeed speed, int scale);
// Puts the outer end on the ray through the inner end: Head = Tail * Factor * 1.01.
void SetHead(TStarRec& star);
// A new star's colour: r1 = Random(64), and when `colored` r2 = Random(64) then r3 = Random(64)
// (otherwise r2 = r3 = r1); blue, green, red = min(255, brightness + r1, r2, r3).
[[nodiscard]] std::int32_t NewStarColor(Byte brightness, bool colored);
// 1, plus 1 for each of two Random(20) draws that gives 0; both draws are always taken.
[[nodiscard]] std::int32_t NewPenWidth();
// The whole creation in its draw order: candidate, factor, head, colour, pen width.
// Requires SpawnSquareHasRoom(spanX) and SpawnSquareHasRoom(spanY).
void CreateStar(TStarRec& star, int spanX, int spanY, int scale, TLightSpeedSpeed speed, Byte brightness, bool colored);

// Re-centres the star on (centerX, centerY) and multiplies all four offsets by its Factor.
void MoveStar(TStarRec& star, int centerX, int centerY);
// round(Factor^4) in extended precision, at least 1, saturating at the int range.
[[nodiscard]] int BrighteningRange(float factor);

// N = round(Factor^4); blue grows by Random(N), and when `colored` green then red by their own
// Random(N) (otherwise green and red copy the new blue); every channel is capped at 255.
void BrightenStar(TStarRec& star, bool colored);
// True when the unrounded inner end lies strictly beyond the 5-pixel margin around the client area,
// tested left, right, top, bottom.
[[nodiscard]] bool IsPastMargin(TStarRec const& star, int clientWidth, int clientHeight);

// IsPastMargin for the stars of one step, all centred on (centerX, centerY) in a client area of one
// size: what they share is checked once, so a star's test is a few comparisons.
class TMarginTest {
public:
    TMarginTest(int centerX, int centerY, int clientWidth, int clientHeight);
    // IsPastMargin(star, clientWidth, clientHeight), for any star. Inline: every star's turn asks.
    [[nodiscard]] bool IsPast(TStarRec const& star) const
    {
        // IsPastMargin's double case, with the origin's and the size's part of its condition decided once.
        // A star born on an axis keeps an offset of 0 there, which every sum takes exactly: one star in
        // forty, each of whose turns went out of line (and out of the turn's pages of code) before.
#if defined(__SSE2__)
        // Both axes side by side, the conditions combined without a branch each: eleven branches a
        // star, which the compiler made of the && and || below.
        static_assert(offsetof(TStarRec, TailY) == offsetof(TStarRec, TailX) + 4);
        static_assert(offsetof(TStarRec, OriginY) == offsetof(TStarRec, OriginX) + 4);
        __m128i const offsets = _mm_loadl_epi64(reinterpret_cast<__m128i const*>(&star.TailX));
        __m128i const origin = _mm_loadl_epi64(reinterpret_cast<__m128i const*>(&star.OriginX));
        // An offset's magnitude as its bits: 0, or from those of 2^-6 to below those of 2^24 (NaN and
        // the infinities lie above). The two lanes above the axes' are 0 in both and pass.
        __m128i const size = _mm_and_si128(offsets, _mm_set1_epi32(0x7FFFFFFF));
        __m128i const exact = _mm_or_si128(_mm_cmpeq_epi32(size, _mm_setzero_si128()),
            _mm_and_si128(_mm_cmpgt_epi32(size, _mm_set1_epi32(0x3C800000 - 1)),
                _mm_cmplt_epi32(size, _mm_set1_epi32(0x4B800000))));
        __m128i const centred = _mm_cmpeq_epi32(origin, _mm_set_epi32(0, 0, FCenterY, FCenterX));
        if (FSharedFit && _mm_movemask_epi8(_mm_and_si128(exact, centred)) == 0xFFFF) {
            __m128d const end = _mm_add_pd(_mm_set_pd(FCenterY, FCenterX), _mm_cvtps_pd(_mm_castsi128_ps(offsets)));
            __m128d const past = _mm_or_pd(
                _mm_cmplt_pd(end, _mm_set1_pd(-5.0)), _mm_cmpgt_pd(end, _mm_set_pd(FBottom, FRight)));
            return _mm_movemask_pd(past) != 0;
        }
#else
        float const sizeX = std::fabs(star.TailX);
        float const sizeY = std::fabs(star.TailY);
        if (FSharedFit && star.OriginX == FCenterX && star.OriginY == FCenterY && (sizeX >= 0x1p-6f || sizeX == 0.0f)
            && sizeX < 0x1p24f && (sizeY >= 0x1p-6f || sizeY == 0.0f) && sizeY < 0x1p24f) {
            double const x = FCenterX + static_cast<double>(star.TailX);
            double const y = FCenterY + static_cast<double>(star.TailY);
            return x < -5.0 || x > FRight || y < -5.0 || y > FBottom;
        }
#endif
        return IsPastMargin(star, FClientWidth, FClientHeight);
    }

private:
    int FCenterX;
    int FCenterY;
    int FClientWidth;
    int FClientHeight;
    bool FSharedFit; // the centre and the size are small enough for the sums in double
    double FRight;
    double FBottom;
};

// What every star of one step shares: nothing a step does changes it, so it is read once, not for
// each of 255 slots.
struct TStepShared {
    // A canvas bound to no surface (the window minimised or hidden) shows nothing: the flight goes on
    // without its streaks' rounding and clipping.
    bool Drawing;
    bool Multiplay;
    bool Colored;
    int CenterX;
    int CenterY;
    TColor Erase; // the control's Color
    TMarginTest Margin;
};

// What a step needs to fill a free slot: the slots that may hold a star (1 to StarsCount), whether
// the spawn square has room (SpawnSquareHasRoom for both spans), and CreateStar's other arguments.
struct TStarSpawn {
    int StarsCount;
    bool HasRoom;
    int SpanX;
    int SpanY;
    int Scale;
    TLightSpeedSpeed Speed;
    Byte Brightness;
};

// One step over slots 1 to `end` of the table (`stars` is slot 1), in slot order. A free slot up to
// StarsCount gets a new star when the spawn square has room (CreateStar); any other free slot stays
// free and takes no draws. Each live star (a new one too) then takes its turn: its previous streak
// erased (not for a new star, and only when drawing), the star moved around the centre, brightened
// (with Multiplay), its streak drawn, and the star retired (StarColor free) when past the margin.
// Each streak is drawn through `lines` as DrawStreak draws it on their canvas (width, colour and
// position set anew), which keeps the pen the last drawn streak left. Returns the highest slot live
// after the step, 0 when none is.
[[nodiscard]] int StepStars(
    TLineBatch& lines, TStarRec* stars, int end, TStarSpawn const& spawn, TStepShared const& shared);

// round(origin + offset) with the sum taken in extended precision, as RoundToInt rounds it.
[[nodiscard]] int RoundedSum(int origin, float offset);

// The rounded ends of the streak in control coordinates.
[[nodiscard]] TPoint TailPoint(TStarRec const& star);
[[nodiscard]] TPoint HeadPoint(TStarRec const& star);
// Sets the pen's width to the star's PenWidth and its colour to `color`, then MoveTo the tail point
// and LineTo the head point. Changes no other canvas state.
void DrawStreak(TCanvas& canvas, TStarRec const& star, TColor color);

} // namespace LightSpeedDetail

} // namespace vork
