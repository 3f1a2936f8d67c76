// Each hostile layout (tests/hostile/) opened as a program opens it, beside its limits: the time to
// open it and run it for 500 ms of its clock, and the memory that took at its peak. Each opening runs
// in a child process of its own, so its peak is its own: the child's peak resident size less that
// of a child that opens nothing. `within_limits` is 1 when both stay inside the layout's limits.

#include "tests/hostile/HostileLayouts.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vork;

namespace {

struct TChildCost {
    double Seconds { 0 };
    double PeakMegabytes { 0 };
};

// Runs `work` in a child; its time as the child measured it, and its peak resident size.
template<typename Work>
TChildCost InChild(Work const& work)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        std::abort();
    pid_t const child = fork();
    if (child == 0) {
        close(pipe[0]);
        auto const start = std::chrono::steady_clock::now();
        work();
        double const seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        (void)!write(pipe[1], &seconds, sizeof seconds);
        _exit(0);
    }
    close(pipe[1]);
    TChildCost cost;
    (void)!read(pipe[0], &cost.Seconds, sizeof cost.Seconds);
    close(pipe[0]);
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    cost.PeakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return cost;
}

void Open(benchmark::State& state, THostileLayout const* layout)
{
    auto const folder = std::filesystem::temp_directory_path() / ("bench-hostile-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    double const baseline = InChild([] {}).PeakMegabytes;
    for (auto _ : state) {
        TChildCost const cost = InChild([&] { (void)OpenHostileLayout(*layout, folder); });
        state.SetIterationTime(cost.Seconds);
        double const peak = cost.PeakMegabytes - baseline;
        state.counters["peak_MB"] = peak;
        state.counters["limit_MB"] = layout->LimitMegabytes;
        state.counters["limit_s"] = layout->LimitSeconds;
        state.counters["within_limits"] = cost.Seconds <= layout->LimitSeconds && peak <= layout->LimitMegabytes;
    }
    std::filesystem::remove_all(folder);
}

} // namespace

int main(int argc, char** argv)
{
    for (THostileLayout const& layout : HostileLayouts()) {
        benchmark::RegisterBenchmark(("HostileLayout/" + layout.Name).c_str(), Open, &layout)
            ->Iterations(1)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
