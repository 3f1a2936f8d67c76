#pragma once

#include "platform/core/Event.h"
#include "platform/core/Export.h"
#include "platform/core/NotifyEvent.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace VORK_API vork {

// What a program offers for one method name that a stored layout gives an event ("OnMouseDown =
// Banner1MouseDown"): a handler of one event type, which binds only to events of that type, or a
// handler of the sender alone that binds to an event of any type (a previewer that only reports).
class TLayoutMethod {
public:
    // The handler `event` (of any TEvent type) under the name it carries.
    template<EventType E>
    [[nodiscard]] static TLayoutMethod Of(E event)
    {
        TLayoutMethod method;
        method.FTypeName = E::TypeName();
        method.FMethodName = event.MethodName();
        method.FEvent = std::move(event);
        return method;
    }
    // A handler that takes the sender of whatever event it is bound to and ignores the rest.
    [[nodiscard]] static TLayoutMethod ForAnyEvent(std::string methodName, TNotifyEvent::Handler handler)
    {
        TLayoutMethod method;
        method.FMethodName = std::move(methodName);
        method.FAnyEvent = std::move(handler);
        return method;
    }

    // The event type the handler was made for; empty for a handler of any event.
    [[nodiscard]] std::string_view TypeName() const { return FTypeName; }
    [[nodiscard]] std::string const& MethodName() const { return FMethodName; }

    // The handler as an event of type E, carrying the method name; nothing when it is of another type.
    template<EventType E>
    [[nodiscard]] std::optional<E> As() const
    {
        if (FAnyEvent) {
            return E([handler = FAnyEvent](TObject* sender, auto&&...) { handler(sender); }, FMethodName);
        }
        if (auto const* event = std::any_cast<E>(&FEvent))
            return *event;
        return std::nullopt;
    }

private:
    TLayoutMethod() = default;

    std::string_view FTypeName;
    std::string FMethodName;
    std::any FEvent;
    TNotifyEvent::Handler FAnyEvent;
};

} // namespace vork
