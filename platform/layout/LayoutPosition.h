#pragma once

#include "platform/core/Export.h"

#include <string>

namespace VORK_API vork {

// A place in a stored layout's text: line and column, both counted from 1. Columns count bytes,
// so a tab or a byte of a multi-byte character is one column.
struct TLayoutPosition {
    int Line { 1 };
    int Column { 1 };
    bool operator==(TLayoutPosition const&) const = default;
};

// "line 12, column 9: what" — the form of every message the layout reader raises.
[[nodiscard]] std::string LayoutErrorMessage(TLayoutPosition position, std::string const& what);

// Throws ELayoutError (an Exception whose message is LayoutErrorMessage(position, what)).
[[noreturn]] void ThrowLayoutError(TLayoutPosition position, std::string const& what);

} // namespace vork
