#pragma once

#include "platform/core/Export.h"
#include "platform/draw/FaceFit.h"

#include <string_view>

namespace VORK_API vork {

// The installed face closest in spirit to each face of the period that the stored layouts name and
// that a system may not have, and how it is fitted to the designed geometry. Every text engine asks
// the same table; the fit is the FreeType engine's (tools/rank-fonts measures it on that engine).

// The substitute of `family`: `family` itself when the table has no entry for it.
[[nodiscard]] std::string_view SubstituteFamily(std::string_view family);
// How the substitute of `family` is fitted to it: the identity for a family without one. The fit
// applies only when the substitute itself is found.
[[nodiscard]] TFaceFit SubstituteFit(std::string_view family);

} // namespace vork
