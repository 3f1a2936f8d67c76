#pragma once

// Layout files made to hurt whoever opens them, each as it was found: files that are no layout
// files, sizes in range that ask for gigabytes, nesting and breadth beyond any window, pictures that
// lie about their size. Each is opened as a program opens a layout (LoadFormFromFile, every control
// class known), and what reads is shown and run for half a second of its clock, so the banners
// paint and tick. The test (hostile_layout_test.cpp) says what each must come to; the benchmark
// (bench/bench_hostile.cpp) measures its time and memory against its limits.

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace vork {

struct THostileLayout {
    std::string Name;
    // Writes the file into `folder` and returns its path (or returns a path that exists already).
    std::function<std::filesystem::path(std::filesystem::path const& folder)> Make;
    // How the one line of its refusal begins, "PATH" standing for the file's path; empty when the
    // layout reads and runs.
    std::string Refusal;
    // What opening and running it may cost at most.
    double LimitSeconds { 2.0 };
    double LimitMegabytes { 200.0 };
};

void PrintTo(THostileLayout const& layout, std::ostream* out);

// Every hostile layout, in a stable order.
[[nodiscard]] std::vector<THostileLayout> const& HostileLayouts();

// What opening one came to: the single line of its refusal (the error's message), or empty when it
// read and ran for 500 ms of the virtual clock.
struct THostileOutcome {
    std::string Message;
    bool Ran { false };
};

// Opens `layout` as a program does, in a headless application of its own; every class is registered
// first. Never throws for what the layout does.
[[nodiscard]] THostileOutcome OpenHostileLayout(THostileLayout const& layout, std::filesystem::path const& folder);

} // namespace vork
