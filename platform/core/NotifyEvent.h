#pragma once

#include "platform/core/Export.h"

#include <functional>
#include <string>
#include <utility>

namespace VORK_API vork {

class TObject;

// An event slot: holds nothing or one handler, called with the sender only when assigned.
// A handler bound by name (from a stored layout) keeps that name so a layout writer can store it again.
class TNotifyEvent {
public:
    using Handler = std::function<void(TObject* sender)>;

    TNotifyEvent() = default;
    TNotifyEvent(Handler handler, std::string methodName = {})
        : FHandler(std::move(handler))
        , FMethodName(std::move(methodName))
    {
    }
    template<typename T>
    static TNotifyEvent Bind(T* object, void (T::*method)(TObject*), std::string methodName = {})
    {
        return TNotifyEvent([object, method](TObject* sender) { (object->*method)(sender); }, std::move(methodName));
    }

    [[nodiscard]] bool Assigned() const { return static_cast<bool>(FHandler); }
    explicit operator bool() const { return Assigned(); }
    [[nodiscard]] std::string const& MethodName() const { return FMethodName; }

    // Calls the handler if one is assigned; does nothing otherwise.
    void operator()(TObject* sender) const
    {
        if (FHandler)
            FHandler(sender);
    }

private:
    Handler FHandler;
    std::string FMethodName;
};

} // namespace vork
