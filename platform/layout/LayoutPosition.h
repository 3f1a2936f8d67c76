#pragma once

#include "platform/core/Export.h"

namespace VORK_API vork {

// A place in a stored layout's text: line and column, both counted from 1. Columns count bytes,
// so a tab or a byte of a multi-byte character is one column.
struct TLayoutPosition {
    int Line { 1 };
    int Column { 1 };
    bool operator==(TLayoutPosition const&) const = default;
};

} // namespace vork
