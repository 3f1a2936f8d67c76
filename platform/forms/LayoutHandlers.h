#pragma once

#include "platform/core/Event.h"
#include "platform/core/Export.h"
#include "platform/core/LayoutMethod.h"
#include "platform/core/NotifyEvent.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace VORK_API vork {

// The event handlers a program offers to the stored layouts it reads at run time, by method name
// and event type: "OnClick = BtnExitClick" in a layout binds the handler registered as
// "BtnExitClick", which must be of the event's type (a TNotifyEvent for OnClick, a TMouseEvent for
// OnMouseDown); a handler of another type is refused with the layout's line and column.
//
//   TLayoutHandlers handlers {
//       { "BtnExitClick", [&](TObject*) { form->Close(); } },
//   };
//   handlers.Add("Banner1MouseDown", TMouseEvent([&](TObject*, TMouseButton, TShiftState, int x, int y) { ... }));
class TLayoutHandlers {
public:
    using Handler = TNotifyEvent::Handler;
    // Makes the handler for a name that is not in the table; it gets the sender of any event.
    using Fallback = std::function<Handler(std::string const& methodName)>;

    TLayoutHandlers() = default;
    // TNotifyEvent handlers.
    TLayoutHandlers(std::initializer_list<std::pair<std::string const, Handler>> handlers);

    // Adds or replaces the TNotifyEvent handler of `methodName`.
    void Add(std::string methodName, Handler handler);
    // Adds or replaces the handler of `methodName` with one of any event type.
    template<EventType E>
    void Add(std::string methodName, E event)
    {
        TLayoutMethod method = TLayoutMethod::Of(event.Named(methodName));
        AddMethod(std::move(methodName), std::move(method));
    }

    // Without a fallback a layout naming an unknown method is an error; with one (a previewer binds
    // every name to a handler that only reports it), that method gets the fallback's handler,
    // whatever the type of the event it is bound to.
    void SetFallback(Fallback fallback) { FFallback = std::move(fallback); }

    // The handler offered as `methodName` (carrying the name, so a layout writer stores it again), or
    // nothing when the name is unknown and there is no fallback.
    [[nodiscard]] std::optional<TLayoutMethod> Find(std::string const& methodName) const;

private:
    void AddMethod(std::string methodName, TLayoutMethod method);

    std::map<std::string, TLayoutMethod, std::less<>> FMethods;
    Fallback FFallback;
};

} // namespace vork
