#pragma once

#include "platform/core/Export.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace VORK_API vork {

class TObject;

// The name of an event type as a compile-time value ("TMouseEvent"): it tells two event types of
// the same arguments apart and names them in a stored layout's errors.
template<std::size_t N>
struct TEventTypeName {
    // NOLINTNEXTLINE(google-explicit-constructor): written as a literal in the type's declaration
    constexpr TEventTypeName(char const (&text)[N]) { std::copy_n(text, N, Text); }
    [[nodiscard]] constexpr std::string_view View() const { return { Text, N - 1 }; }
    char Text[N] {};
};

// An event slot: holds nothing or one handler, called with the sender (the component that fires it)
// and the event's own arguments, only when assigned. A handler bound by name (from a stored layout)
// keeps that name, so a layout writer stores it again. Every event type of the platform is one of these:
//   using TNotifyEvent = TEvent<"TNotifyEvent">;
//   using TMouseEvent = TEvent<"TMouseEvent", TMouseButton, TShiftState, int, int>;
// An argument passed by reference (a key a handler may set to 0) is the handler's to change.
template<TEventTypeName Name, typename... Args>
class TEvent {
public:
    using Handler = std::function<void(TObject* sender, Args... args)>;

    TEvent() = default;
    // Any callable taking the sender and the arguments (a lambda, a std::function).
    template<typename F>
    requires(!std::same_as<std::remove_cvref_t<F>, TEvent> && std::constructible_from<Handler, F>)
        // A handler is assigned to a slot as it is; the constraint keeps copies and moves of TEvent
        // to their own constructors.
        // NOLINTNEXTLINE(google-explicit-constructor,bugprone-forwarding-reference-overload)
        TEvent(F&& handler, std::string methodName = {})
        : FHandler(std::forward<F>(handler))
        , FMethodName(std::move(methodName))
    {
    }
    template<typename T>
    static TEvent Bind(T* object, void (T::*method)(TObject*, Args...), std::string methodName = {})
    {
        return TEvent([object, method](TObject* sender, Args... args) { (object->*method)(sender, args...); },
            std::move(methodName));
    }

    // The type's name, as a stored layout's errors give it.
    [[nodiscard]] static constexpr std::string_view TypeName() { return Name.View(); }

    [[nodiscard]] bool Assigned() const { return static_cast<bool>(FHandler); }
    explicit operator bool() const { return Assigned(); }
    [[nodiscard]] std::string const& MethodName() const { return FMethodName; }
    // The same handler under another method name.
    [[nodiscard]] TEvent Named(std::string const& methodName) const
    {
        TEvent named = *this;
        named.FMethodName = methodName;
        return named;
    }

    // Calls the handler if one is assigned; does nothing otherwise.
    void operator()(TObject* sender, Args... args) const
    {
        if (FHandler)
            FHandler(sender, args...);
    }

private:
    Handler FHandler;
    std::string FMethodName;
};

// Any TEvent type.
template<typename E>
concept EventType = requires(E const& event)
{
    typename E::Handler;
    {
        E::TypeName()
        } -> std::same_as<std::string_view>;
    {
        event.MethodName()
        } -> std::convertible_to<std::string const&>;
};

} // namespace vork
