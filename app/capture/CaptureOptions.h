#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vork {

// What vork-capture is asked to do, read from its command line.
//
//   vork-capture [--seconds N] [--at TIME] [--notice TIME] [--scale N] [--seed N] [--layout FILE] -o FILE
//
// TIME is a number of seconds (6, 1.5) or a number and its unit, `ms`, `s` or `min` (1500ms, 1.5s,
// 2min), the same for every option; N is a whole number. --seconds and --at exclude each other (a
// still has no span), and no option may be given twice.
struct TCaptureOptions {
    // The file to write: a GIF of the span, or with `At` a PNG of one moment.
    std::string Output;
    // The span of an animated GIF, in milliseconds from the program's start.
    std::uint64_t SpanMs { 6000 };
    // The moment of a still, in milliseconds from the program's start.
    std::optional<std::uint64_t> AtMs;
    // How long the banner unit's "QZ" notice box stays open before the main window is created;
    // nothing: no box.
    std::optional<std::uint64_t> NoticeMs;
    // Every pixel becomes a Scale x Scale block (nearest neighbour).
    int Scale { 1 };
    // The seed of the process-wide random generator, set once the window exists. Fixed by default so
    // the same command writes the same bytes.
    std::uint32_t Seed { 1997 };
    // A stored layout to record instead of the compiled-in main window; empty: the compiled-in one.
    std::string LayoutPath;
    // --help: print the usage and do nothing else.
    bool Help { false };
    // --version: print the program's name and version and do nothing else.
    bool Version { false };
};

inline constexpr int MaxCaptureScale = 8;
inline constexpr std::uint64_t MaxCaptureMs = 10ull * 60 * 1000;

// Reads the arguments after the program name. Throws Exception with one line naming the fault: an
// unknown option, a missing or malformed value, a negative or out-of-range time, a scale outside
// 1 to MaxCaptureScale, --seconds with --at, an option given twice, no output file, an output whose extension does not
// match (.png with --at, .gif without).
[[nodiscard]] TCaptureOptions ParseCaptureOptions(std::vector<std::string_view> const& arguments);

// The usage text printed by --help.
[[nodiscard]] std::string_view CaptureUsage();

} // namespace vork
