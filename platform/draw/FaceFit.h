#pragma once

#include "platform/core/Export.h"

#include <compare>

namespace VORK_API vork {

// How a substitute face is fitted to the face it stands for, so that text keeps the designed
// geometry: its glyphs scaled, then narrowed or widened, and its cell (the line's ascent and descent)
// set to the designed face's. The identity fit changes nothing.
struct TFaceFit {
    double Size { 1.0 };  // the glyphs' scale against the size asked for
    double Width { 1.0 }; // the horizontal scale on top of Size
    // When not 0: the cell's ascent and descent, as fractions of the character height asked for
    // (the designed face's line metrics); otherwise the face's own, scaled by Size.
    double Ascent { 0.0 };
    double Descent { 0.0 };

    [[nodiscard]] bool operator==(TFaceFit const&) const = default;
    [[nodiscard]] auto operator<=>(TFaceFit const&) const = default;
};

} // namespace vork
