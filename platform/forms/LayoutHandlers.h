#pragma once

#include "platform/core/Export.h"
#include "platform/core/NotifyEvent.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace VORK_API vork {

// The event handlers a program offers to the stored layouts it reads at run time, by method name:
// "OnClick = BtnExitClick" in a layout binds the handler registered as "BtnExitClick".
//
//   TLayoutHandlers handlers {
//       { "BtnExitClick", [&](TObject*) { form->Close(); } },
//   };
class TLayoutHandlers {
public:
    using Handler = TNotifyEvent::Handler;
    // Makes the handler for a name that is not in the table.
    using Fallback = std::function<Handler(std::string const& methodName)>;

    TLayoutHandlers() = default;
    TLayoutHandlers(std::initializer_list<std::pair<std::string const, Handler>> handlers);

    // Adds or replaces the handler of `methodName`.
    void Add(std::string methodName, Handler handler);

    // Without a fallback a layout naming an unknown method is an error; with one (a previewer binds
    // every name to a handler that only reports it), that method gets the fallback's handler.
    void SetFallback(Fallback fallback) { FFallback = std::move(fallback); }

    // The event bound to `methodName` (carrying the name, so a layout writer stores it again), or an
    // unassigned one when the name is unknown and there is no fallback.
    [[nodiscard]] TNotifyEvent Find(std::string const& methodName) const;

private:
    std::map<std::string, Handler, std::less<>> FHandlers;
    Fallback FFallback;
};

} // namespace vork
