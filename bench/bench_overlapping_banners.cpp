// Many animated banners lying over one another on one form, run for 500 ms of the loop's clock in
// the headless window system: every banner ticks every 20 ms and repaints, and each turn's
// repaints under other banners are painted once. The time should grow in proportion to the count.

#include "banner/Banner.h"
#include "banner/BannerClasses.h"
#include "platform/forms/Form.h"
#include "platform/testing/HeadlessApplication.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace vork;

namespace {

void OverlappingBanners(benchmark::State& state)
{
    int const count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        THeadlessApplication headless;
        auto form = std::make_unique<TForm>(nullptr);
        form->SetClientSize(300, 200);
        for (int i = 0; i < count; ++i) {
            auto* banner = new TBanner(form.get());
            banner->SetParent(form.get());
            // Staggered over the form: each lies over hundreds of the others.
            banner->SetBounds((i * 37) % 200, (i * 23) % 150, 100, 50);
            banner->SetScrollInterval(20);
            banner->SetScrollText("overlap");
        }
        headless.Show(*form);
        state.ResumeTiming();
        headless.AdvanceTime(500);
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}

} // namespace

BENCHMARK(OverlappingBanners)
    ->Name("OverlappingBanners500ms/ours")
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();
