/*
 * Turns the command line into a checked TCaptureOptions. ParseCaptureOptions walks the arguments
 * once, handing times to ParseTime and whole numbers to ParseWhole, and then tests what depends on
 * several options together. The first fault found ends the parse with an Exception, so a caller
 * gets either a complete set of options or one message.
 */
#include "app/capture/CaptureOptions.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <set>
#include <string>

namespace vork {

namespace {

// The defaults and limits are plain text here: a change to the initial values in TCaptureOptions
// or to MaxCaptureScale has to be made in this text too.
constexpr char Usage[]
    = "usage: vork-capture [options] -o FILE\n"
      "Records the intro on a virtual clock, without a display: an animated GIF of the span,\n"
      "or with --at a PNG of one moment.\n"
      "  -o, --output FILE  the file to write (.gif, or .png with --at)\n"
      "  --seconds TIME     the span of the GIF (default 6)\n"
      "  --at TIME          a PNG of the window at TIME instead of a GIF\n"
      "  --notice TIME      first the \"QZ\" notice box, open for TIME\n"
      "  --scale N          every pixel as an N x N block, 1 to 8 (default 1)\n"
      "  --seed N           the random generator's seed (default 1997)\n"
      "  --layout FILE      any stored layout of the registered classes instead of the intro's window\n"
      "  --help             this text\n"
      "  --version          the program's version\n"
      "TIME is seconds (6, 1.5) or a number and its unit: ms, s or min (1500ms, 1.5s, 2min).\n";

// RunCapture turns an Exception from the parser into its usage error, exit status 2.
[[noreturn]] void Fail(std::string const& message) { throw Exception(message); }

// A time, the same for every option: a number of seconds ("6", "1.5"), or a number and its unit,
// ms, s or min ("1500ms", "1.5s", "2min"). Zero or more, ten minutes at most.
constexpr char TimeSyntax[] = "a time is seconds, or a number and its unit ms, s or min (1500ms, 1.5s, 2min)";

struct TTimeUnit {
    std::string_view Name;
    double Ms;
};

// The empty name is what a bare number leaves as its unit, which makes "6" mean six seconds.
constexpr TTimeUnit Units[] = { { "", 1000 }, { "ms", 1 }, { "s", 1000 }, { "min", 60'000 } };

// For text that is malformed; a time that reads well but is negative or too long goes to Fail,
// without the syntax reminder.
[[noreturn]] void FailTime(std::string_view option, std::string const& what)
{
    Fail(std::string(option) + ": " + what + "; " + TimeSyntax);
}

// Splits the text into number and unit, then scales to whole milliseconds: "1.5s" gives "1.5" and
// "s", 1.5 * 1000 = 1500.
std::uint64_t ParseTime(std::string_view option, std::string_view text)
{
    // Signs count as part of the number, so "-1" gets the message about negative times and not one
    // about a unit. Without a unit the search finds nothing, and min turns npos into the text's
    // length.
    std::size_t const unitStart = std::min(text.find_first_not_of("0123456789.-+"), text.size());
    std::string_view const number = text.substr(0, unitStart);
    std::string_view const unitName = text.substr(unitStart);
    if (number.empty())
        FailTime(option, "not a time: '" + std::string(text) + "'");
    auto const unit = std::ranges::find(Units, unitName, &TTimeUnit::Name);
    if (unit == std::end(Units))
        FailTime(option, "unknown unit '" + std::string(unitName) + "' in '" + std::string(text) + "'");
    double value = 0;
    // The fixed format takes no exponent, and from_chars takes no leading plus. It may stop early,
    // as at the second point of "1.2.3", hence the test that it reached the end.
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        FailTime(option, "not a time: '" + std::string(text) + "'");
    if (value < 0)
        Fail(std::string(option) + ": negative time " + std::string(text));
    // The limit is tested on the double, before the cast, because converting a value too large for
    // the integer type is undefined. Exactly ten minutes, 600000, still passes.
    double const ms = std::round(value * unit->Ms);
    if (ms > static_cast<double>(MaxCaptureMs))
        Fail(std::string(option) + ": " + std::string(text) + " is longer than 10 minutes");
    return static_cast<std::uint64_t>(ms);
}

// Reads into a long long whatever T is, so that "-1" for an unsigned option is reported as out of
// range and does not wrap to a large number.
template<typename T>
T ParseWhole(std::string_view option, std::string_view text, T low, T high)
{
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        Fail(std::string(option) + ": not a whole number: '" + std::string(text) + "'");
    if (value < static_cast<long long>(low) || value > static_cast<long long>(high))
        Fail(std::string(option) + ": " + std::string(text) + " is outside " + std::to_string(low) + " to "
            + std::to_string(high));
    return static_cast<T>(value);
}

// The extension with its dot, in lower case: "a/B.GIF" gives ".gif". A dot before the last slash
// belongs to a folder, so "out.d/clip" gives nothing.
std::string LowerExtension(std::string const& path)
{
    auto slash = path.find_last_of('/');
    auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string extension = path.substr(dot);
    // The parameter is an unsigned char because tolower is undefined for negative values other
    // than EOF, which a plain char may hold for non-ASCII bytes.
    std::ranges::transform(
        extension, extension.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

void CheckOutput(TCaptureOptions const& options)
{
    if (options.Output.empty())
        Fail("no output file: give -o FILE");
    // Tests whether a time was given, not its value: --at 0 is a still too.
    std::string const wanted = options.AtMs ? ".png" : ".gif";
    if (LowerExtension(options.Output) != wanted)
        Fail(options.Output + ": "
            + (options.AtMs ? "a still (--at) is written as a .png"
                            : "an animation is written as a .gif; for a still give --at TIME and a .png"));
}

} // namespace

TCaptureOptions ParseCaptureOptions(std::vector<std::string_view> const& arguments)
{
    TCaptureOptions options;
    std::set<std::string> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view const option = arguments[i];
        // Takes the next argument as the value, whatever it looks like, and moves i past it; that
        // is how "--at -1" reaches ParseTime. Both spellings of the output option share one entry
        // in the set, so "-o a.gif --output b.gif" is refused.
        auto value = [&]() -> std::string_view {
            if (i + 1 >= arguments.size())
                Fail(std::string(option) + ": needs a value");
            // Given twice, an option would silently lose its first value.
            if (!given.insert(std::string(option == "-o" ? "--output" : option)).second)
                Fail(std::string(option) + ": given twice");
            return arguments[++i];
        };
        if (option == "-o" || option == "--output")
            options.Output = std::string(value());
        else if (option == "--seconds") {
            options.SpanMs = ParseTime(option, value());
            // A GIF delay counts hundredths of a second: a shorter span would be a frame of no time.
            if (options.SpanMs < 10)
                Fail("--seconds: the span must be at least 0.01 s");
        } else if (option == "--at")
            options.AtMs = ParseTime(option, value());
        else if (option == "--notice")
            options.NoticeMs = ParseTime(option, value());
        else if (option == "--scale")
            options.Scale = ParseWhole<int>(option, value(), 1, MaxCaptureScale);
        else if (option == "--seed")
            options.Seed = ParseWhole<std::uint32_t>(option, value(), 0, std::numeric_limits<std::uint32_t>::max());
        else if (option == "--layout")
            options.LayoutPath = std::string(value());
        else if (option == "--help" || option == "-h")
            options.Help = true;
        else if (option == "--version")
            options.Version = true;
        else
            Fail("unknown option '" + std::string(option) + "' (--help shows the usage)");
    }
    // Help and version need no output file, so they return before the checks below. The whole line
    // has been read by now, and an unknown option beside --help still throws.
    if (options.Help || options.Version)
        return options;
    // Asks the set, since SpanMs holds its default when --seconds is absent and cannot tell the
    // two cases apart.
    if (options.AtMs && given.contains("--seconds"))
        Fail("--seconds and --at do not go together: --seconds is the span of a GIF, --at the moment of a still");
    CheckOutput(options);
    return options;
}

std::string_view CaptureUsage() { return Usage; }

} // namespace vork
