#pragma once

#include "platform/core/Exception.h"
#include "platform/core/Export.h"
#include "platform/layout/LayoutPosition.h"

#include <string>
#include <string_view>

namespace VORK_API vork {

// The error the layout reader raises: Exception with the message "line L, column C: what", which
// also keeps the place and the bare description apart, so a caller that knows the source's name can
// say "file:L:C: what" instead.
class ELayoutError : public Exception {
public:
    ELayoutError(TLayoutPosition position, std::string what);

    [[nodiscard]] TLayoutPosition Position() const { return FPosition; }
    // The description without the place ("unknown class 'TFoo'").
    [[nodiscard]] std::string const& What() const { return FWhat; }

private:
    TLayoutPosition FPosition;
    std::string FWhat;
};

// Every message about a place in a layout: "line 12, column 9: what", or, when the source is named,
// "Form1.layout:12:9: what" as compilers write it.
[[nodiscard]] std::string LayoutErrorMessage(
    TLayoutPosition position, std::string const& what, std::string_view sourceName = {});

// Throws ELayoutError (an Exception whose message is LayoutErrorMessage(position, what)).
[[noreturn]] void ThrowLayoutError(TLayoutPosition position, std::string const& what);

} // namespace vork
