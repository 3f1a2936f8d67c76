#pragma once

#include "platform/core/Event.h"
#include "platform/core/Exception.h"
#include "platform/core/Export.h"
#include "platform/core/LayoutMethod.h"
#include "platform/core/LayoutValue.h"
#include "platform/core/Set.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace VORK_API vork {

class TPersistent;

// What a restore may need beyond the value itself: the handlers of the root (the form) by method
// name; nothing for a name the program does not offer.
struct TLayoutContext {
    std::function<std::optional<TLayoutMethod>(std::string const& methodName)> FindMethod {};
    // Set by the layout reader while it applies a value: keeps `resolve` to run once every object
    // of the layout exists (before the after-load steps), and reports what it raises at that
    // value's place. A property naming another component of the layout resolves through it.
    std::function<void(std::function<void()> resolve)> AfterObjects {};
};

// The values a stored integer property accepts, both ends included. Every integer property declares
// one where it is published, from what the value means (a coordinate, a count, a byte); reading a
// layout refuses any other value ("Left: 2147483647 is out of range (-32768 to 32767)"), so no stored
// value reaches arithmetic that it would overflow.
struct TRange {
    std::int64_t Min;
    std::int64_t Max;

    // Every value of the property's type (a Word, a Byte, a user's Tag).
    template<std::integral V>
    [[nodiscard]] static constexpr TRange Of()
    {
        return { static_cast<std::int64_t>(std::numeric_limits<V>::min()),
            static_cast<std::int64_t>(std::numeric_limits<V>::max()) };
    }
    [[nodiscard]] constexpr bool Contains(std::int64_t value) const { return value >= Min && value <= Max; }
    // Throws Exception "<value> is out of range (<Min> to <Max>)" unless the value is inside.
    void Check(std::int64_t value) const;
};

template<typename V>
concept StoredInteger = std::integral<V> && !std::same_as<V, bool>;

// How one published property is stored in and restored from a layout.
// A value property has Store and Restore; an object-valued property (Font, Lines, Bitmap) has Object
// and StoredObject instead, and its own properties are stored and restored in place as "Name.Sub".
struct TPublishedProperty {
    std::string Name;
    // The value to store, or nothing when the property's stored rule (or its default) leaves it out.
    std::function<std::optional<TLayoutValue>(TPersistent const&)> Store;
    // Applies a stored value through the property's write; throws Exception on a value of the wrong kind.
    std::function<void(TPersistent&, TLayoutValue const&, TLayoutContext const&)> Restore;
    std::function<TPersistent*(TPersistent&)> Object;
    std::function<bool(TPersistent const&)> StoredObject;
    // An integer property's values (Restore refuses others); nothing for other kinds.
    std::optional<TRange> Range;

    [[nodiscard]] bool IsObject() const { return static_cast<bool>(Object); }
};

// Stored rules. A property without one is always stored ("nodefault").
template<typename V>
struct TDefault {
    V Value;
};
template<typename V>
TDefault(V) -> TDefault<V>;
struct TNeverStored { };
template<typename T>
struct TStoredWhen {
    std::function<bool(T const&)> Rule;
};
struct TAlwaysStored { };

// Enumerations name their values through an overload found by argument-dependent lookup:
//   std::span<char const* const> EnumNames(TScrollDirection);
template<typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e)
{
    {
        EnumNames(e)
        } -> std::convertible_to<std::span<char const* const>>;
};

// Converts between a property's C++ type and its stored form.
template<typename V>
struct TLayoutCodec;

template<>
struct TLayoutCodec<bool> {
    static TLayoutValue Encode(bool value) { return TLayoutIdentifier { value ? "True" : "False" }; }
    static bool Decode(TLayoutValue const& value)
    {
        if (auto const* identifier = std::get_if<TLayoutIdentifier>(&value)) {
            if (identifier->Name == "True")
                return true;
            if (identifier->Name == "False")
                return false;
        }
        throw Exception("True or False expected");
    }
};

template<std::integral V>
requires(!std::same_as<V, bool>) struct TLayoutCodec<V> {
    static TLayoutValue Encode(V value) { return TLayoutInteger { static_cast<std::int64_t>(value) }; }
    static V Decode(TLayoutValue const& value)
    {
        auto const* integer = std::get_if<TLayoutInteger>(&value);
        if (!integer)
            throw Exception("integer expected");
        if (!std::in_range<V>(integer->Value))
            throw Exception("integer out of range");
        return static_cast<V>(integer->Value);
    }
};

template<>
struct TLayoutCodec<std::string> {
    static TLayoutValue Encode(std::string const& value) { return value; }
    static std::string Decode(TLayoutValue const& value)
    {
        if (auto const* text = std::get_if<std::string>(&value))
            return *text;
        throw Exception("string expected");
    }
};

template<>
struct TLayoutCodec<std::vector<std::uint8_t>> {
    static TLayoutValue Encode(std::vector<std::uint8_t> const& value) { return TLayoutBinary { value }; }
    static std::vector<std::uint8_t> Decode(TLayoutValue const& value)
    {
        if (auto const* binary = std::get_if<TLayoutBinary>(&value))
            return binary->Bytes;
        throw Exception("binary data expected");
    }
};

template<NamedEnum E>
struct TLayoutCodec<E> {
    static TLayoutValue Encode(E value)
    {
        auto names = EnumNames(E {});
        auto ordinal = static_cast<std::size_t>(value);
        if (ordinal >= names.size())
            throw Exception("enumeration value out of range");
        return TLayoutIdentifier { names[ordinal] };
    }
    static E Decode(TLayoutValue const& value)
    {
        auto const* identifier = std::get_if<TLayoutIdentifier>(&value);
        if (!identifier)
            throw Exception("identifier expected");
        auto names = EnumNames(E {});
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (identifier->Name == names[i])
                return static_cast<E>(i);
        }
        throw Exception("unknown value '" + identifier->Name + "'");
    }
};

template<NamedEnum E>
struct TLayoutCodec<TSet<E>> {
    static TLayoutValue Encode(TSet<E> value)
    {
        TLayoutSet set;
        auto names = EnumNames(E {});
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (value.Contains(static_cast<E>(i)))
                set.Names.emplace_back(names[i]);
        }
        return set;
    }
    static TSet<E> Decode(TLayoutValue const& value)
    {
        auto const* set = std::get_if<TLayoutSet>(&value);
        if (!set)
            throw Exception("set expected");
        TSet<E> result;
        for (auto const& name : set->Names)
            result.Include(TLayoutCodec<E>::Decode(TLayoutIdentifier { name }));
        return result;
    }
};

// The published properties of one class, in declaration order (base class first).
class TPropertyList {
public:
    // Adds a property; one of the same name already listed (a redeclaration) is replaced in its place.
    void Add(TPublishedProperty property);

    [[nodiscard]] TPublishedProperty const* Find(std::string_view name) const;
    [[nodiscard]] std::vector<TPublishedProperty> const& Items() const { return FItems; }

    // A value property read through `get` and written through `set`, with an optional stored rule:
    //   list.Value<TLabel>("Caption", &TLabel::Caption, &TLabel::SetCaption);
    // An integer property names the range a layout may give it (the overload below).
    template<typename T, typename Getter, typename Setter, typename Rule = TAlwaysStored>
    requires(!std::same_as<Rule, TRange>) void Value(std::string name, Getter get, Setter set, Rule rule = {})
    {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, T const&>>;
        static_assert(!StoredInteger<V>, "an integer property declares the values a layout may give it (TRange)");
        AddValue<T, TLayoutCodec<V>>(std::move(name), get, set, rule, std::nullopt);
    }

    // An integer property and the values a layout may give it:
    //   list.Value<TBanner>("ScrollPixels", &TBanner::ScrollPixels, &TBanner::SetScrollPixels,
    //       TRange::Of<Word>(), TDefault { Word(4) });
    template<typename T, typename Getter, typename Setter, typename Rule = TAlwaysStored>
    void Value(std::string name, Getter get, Setter set, TRange range, Rule rule = {})
    {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, T const&>>;
        static_assert(StoredInteger<V>, "only an integer property has a range");
        AddValue<T, TLayoutCodec<V>>(std::move(name), get, set, rule, range);
    }

    // The same with the stored form chosen by `Codec` (static Encode(V) and Decode(TLayoutValue)), for
    // a kind of value whose C++ type says too little, such as a colour held in an integer type; the
    // codec decides which values it takes.
    template<typename T, typename Codec, typename Getter, typename Setter, typename Rule = TAlwaysStored>
    void ValueAs(std::string name, Getter get, Setter set, Rule rule = {})
    {
        AddValue<T, Codec>(std::move(name), get, set, rule, std::nullopt);
    }

    // An event slot held in a public member, of any event type: stored by the name of its method,
    // restored through the context. A method the program offers for another event type is refused
    // ("'Form1Click' is a TNotifyEvent handler; OnMouseDown takes a TMouseEvent").
    template<typename T, EventType E>
    void Event(std::string const& name, E T::*slot)
    {
        TPublishedProperty property;
        property.Name = name;
        property.Store = [slot](TPersistent const& object) -> std::optional<TLayoutValue> {
            auto const& event = static_cast<T const&>(object).*slot;
            if (!event.Assigned() || event.MethodName().empty())
                return std::nullopt;
            return TLayoutIdentifier { event.MethodName() };
        };
        property.Restore = [slot, name](TPersistent& object, TLayoutValue const& value, TLayoutContext const& context) {
            auto const* identifier = std::get_if<TLayoutIdentifier>(&value);
            if (!identifier)
                throw Exception("method name expected");
            std::optional<TLayoutMethod> method = context.FindMethod ? context.FindMethod(identifier->Name)
                                                                     : std::nullopt;
            if (!method)
                throw Exception("unknown method '" + identifier->Name + "'");
            std::optional<E> event = method->template As<E>();
            if (!event) {
                throw Exception("'" + identifier->Name + "' is a " + std::string(method->TypeName()) + " handler; "
                    + name + " takes a " + std::string(E::TypeName()));
            }
            static_cast<T&>(object).*slot = std::move(*event);
        };
        Add(std::move(property));
    }

    // An object-valued property, filled in place when restored; `stored` decides whether it is written.
    template<typename T, typename Access>
    void Object(std::string name, Access access, std::function<bool(T const&)> stored = {})
    {
        TPublishedProperty property;
        property.Name = std::move(name);
        property.Object = [access](TPersistent& object) -> TPersistent* {
            return &std::invoke(access, static_cast<T&>(object));
        };
        property.StoredObject = [stored](TPersistent const& object) {
            return !stored || stored(static_cast<T const&>(object));
        };
        Add(std::move(property));
    }

private:
    template<typename T, typename Codec, typename Getter, typename Setter, typename Rule>
    void AddValue(std::string name, Getter get, Setter set, Rule rule, std::optional<TRange> range)
    {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, T const&>>;
        TPublishedProperty property;
        property.Name = std::move(name);
        property.Store = [get, rule](TPersistent const& object) -> std::optional<TLayoutValue> {
            auto const& self = static_cast<T const&>(object);
            V value = std::invoke(get, self);
            if (!IsStored<T, V>(self, value, rule))
                return std::nullopt;
            return Codec::Encode(value);
        };
        property.Range = range;
        property.Restore = [set, range](TPersistent& object, TLayoutValue const& value, TLayoutContext const&) {
            V decoded = Codec::Decode(value);
            if constexpr (StoredInteger<V>) {
                if (range)
                    range->Check(static_cast<std::int64_t>(decoded));
            } else {
                (void)range;
            }
            std::invoke(set, static_cast<T&>(object), decoded);
        };
        Add(std::move(property));
    }

    template<typename T, typename V, typename Rule>
    static bool IsStored(T const& self, V const& value, Rule const& rule)
    {
        if constexpr (std::is_same_v<Rule, TAlwaysStored>)
            return true;
        else if constexpr (std::is_same_v<Rule, TNeverStored>)
            return false;
        else if constexpr (requires { rule.Rule(self); })
            return rule.Rule(self);
        else
            return !(value == rule.Value);
    }

    std::vector<TPublishedProperty> FItems;
};

} // namespace vork
