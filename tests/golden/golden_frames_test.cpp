// What a person sees at fixed moments of the intro, pixel for pixel: each moment is recorded
// headlessly with the fixed seed, as vork-capture records it, and compared with the PNG kept beside
// this file. Any change to what is drawn shows here, the fonts' glyphs included.
//
// A difference writes the actual frame and a difference picture (changed pixels red, the rest a
// faded copy of the kept frame) into the build folder and names them. When the change is meant,
// tools/update-golden writes the kept frames anew (VORK_UPDATE_GOLDEN=1 runs these tests in that mode).

#include "app/IntroClasses.h"
#include "app/capture/Capture.h"
#include "app/capture/Recorder.h"
#include "tests/support/CaseName.h"
#include "tests/support/PngImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

using namespace vork;

namespace {

struct TGoldenMoment {
    std::string Name;
    std::uint64_t AtMs;
    std::optional<std::uint64_t> NoticeMs;
};

void PrintTo(TGoldenMoment const& moment, std::ostream* out) { *out << moment.Name; }

// The first frame, a moment with the name mid-pass, one with the star field full and both banners
// moving, one between two banner ticks (only the star field has moved), and the "QZ" notice box.
TGoldenMoment const Moments[] = {
    { "intro-0ms", 0, std::nullopt },
    { "intro-1500ms", 1500, std::nullopt },
    { "intro-3000ms", 3000, std::nullopt },
    { "intro-4550ms", 4550, std::nullopt },
    { "notice-500ms", 500, 1000 },
};

std::filesystem::path const GoldenDir = VORK_GOLDEN_DIR;
std::filesystem::path const FailuresDir = VORK_GOLDEN_FAILURES_DIR;

TSurface Record(TGoldenMoment const& moment)
{
    RegisterIntroClasses();
    TCaptureOptions options;
    options.NoticeMs = moment.NoticeMs;
    TSurface still;
    TRecorder(ScriptFor(options)).Record({ moment.AtMs }, [&](std::uint64_t, TSurface const& picture) {
        still = picture;
    });
    return still;
}

// Changed pixels red; the others the kept frame's, faded towards white so the red stands out.
TSurface DifferencePicture(TSurface const& expected, TSurface const& actual)
{
    TSurface difference(expected.Width(), expected.Height());
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x) {
            TPixel const kept = expected.PixelAt(x, y);
            TPixel const faded = ((kept >> 2) & 0x3F3F3F) + 0xBFBFBF;
            difference.SetPixelAt(x, y, kept == actual.PixelAt(x, y) ? faded : 0xFF0000);
        }
    return difference;
}

struct TDifference {
    int Pixels { 0 };
    TRect Bounds;
};

TDifference Compare(TSurface const& expected, TSurface const& actual)
{
    TDifference difference;
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x) {
            if (expected.PixelAt(x, y) == actual.PixelAt(x, y))
                continue;
            TRect const pixel = Bounds(x, y, 1, 1);
            difference.Bounds = difference.Pixels == 0
                ? pixel
                : Rect(std::min(difference.Bounds.Left, x), std::min(difference.Bounds.Top, y),
                    std::max(difference.Bounds.Right, x + 1), std::max(difference.Bounds.Bottom, y + 1));
            ++difference.Pixels;
        }
    return difference;
}

bool UpdateMode()
{
    char const* update = std::getenv("VORK_UPDATE_GOLDEN");
    return update && std::string(update) == "1";
}

class GoldenFrames : public testing::TestWithParam<TGoldenMoment> { };

TEST_P(GoldenFrames, MatchTheKeptFramePixelForPixel)
{
    TGoldenMoment const& moment = GetParam();
    std::filesystem::path const kept = GoldenDir / (moment.Name + ".png");
    TSurface const actual = Record(moment);
    ASSERT_FALSE(actual.IsEmpty());
    if (UpdateMode()) {
        ASSERT_TRUE(WritePngFile(kept, actual)) << "cannot write " << kept;
        return;
    }

    std::optional<TSurface> const expected = ReadPngFile(kept);
    ASSERT_TRUE(expected) << kept << " is missing or not a PNG: tools/update-golden writes it";
    std::filesystem::create_directories(FailuresDir);
    std::filesystem::path const actualPath = FailuresDir / (moment.Name + ".actual.png");
    std::filesystem::path const differencePath = FailuresDir / (moment.Name + ".diff.png");
    std::filesystem::remove(actualPath);
    std::filesystem::remove(differencePath);

    if (expected->Width() != actual.Width() || expected->Height() != actual.Height()) {
        WritePngFile(actualPath, actual);
        FAIL() << kept << " is " << expected->Width() << " x " << expected->Height() << ", the frame " << actual.Width()
               << " x " << actual.Height() << "; the frame is in " << actualPath;
    }
    TDifference const difference = Compare(*expected, actual);
    if (difference.Pixels == 0)
        return;
    WritePngFile(actualPath, actual);
    WritePngFile(differencePath, DifferencePicture(*expected, actual));
    TRect const& area = difference.Bounds;
    FAIL() << difference.Pixels << " pixels differ from " << kept << ", within (" << area.Left << ", " << area.Top
           << ") - (" << area.Right << ", " << area.Bottom << "). The frame: " << actualPath
           << "; the difference in red: " << differencePath << ". If the change is meant, run tools/update-golden.";
}

INSTANTIATE_TEST_SUITE_P(Intro, GoldenFrames, testing::ValuesIn(Moments), NameOfCase);

} // namespace
