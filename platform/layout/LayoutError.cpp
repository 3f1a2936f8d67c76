/*
 * Builds the text of layout errors and the exception that carries it, keeping the position and
 * bare description beside the full message for callers that want another format.
 */
#include "platform/layout/LayoutError.h"

#include <utility>

namespace vork {

ELayoutError::ELayoutError(TLayoutPosition position, std::string what)
    : Exception(LayoutErrorMessage(position, what))
    , FPosition(position)
    , FWhat(std::move(what))
{
}

std::string LayoutErrorMessage(TLayoutPosition position, std::string const& what, std::string_view sourceName)
{
    std::string const line = std::to_string(position.Line);
    std::string const column = std::to_string(position.Column);
    if (sourceName.empty())
        return "line " + line + ", column " + column + ": " + what;
    return std::string(sourceName) + ":" + line + ":" + column + ": " + what;
}

void ThrowLayoutError(TLayoutPosition position, std::string const& what) { throw ELayoutError(position, what); }

} // namespace vork
