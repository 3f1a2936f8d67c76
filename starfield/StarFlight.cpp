// The arithmetic of one star's flight, in extended precision with 32-bit stores.
#include "starfield/internal/StarFlight.h"

#include "platform/core/HotPath.h"
#include "platform/core/Random.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/LineBatch.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vork {

namespace LightSpeedDetail {

namespace {

// Every store of a result goes through here, so the next computation starts from the 32-bit value.
float StoreFloat(long double value) { return static_cast<float>(value); }

long double Extended(float value) { return static_cast<long double>(value); }

long double Extended(int value) { return static_cast<long double>(value); }

int Channel(std::int32_t color, int shift) { return (color >> shift) & 0xFF; }

std::int32_t ColorOf(int blue, int green, int red) { return blue * 65536 + green * 256 + red; }

int CappedChannel(int value) { return std::min(255, value); }

// Both under 2^24 in size: the case in which double arithmetic gives what extended gives (below).
bool SumFitsDouble(int origin, float offset)
{
    constexpr int limit = 1 << 24;
    return origin > -limit && origin < limit && std::fabs(offset) < static_cast<float>(limit);
}

// `value` rounded to an integer as the current rounding mode rounds (to the nearest, ties to even),
// for |value| under 2^51: adding and taking away 1.5 * 2^52 leaves no fraction bits, as every double
// operation rounds. std::nearbyint and std::lrint do the same through a library call.
double RoundedWhole(double value)
{
    static_assert(FLT_EVAL_METHOD == 0, "double operations must round to double");
    constexpr double wholeNumbers = 6755399441055744.0;
    return (value + wholeNumbers) - wholeNumbers;
}

// RoundedWhole(value) as an int, for |value| under 2^31: to the nearest, ties to even, in the default
// rounding mode, which the program never changes. On x86 one conversion that rounds so, where
// RoundedWhole and a truncating conversion take three steps on every streak end.
int RoundedInt(double value)
{
#if defined(__SSE2__)
    return _mm_cvtsd_si32(_mm_set_sd(value));
#else
    return static_cast<int>(RoundedWhole(value));
#endif
}

// The body of RoundedSum, inline in the streak ends: they are most of the calls.
int RoundedSumInline(int origin, float offset)
{
    // Extended arithmetic goes through the x87 unit, whose values pass through memory: a few times
    // slower than SSE, and every streak end is one. In double the result is the same while both
    // terms are under 2^24 in size: if the offset is a multiple of 2^-27 the sum needs at most 52
    // bits and is exact in both formats; otherwise the offset is under 1/8 (it has 24 bits), both
    // rounded sums stay within 1/8 of the integer origin, and both round to it.
    if (SumFitsDouble(origin, offset)) {
        double const sum = static_cast<double>(origin) + static_cast<double>(offset);
        return RoundedInt(sum);
    }
    return RoundToInt(Extended(origin) + Extended(offset));
}

} // namespace

namespace {

// Factor^4 grows without bound with the control's size (the scale grows with the span); a range
// past the int range would wrap, so it saturates instead. Any draw above 255 caps the channel anyway.
// Out of line: inlined, the compiler loaded every factor through the x87 unit for this rare case
// and handed it to the double arithmetic through memory, a stall on every star's brightening.
[[gnu::noinline]] int ExtendedFourthPowerRounded(float factor)
{
    long double const f = Extended(factor);
    return std::max(1, RoundToInt(f * f * f * f));
}

// BrighteningRange's body, for the star's turn of a step in this file.
inline int FourthPowerRounded(float factor)
{
    // Factor^4 in extended precision goes through the x87 unit, and every live star asks for it on
    // every step, shown or not. In double, f * f is exact (48 bits) and one more product rounds once:
    // under 2^20 the double and the extended results differ by less than 2^-32, so wherever the
    // double one lies more than 1e-9 from a half-integer both round to the same integer.
    double const square = static_cast<double>(factor) * static_cast<double>(factor);
    double const fourth = square * square;
    if (fourth >= 0.0 && fourth < 1048576.0) {
        double const nearest = RoundedWhole(fourth);
        if (std::fabs(std::fabs(fourth - nearest) - 0.5) > 1e-9)
            return std::max(1, static_cast<int>(nearest));
    }
    return ExtendedFourthPowerRounded(factor);
}

} // namespace

int BrighteningRange(float factor) { return FourthPowerRounded(factor); }

VORK_HOT_PATH int SpawnSpan(int width, int height) { return std::min(height / 4, width / 4); }

VORK_HOT_PATH int GrowthScale(int span)
{
    // In long double from the start: span * span in int would overflow for very large controls.
    long double const square = Extended(span) * Extended(span) * 0.5L;
    return RoundToInt(std::sqrt(square));
}

VORK_HOT_PATH bool SpawnSquareHasRoom(int span)
{
    // The farthest candidate is a corner at (-span / 2, -span / 2); 2 * 5 * 5 = 50 > 36, 2 * 4 * 4 = 32.
    return span >= 10;
}

VORK_HOT_PATH int RoundToInt(long double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= Extended(INT_MIN))
        return INT_MIN;
    if (value >= Extended(INT_MAX))
        return INT_MAX;
    // lrint rounds in the current rounding mode, which is round-to-nearest-even by default, and
    // converts in the same instruction; std::round would take halves away from zero, and a plain
    // cast after rounding would switch the x87 unit to truncation and back for every coordinate,
    // which made those switches most of the cost of a step.
    return static_cast<int>(std::lrint(value));
}

VORK_HOT_PATH void PlaceCandidate(TStarRec& star, int spanX, int spanY)
{
    do {
        // The X draw before the Y draw. Whole-pixel offsets from the centre: the half spans are
        // integer halves, as the draws are.
        auto const [drawX, drawY] = RandomEach(spanX, spanY);
        int const offsetX = drawX - spanX / 2;
        int const offsetY = drawY - spanY / 2;
        star.TailX = static_cast<float>(offsetX);
        star.TailY = static_cast<float>(offsetY);
        long double const x = Extended(star.TailX);
        long double const y = Extended(star.TailY);
        star.Factor = StoreFloat(std::sqrt(x * x + y * y));
    } while (!(star.Factor > 6.0f));
}

VORK_HOT_PATH void SetGrowthFactor(TStarRec& star, TLightSpeedSpeed speed, int scale)
{
    long double const distance = Extended(star.Factor);
    long double const numerator = Extended(static_cast<int>(speed) + 1);
    star.Factor = StoreFloat(numerator / ((distance * distance / Extended(scale)) * 5.0L) + 1.0L);
}

VORK_HOT_PATH void SetHead(TStarRec& star)
{
    star.HeadX = StoreFloat(Extended(star.TailX) * Extended(star.Factor) * 1.01L);
    star.HeadY = StoreFloat(Extended(star.TailY) * Extended(star.Factor) * 1.01L);
}

VORK_HOT_PATH std::int32_t NewStarColor(Byte brightness, bool colored)
{
    if (!colored) {
        int const r = Random(64);
        return ColorOf(CappedChannel(brightness + r), CappedChannel(brightness + r), CappedChannel(brightness + r));
    }
    auto const [r1, r2, r3] = RandomEach(64, 64, 64);
    return ColorOf(CappedChannel(brightness + r1), CappedChannel(brightness + r2), CappedChannel(brightness + r3));
}

VORK_HOT_PATH std::int32_t NewPenWidth()
{
    auto const [first, second] = RandomEach(20, 20);
    return 1 + (first == 0 ? 1 : 0) + (second == 0 ? 1 : 0);
}

VORK_HOT_PATH void CreateStar(
    TStarRec& star, int spanX, int spanY, int scale, TLightSpeedSpeed speed, Byte brightness, bool colored)
{
    PlaceCandidate(star, spanX, spanY);
    SetGrowthFactor(star, speed, scale);
    SetHead(star);
    star.StarColor = NewStarColor(brightness, colored);
    star.PenWidth = NewPenWidth();
}

namespace {

// MoveStar's body, for the star's turn of a step in this file.
inline void Move(TStarRec& star, int centerX, int centerY)
{
    star.OriginX = centerX;
    star.OriginY = centerY;
    // The product of two floats is exact in double as in extended (48 bits of significand, and the
    // exponents of any two floats multiplied stay inside double's range), so rounding it to float
    // gives the extended result, without the x87 unit.
    auto const factor = static_cast<double>(star.Factor);
    star.TailX = static_cast<float>(static_cast<double>(star.TailX) * factor);
    star.HeadX = static_cast<float>(static_cast<double>(star.HeadX) * factor);
    star.TailY = static_cast<float>(static_cast<double>(star.TailY) * factor);
    star.HeadY = static_cast<float>(static_cast<double>(star.HeadY) * factor);
}

} // namespace

void MoveStar(TStarRec& star, int centerX, int centerY) { Move(star, centerX, centerY); }

namespace {

// BrightenStar's body, for the star's turn of a step in this file.
[[gnu::always_inline]] inline void Brighten(TStarRec& star, bool colored)
{
    int const range = FourthPowerRounded(star.Factor);
    if (!colored) {
        int const grey = CappedChannel(Channel(star.StarColor, 16) + Random(range));
        star.StarColor = ColorOf(grey, grey, grey);
        return;
    }
    // Blue's draw, then green's, then red's.
    auto const [toBlue, toGreen, toRed] = RandomEach(range, range, range);
    star.StarColor = ColorOf(CappedChannel(Channel(star.StarColor, 16) + toBlue),
        CappedChannel(Channel(star.StarColor, 8) + toGreen), CappedChannel(Channel(star.StarColor, 0) + toRed));
}

} // namespace

void BrightenStar(TStarRec& star, bool colored) { Brighten(star, colored); }

namespace {

// origin + offset is exact in double when the origin is under 2^24 in size and the offset 0 or at
// least 2^-6 (its lowest bit is then at least 2^-29: 53 bits in all); exact in extended too, so
// comparing the double sums decides as the extended ones do. A live star's offset is 0 (born on an
// axis) or at least 6 pixels.
bool SumExactInDouble(int origin, float offset)
{
    constexpr int limit = 1 << 24;
    float const size = std::fabs(offset);
    return origin > -limit && origin < limit && (size >= 0x1p-6f || size == 0.0f) && size < 0x1p24f;
}

} // namespace

bool IsPastMargin(TStarRec const& star, int clientWidth, int clientHeight)
{
    if (SumExactInDouble(star.OriginX, star.TailX) && SumExactInDouble(star.OriginY, star.TailY)
        && std::abs(clientWidth) < (1 << 24) && std::abs(clientHeight) < (1 << 24)) {
        double const x = star.OriginX + static_cast<double>(star.TailX);
        double const y = star.OriginY + static_cast<double>(star.TailY);
        return x < -5.0 || x > clientWidth + 5.0 || y < -5.0 || y > clientHeight + 5.0;
    }
    long double const x = Extended(star.OriginX) + Extended(star.TailX);
    long double const y = Extended(star.OriginY) + Extended(star.TailY);
    return x < -5.0L || x > Extended(clientWidth) + 5.0L || y < -5.0L || y > Extended(clientHeight) + 5.0L;
}

namespace {

// Below 2^24 in size an int is exact as a float (and -2^31 has no std::abs).
bool WithinFloatPrecision(int value) { return value > -(1 << 24) && value < (1 << 24); }

} // namespace

VORK_HOT_PATH TMarginTest::TMarginTest(int centerX, int centerY, int clientWidth, int clientHeight)
    : FCenterX(centerX)
    , FCenterY(centerY)
    , FClientWidth(clientWidth)
    , FClientHeight(clientHeight)
    , FSharedFit(WithinFloatPrecision(centerX) && WithinFloatPrecision(centerY) && WithinFloatPrecision(clientWidth)
          && WithinFloatPrecision(clientHeight))
    , FRight(clientWidth + 5.0)
    , FBottom(clientHeight + 5.0)
{
}

int RoundedSum(int origin, float offset) { return RoundedSumInline(origin, offset); }

TPoint TailPoint(TStarRec const& star)
{
    return { RoundedSumInline(star.OriginX, star.TailX), RoundedSumInline(star.OriginY, star.TailY) };
}

TPoint HeadPoint(TStarRec const& star)
{
    return { RoundedSumInline(star.OriginX, star.HeadX), RoundedSumInline(star.OriginY, star.HeadY) };
}

namespace {

#if !defined(__SSE2__)
// A float's magnitude as its bits: for floats (NaN and infinities too) an order of the magnitudes,
// so four of them are compared with a bound in one go. A star's record holds them side by side.
std::uint32_t MagnitudeBits(float value)
{
    // memcpy, not std::bit_cast: the web build's C++ library (LLVM 14's) has no bit_cast.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits & 0x7FFFFFFFu;
}

// True when `value` lies strictly between -2^24 and 2^24, in two operations and no branch.
bool UnderTwoTo24(int value)
{
    constexpr unsigned limit = 1u << 24;
    return static_cast<unsigned>(value) + (limit - 1) < 2 * limit - 1;
}
#endif

struct TStreakEnds {
    TPoint Tail;
    TPoint Head;
};

// The ends through TailPoint and HeadPoint, for the records StreakEnds leaves to them.
[[gnu::noinline]] TStreakEnds ExtendedStreakEnds(TStarRec const& star) { return { TailPoint(star), HeadPoint(star) }; }

// TailPoint and HeadPoint together: both ends share the origin, so its check and conversion are
// made once, and the four sums are rounded in double when SumFitsDouble holds for each.
inline TStreakEnds StreakEnds(TStarRec const& star)
{
#if defined(__SSE2__)
    // The four sums side by side, two to an instruction: the offsets' and the origin's conversions,
    // the sums and their roundings (cvtpd2dq rounds as cvtsd2si does, in the rounding mode) are each
    // a step of a chain that every streak end waited through one after the other.
    static_assert(offsetof(TStarRec, OriginY) == offsetof(TStarRec, OriginX) + 4);
    static_assert(offsetof(TStarRec, HeadY) == offsetof(TStarRec, TailX) + 12);
    __m128i const offsets = _mm_loadu_si128(reinterpret_cast<__m128i const*>(&star.TailX));
    __m128i const origin = _mm_loadl_epi64(reinterpret_cast<__m128i const*>(&star.OriginX));
    // Each offset's magnitude under 2^24 (its bits as an int below those of 2^24: NaN and the
    // infinities lie above) and each origin strictly between -2^24 and 2^24 (the two lanes above
    // the origin's are 0).
    __m128i const magnitudes = _mm_and_si128(offsets, _mm_set1_epi32(0x7FFFFFFF));
    __m128i const usual = _mm_and_si128(_mm_cmplt_epi32(magnitudes, _mm_set1_epi32(0x4B800000)),
        _mm_and_si128(
            _mm_cmpgt_epi32(origin, _mm_set1_epi32(-(1 << 24))), _mm_cmplt_epi32(origin, _mm_set1_epi32(1 << 24))));
    if (_mm_movemask_epi8(usual) != 0xFFFF) [[unlikely]]
        return ExtendedStreakEnds(star);
    __m128d const originXY = _mm_cvtepi32_pd(origin);
    __m128d const tail = _mm_add_pd(originXY, _mm_cvtps_pd(_mm_castsi128_ps(offsets)));
    __m128d const head = _mm_add_pd(originXY, _mm_cvtps_pd(_mm_castsi128_ps(_mm_unpackhi_epi64(offsets, offsets))));
    __m128i const ends = _mm_unpacklo_epi64(_mm_cvtpd_epi32(tail), _mm_cvtpd_epi32(head));
    alignas(16) std::int32_t values[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(values), ends);
    return { { values[0], values[1] }, { values[2], values[3] } };
#else
    constexpr std::uint32_t twoTo24 = 0x4B800000u; // the bits of 2^24 as a float
    std::uint32_t const largest = std::max(
        { MagnitudeBits(star.TailX), MagnitudeBits(star.TailY), MagnitudeBits(star.HeadX), MagnitudeBits(star.HeadY) });
    // The three conditions tested at once, without the branches that && makes.
    unsigned const usual = static_cast<unsigned>(UnderTwoTo24(star.OriginX))
        & static_cast<unsigned>(UnderTwoTo24(star.OriginY)) & static_cast<unsigned>(largest < twoTo24);
    if (usual == 0) [[unlikely]]
        return ExtendedStreakEnds(star);
    auto const originX = static_cast<double>(star.OriginX);
    auto const originY = static_cast<double>(star.OriginY);
    return { { RoundedInt(originX + static_cast<double>(star.TailX)),
                 RoundedInt(originY + static_cast<double>(star.TailY)) },
        { RoundedInt(originX + static_cast<double>(star.HeadX)),
            RoundedInt(originY + static_cast<double>(star.HeadY)) } };
#endif
}

} // namespace

namespace {

// DrawStreak's body, for the star's turn of a step in this file.
inline void Streak(TCanvas& canvas, TStarRec const& star, TColor color)
{
    canvas.Pen().SetWidth(star.PenWidth);
    canvas.Pen().SetColor(color);
    TStreakEnds const ends = StreakEnds(star);
    canvas.MoveTo(ends.Tail.X, ends.Tail.Y);
    canvas.LineTo(ends.Head.X, ends.Head.Y);
}

} // namespace

void DrawStreak(TCanvas& canvas, TStarRec const& star, TColor color) { Streak(canvas, star, color); }

namespace {

// Streak's pixels and pen, through a batch of the canvas's lines.
inline void Streak(TLineBatch& lines, TStarRec const& star, TColor color)
{
    TStreakEnds const ends = StreakEnds(star);
    lines.Line(ends.Tail, ends.Head, star.PenWidth, color);
}

} // namespace

namespace {

// A star's turn of a step (StepStars), inlined in the step's loop with the arithmetic it calls: a
// call for each star from the control into this file cost its frame and the shared values read
// again, and the turn was five calls from the control before it was one.
[[gnu::always_inline]] inline void FlyStar(TLineBatch& lines, TStarRec& star, bool erase, TStepShared const& shared)
{
    if (erase && shared.Drawing) {
        // The star still holds the origin and offsets of its previous drawing: the same pixels.
        Streak(lines, star, shared.Erase);
    }
    Move(star, shared.CenterX, shared.CenterY);
    if (shared.Multiplay)
        Brighten(star, shared.Colored);
    if (shared.Drawing)
        Streak(lines, star, static_cast<TColor>(star.StarColor));
    if (shared.Margin.IsPast(star))
        star.StarColor = TStarRec::FreeColor;
}

} // namespace

VORK_HOT_PATH int StepStars(
    TLineBatch& lines, TStarRec* stars, int end, TStarSpawn const& spawn, TStepShared const& shared)
{
    int liveEnd = 0;
    for (int slot = 1; slot <= end; ++slot) {
        TStarRec& star = stars[slot - 1];
        bool const wasLive = !star.IsFree();
        if (!wasLive) {
            // Under 40 x 40 no point of the spawn square is far enough from the centre: rather than
            // searching forever, the slot stays free, takes no draws, and is tried again next step.
            if (slot > spawn.StarsCount || !spawn.HasRoom)
                continue;
            CreateStar(star, spawn.SpanX, spawn.SpanY, spawn.Scale, spawn.Speed, spawn.Brightness, shared.Colored);
        }
        // A star is not erased in the step that creates it.
        FlyStar(lines, star, wasLive, shared);
        if (!star.IsFree())
            liveEnd = slot;
    }
    return liveEnd;
}

} // namespace LightSpeedDetail

} // namespace vork
