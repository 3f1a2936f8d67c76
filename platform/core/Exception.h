#pragma once

#include "platform/core/Export.h"

#include <stdexcept>
#include <string>

namespace VORK_API vork {

// The platform's general exception: a message text and nothing else.
class Exception : public std::runtime_error {
public:
    explicit Exception(std::string const& message)
        : std::runtime_error(message)
    {
    }
    [[nodiscard]] std::string Message() const { return what(); }
};

} // namespace vork
