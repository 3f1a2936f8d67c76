#pragma once

#include "platform/core/Cursor.h"

namespace vork {

// The CSS cursor that shows `cursor` on the page: the browser's own shape where CSS names one
// ("pointer" for crHandPoint, "none" for crNone), else the nearest, else the arrow ("default").
[[nodiscard]] char const* CssCursorName(TCursor cursor);

} // namespace vork
