#include "platform/core/PropertyList.h"

#include <algorithm>
#include <string>

namespace vork {

void TRange::Check(std::int64_t value) const
{
    if (!Contains(value))
        throw Exception(
            std::to_string(value) + " is out of range (" + std::to_string(Min) + " to " + std::to_string(Max) + ")");
}

void TPropertyList::Add(TPublishedProperty property)
{
    // A derived class that republishes a base property keeps the base's place in the order, so the
    // stored order stays the declaration order of the first declaration.
    auto same = std::find_if(
        FItems.begin(), FItems.end(), [&](TPublishedProperty const& item) { return item.Name == property.Name; });
    if (same != FItems.end())
        *same = std::move(property);
    else
        FItems.push_back(std::move(property));
}

TPublishedProperty const* TPropertyList::Find(std::string_view name) const
{
    auto found = std::find_if(
        FItems.begin(), FItems.end(), [&](TPublishedProperty const& item) { return item.Name == name; });
    return found == FItems.end() ? nullptr : &*found;
}

} // namespace vork
