/*
 * Keeps a table from method name to event handler and answers lookups from it, turning to the
 * fallback only for names the table lacks.
 */
#include "platform/forms/LayoutHandlers.h"

namespace vork {

TLayoutHandlers::TLayoutHandlers(std::initializer_list<std::pair<std::string const, Handler>> handlers)
{
    for (auto const& [name, handler] : handlers)
        Add(name, handler);
}

void TLayoutHandlers::Add(std::string methodName, Handler handler)
{
    Add(std::move(methodName), TNotifyEvent(std::move(handler)));
}

void TLayoutHandlers::AddMethod(std::string methodName, TLayoutMethod method)
{
    FMethods.insert_or_assign(std::move(methodName), std::move(method));
}

std::optional<TLayoutMethod> TLayoutHandlers::Find(std::string const& methodName) const
{
    if (auto found = FMethods.find(methodName); found != FMethods.end())
        return found->second;
    // The fallback's answer is not stored, so it is asked again at each lookup of the same unknown
    // name.
    if (FFallback)
        return TLayoutMethod::ForAnyEvent(methodName, FFallback(methodName));
    return std::nullopt;
}

} // namespace vork
