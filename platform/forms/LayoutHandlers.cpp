#include "platform/forms/LayoutHandlers.h"

namespace vork {

TLayoutHandlers::TLayoutHandlers(std::initializer_list<std::pair<std::string const, Handler>> handlers)
    : FHandlers(handlers)
{
}

void TLayoutHandlers::Add(std::string methodName, Handler handler)
{
    FHandlers.insert_or_assign(std::move(methodName), std::move(handler));
}

TNotifyEvent TLayoutHandlers::Find(std::string const& methodName) const
{
    if (auto found = FHandlers.find(methodName); found != FHandlers.end())
        return TNotifyEvent(found->second, methodName);
    if (FFallback)
        return TNotifyEvent(FFallback(methodName), methodName);
    return {};
}

} // namespace vork
