#include "platform/draw/FontSubstitutes.h"

#include <array>

namespace vork {

namespace {

struct TSubstitute {
    std::string_view Requested;
    std::string_view Installed;
    TFaceFit Fit {};
};

// Faces of the period that no Linux system ships, each with the installed face closest in spirit and
// the fit that gives the main window its designed geometry (tools/rank-fonts measures candidates
// and prints their fits).
constexpr std::array<TSubstitute, 4> Substitutes { {
    { "MS Sans Serif", "Liberation Sans" },
    // A bold display face with pointed, cut terminals. Its capitals are scaled to reach the top of
    // the designed cell (101 rows at -96, with the baseline at 90), so that "V" and "9" reach under
    // the title panel and "H" under the banner; narrowed to the designed widths.
    { "KlingonBlade", "Slender Stubby BRK", { .Size = 1.43, .Width = 0.73, .Ascent = 0.94, .Descent = 0.115 } },
    // A wide grotesque in the designed cell of 54 rows at -35, its ink below the 16 rows that the
    // bottom panel cuts off the credit.
    { "Oswald Conspiracy", "DejaVu Sans", { .Size = 1.0, .Width = 0.96, .Ascent = 1.286, .Descent = 0.257 } },
    { "Century Gothic", "URW Gothic" }, // geometric sans
} };

} // namespace

std::string_view SubstituteFamily(std::string_view family)
{
    for (auto const& substitute : Substitutes) {
        if (substitute.Requested == family)
            return substitute.Installed;
    }
    return family;
}

TFaceFit SubstituteFit(std::string_view family)
{
    for (auto const& substitute : Substitutes) {
        if (substitute.Requested == family)
            return substitute.Fit;
    }
    return {};
}

} // namespace vork
