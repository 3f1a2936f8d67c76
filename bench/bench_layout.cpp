// Reading a stored layout of many siblings: a form with N labels, named (each name looked up in its
// owner before it is taken) or unnamed. Both should grow in proportion to N.

#include "platform/forms/Form.h"
#include "platform/forms/StandardClasses.h"
#include "platform/layout/LayoutReader.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace vork;

namespace {

std::string ManyLabels(int count, bool named)
{
    std::string text = "object Form1: TForm\n";
    for (int i = 0; i < count; ++i) {
        text += named ? "  object Label" + std::to_string(i) + ": TLabel\n" : "  object TLabel\n";
        text += "    Left = " + std::to_string(i % 400) + "\n  end\n";
    }
    return text + "end\n";
}

void ReadSiblings(benchmark::State& state, bool named)
{
    RegisterStandardClasses();
    int const count = static_cast<int>(state.range(0));
    std::string const text = ManyLabels(count, named);
    for (auto _ : state) {
        auto root = ReadLayout(text, nullptr);
        benchmark::DoNotOptimize(root.get());
    }
    state.SetComplexityN(count);
    state.counters["components_per_s"] = benchmark::Counter(
        static_cast<double>(count) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void NamedSiblings(benchmark::State& state) { ReadSiblings(state, true); }
void UnnamedSiblings(benchmark::State& state) { ReadSiblings(state, false); }

} // namespace

BENCHMARK(NamedSiblings)
    ->Name("ReadLayout/named")
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(UnnamedSiblings)
    ->Name("ReadLayout/unnamed")
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

BENCHMARK_MAIN();
