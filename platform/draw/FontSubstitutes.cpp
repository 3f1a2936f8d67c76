#include "platform/draw/FontSubstitutes.h"

#include <array>

namespace {

struct TSubstitute {
    std::string_view Requested;
    std::string_view Installed;
};

// Faces of the period that no Linux system ships, each with the installed face closest in spirit.
constexpr std::array<TSubstitute, 4> Substitutes { {
    { "MS Sans Serif", "Liberation Sans" },
    { "KlingonBlade", "Gamaliel" },                  // a sharp, pointed display face that stays legible
    { "Oswald Conspiracy", "Liberation Sans Narrow" }, // condensed
    { "Century Gothic", "URW Gothic" },              // geometric sans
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
