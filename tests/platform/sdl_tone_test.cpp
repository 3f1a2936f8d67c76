// The beep's tone: the right pitch and length, and no click at either end.

#include "platform/system/sdl/internal/SdlTone.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace vork;

namespace {

int RisingZeroCrossings(std::vector<float> const& samples)
{
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1] < 0.0F && samples[i] >= 0.0F)
            ++crossings;
    return crossings;
}

struct TToneCase {
    int SampleRate;
    double Frequency;
    int Milliseconds;
};

void PrintTo(TToneCase const& c, std::ostream* out)
{
    *out << c.SampleRate << " Hz rate " << c.Frequency << " Hz for " << c.Milliseconds << " ms";
}

class SdlToneShape : public testing::TestWithParam<TToneCase> { };

TEST_P(SdlToneShape, LengthPitchLoudnessAndSoftEnds)
{
    auto const [rate, frequency, milliseconds] = GetParam();
    float const amplitude = 0.3F;
    std::vector<float> const tone = MakeTone(rate, frequency, milliseconds, amplitude);

    ASSERT_EQ(tone.size(), static_cast<std::size_t>(rate) * milliseconds / 1000);
    // One rising crossing per period; the envelope may hide the first and the last.
    double const periods = frequency * milliseconds / 1000.0;
    EXPECT_NEAR(RisingZeroCrossings(tone), periods, 2.0);
    float const peak = std::abs(
        *std::max_element(tone.begin(), tone.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
    EXPECT_LE(peak, amplitude);
    EXPECT_GT(peak, amplitude * 0.95F);
    // Soft ends: the first and last millisecond stay far below the full level.
    std::size_t const millisecond = static_cast<std::size_t>(rate) / 1000;
    for (std::size_t i = 0; i < millisecond; ++i) {
        EXPECT_LT(std::abs(tone[i]), amplitude * 0.1F) << "sample " << i;
        EXPECT_LT(std::abs(tone[tone.size() - 1 - i]), amplitude * 0.1F) << "sample " << tone.size() - 1 - i;
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, SdlToneShape,
    testing::Values(TToneCase { 48000, 880.0, 120 }, TToneCase { 44100, 880.0, 120 }, TToneCase { 22050, 440.0, 200 }),
    PrintedCase);

TEST(SdlTone, NothingForNoRateOrNoLength)
{
    EXPECT_TRUE(MakeTone(0, 880.0, 120, 0.3F).empty());
    EXPECT_TRUE(MakeTone(48000, 880.0, 0, 0.3F).empty());
    EXPECT_TRUE(MakeTone(-1, 880.0, 120, 0.3F).empty());
}

} // namespace
