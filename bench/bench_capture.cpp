// vork-capture's costs: encoding recorded frames as GIF (frames per second encoded), and a whole
// 10 s recording as the program makes it (both passes, the encoding included), against real time.

#include "app/IntroClasses.h"
#include "app/capture/Capture.h"
#include "app/capture/FrameSurvey.h"
#include "app/capture/GifWriter.h"
#include "app/capture/PngWriter.h"
#include "app/capture/Recorder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

using namespace vork;

namespace {

struct TFileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using TFile = std::unique_ptr<std::FILE, TFileClose>;

// 6 s of the intro at the GIF's sampling step, as the encoder receives them.
struct TRecording {
    std::vector<std::uint64_t> Times;
    std::vector<TSurface> Pictures;
    TSize Screen;
};

TRecording const& SixSeconds()
{
    static TRecording const recording = [] {
        RegisterIntroClasses();
        TRecording r;
        for (std::uint64_t t = 0; t < 6000; t += GifSampleMs)
            r.Times.push_back(t);
        TFrameSurvey survey;
        TRecorder(ScriptFor({})).Record(r.Times, [&](std::uint64_t, TSurface const& picture) {
            survey.Add(picture);
            r.Pictures.push_back(picture);
        });
        r.Screen = survey.Screen();
        return r;
    }();
    return recording;
}

void GifEncode(benchmark::State& state)
{
    TRecording const& recording = SixSeconds();
    int frames = 0;
    for (auto _ : state) {
        TFile stream(std::tmpfile());
        TGifWriter gif(stream.get(), recording.Screen, static_cast<int>(state.range(0)), std::nullopt);
        for (std::size_t i = 0; i < recording.Pictures.size(); ++i)
            gif.AddPicture(recording.Times[i], recording.Pictures[i]);
        gif.Finish(6000);
        frames += gif.FrameCount();
    }
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}

void WholeRecording(benchmark::State& state)
{
    RegisterIntroClasses();
    std::uint64_t const spanMs = 10000;
    for (auto _ : state) {
        TFile stream(std::tmpfile());
        WriteAnimation(ScriptFor({}), spanMs, 1, stream.get());
    }
    // Seconds of animation recorded per second of wall time.
    state.counters["x_real_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * spanMs / 1000.0, benchmark::Counter::kIsRate);
}

void StillPng(benchmark::State& state)
{
    TSurface const& picture = SixSeconds().Pictures[300];
    for (auto _ : state) {
        TFile stream(std::tmpfile());
        WritePng(stream.get(), picture);
    }
}

} // namespace

// The frames of 6 s (120 after the unchanged samples are merged), at scale 1 and 2.
BENCHMARK(GifEncode)->Name("CaptureGifEncode6s/ours")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(GifEncode)->Name("CaptureGifEncode6sScale2/ours")->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeRecording)->Name("CaptureGif10s/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(StillPng)->Name("CapturePng/ours")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
