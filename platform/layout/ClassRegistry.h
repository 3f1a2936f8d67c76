#pragma once

#include "platform/core/Component.h"
#include "platform/core/Export.h"

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace VORK_API vork {

// The classes a stored layout may name, by their stored class name ("TBanner"), with the factory
// that constructs one for an owner. There is one registry per process; each module registers its
// classes through a function it exports (RegisterBannerClasses(), ...), called before a layout is read.
class TClassRegistry {
public:
    using TFactory = std::function<std::unique_ptr<TComponent>(TComponent* owner)>;

    // The process-wide registry.
    static TClassRegistry& Instance();

    // Registers `type` under `name`. Registering the same pair again does nothing, so a module's
    // registration function may run more than once. Throws Exception when `name` is already taken by
    // another class or `type` is already registered under another name.
    void Register(std::string name, std::type_index type, TFactory factory);

    // Registers T, constructed as `new T(owner)`.
    template<std::derived_from<TComponent> T>
    requires std::constructible_from<T, TComponent*>
    void Register(std::string name)
    {
        Register(std::move(name), typeid(T),
            [](TComponent* owner) -> std::unique_ptr<TComponent> { return std::make_unique<T>(owner); });
    }

    // Every registered name, in alphabetical order.
    [[nodiscard]] std::vector<std::string> Names() const;
    // The factory registered under `name`, or null.
    [[nodiscard]] TFactory const* FindFactory(std::string_view name) const;
    // The name under which the exact class `type` is registered (a derived class has its own), or null.
    [[nodiscard]] std::string const* FindName(std::type_index type) const;
    // The registered name of `component`'s class; throws Exception when it is not registered.
    [[nodiscard]] std::string const& NameOf(TComponent const& component) const;

private:
    struct TEntry {
        std::type_index Type;
        TFactory Factory;
    };
    std::map<std::string, TEntry, std::less<>> FByName;
    std::unordered_map<std::type_index, std::string> FByType;
};

// Registers T with the process-wide registry: RegisterClass<TBanner>("TBanner").
template<std::derived_from<TComponent> T>
void RegisterClass(std::string name)
{
    TClassRegistry::Instance().Register<T>(std::move(name));
}

} // namespace vork
