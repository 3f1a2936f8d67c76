#include "platform/core/PublishedProperties.h"

#include "platform/core/Persistent.h"
#include "platform/core/PropertyList.h"

#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace vork {

TPropertyList const& PublishedPropertiesOf(TPersistent const& object)
{
    // Process-wide, like the class registry. Nodes of the map never move, so a list handed out stays
    // where it is while other classes are added; the lock lets a worker thread read a layout too.
    static std::mutex guard;
    static std::unordered_map<std::type_index, TPropertyList> listOfClass;
    std::scoped_lock lock(guard);
    auto [place, added] = listOfClass.try_emplace(std::type_index(typeid(object)));
    if (added) {
        try {
            object.DefineProperties(place->second);
        } catch (...) {
            listOfClass.erase(place); // a half-built list is never handed out
            throw;
        }
    }
    return place->second;
}

} // namespace vork
