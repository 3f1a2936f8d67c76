// The whole main window in the headless window system, one animation period at a time: 100 ms of
// the loop's clock, in which both banners tick once and the starfield twice, each turn's changes
// composed and presented. What the running intro costs without the X server.

#include "app/Form1.h"
#include "app/Intro.h"
#include "platform/core/Random.h"
#include "platform/testing/HeadlessApplication.h"

#include <benchmark/benchmark.h>

using namespace vork;

namespace {

void WindowPeriod(benchmark::State& state)
{
    THeadlessApplication headless;
    RegisterIntroClasses();
    TForm1* form = headless.Application().CreateForm<TForm1>();
    SetRandSeed(20250101);
    headless.Show(*form);
    // Long enough for the starfield to fill all its slots and both banners to be mid-pass.
    headless.AdvanceTime(3000);
    for (auto _ : state)
        headless.AdvanceTime(100);
    state.counters["periods_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(WindowPeriod)->Name("WindowPeriod100ms/ours");

BENCHMARK_MAIN();
