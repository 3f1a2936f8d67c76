/*
 * Keeps two maps in step, name to class and factory, and class to name, so a layout can be read by
 * name and a component written back under its own. Register checks both maps before it changes
 * either; the lookups only read them.
 */
#include "platform/layout/ClassRegistry.h"

#include "platform/core/Exception.h"

namespace vork {

TClassRegistry& TClassRegistry::Instance()
{
    static TClassRegistry registry;
    return registry;
}

void TClassRegistry::Register(std::string name, std::type_index type, TFactory factory)
{
    auto byName = FByName.find(name);
    auto byType = FByType.find(type);
    // This test comes first so that a repeated pair keeps its first factory; past it, a hit in
    // either map is a conflict.
    if (byName != FByName.end() && byName->second.Type == type)
        return;
    if (byName != FByName.end())
        throw Exception("class name '" + name + "' is already registered for another class");
    if (byType != FByType.end())
        throw Exception("class '" + name + "' is already registered as '" + byType->second + "'");
    if (!factory)
        throw Exception("class '" + name + "' registered without a factory");
    // Copies the name before the next line moves it away.
    FByType.emplace(type, name);
    FByName.emplace(std::move(name), TEntry { type, std::move(factory) });
}

std::vector<std::string> TClassRegistry::Names() const
{
    std::vector<std::string> names;
    for (auto const& [name, entry] : FByName)
        names.push_back(name);
    return names;
}

TClassRegistry::TFactory const* TClassRegistry::FindFactory(std::string_view name) const
{
    auto found = FByName.find(name);
    // The pointer refers to the map's own entry, which later registrations do not move.
    return found == FByName.end() ? nullptr : &found->second.Factory;
}

std::string const* TClassRegistry::FindName(std::type_index type) const
{
    auto found = FByType.find(type);
    return found == FByType.end() ? nullptr : &found->second;
}

std::string const& TClassRegistry::NameOf(TComponent const& component) const
{
    // typeid looks at the object's actual class, so an unregistered subclass of a registered class
    // is not found and throws.
    if (auto const* name = FindName(typeid(component)))
        return *name;
    throw Exception(std::string("the class of component '") + component.Name() + "' is not registered");
}

} // namespace vork
