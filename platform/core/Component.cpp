#include "platform/core/Component.h"

#include <algorithm>
#include <iterator>

namespace vork {

TComponent::TComponent(TComponent* owner)
    : FOwner(owner)
{
    if (FOwner)
        FOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    FComponentState.Include(csDestroying);
    DestroyComponents();
    if (FOwner)
        FOwner->RemoveComponent(this);
}

void TComponent::DestroyComponents()
{
    // Each owned component removes itself from FComponents in its destructor, so the list shrinks
    // from the back: the last inserted goes first.
    while (!FComponents.empty())
        delete FComponents.back();
}

void TComponent::SetName(std::string name)
{
    if (name == FName)
        return;
    if (FOwner)
        FOwner->NameReleased(this);
    FName = std::move(name);
    if (FOwner)
        FOwner->NameTaken(this);
}

TComponent* TComponent::FindComponent(std::string const& name) const
{
    if (name.empty())
        return nullptr;
    auto found = FComponentsByName.find(name);
    return found == FComponentsByName.end() ? nullptr : found->second;
}

// The map keeps, for each name, the first owned component that was given it; one given a name that
// is taken already (nothing but a program's own SetName does that) waits behind it, counted, and is
// found once the first lets go. Only then is the list searched.
void TComponent::NameTaken(TComponent* component)
{
    if (component->FName.empty())
        return;
    if (!FComponentsByName.try_emplace(component->FName, component).second)
        ++FShadowedNames;
}

void TComponent::NameReleased(TComponent* component)
{
    if (component->FName.empty())
        return;
    auto found = FComponentsByName.find(component->FName);
    if (found == FComponentsByName.end())
        return;
    if (found->second != component) {
        --FShadowedNames;
        return;
    }
    FComponentsByName.erase(found);
    if (FShadowedNames == 0)
        return;
    for (TComponent* other : FComponents) {
        if (other != component && other->FName == component->FName) {
            FComponentsByName.emplace(other->FName, other);
            --FShadowedNames;
            return;
        }
    }
}

void TComponent::SetComponentStateFlag(TComponentStateFlag flag, bool on)
{
    if (on)
        FComponentState.Include(flag);
    else
        FComponentState.Exclude(flag);
}

void TComponent::Loaded()
{
    FComponentState.Exclude(csLoading);
    FComponentState.Exclude(csReading);
}

void TComponent::GetChildren(std::function<void(TComponent*)> const&) const { }

void TComponent::InsertComponent(TComponent* component)
{
    FComponents.push_back(component);
    NameTaken(component);
}

void TComponent::RemoveComponent(TComponent* component)
{
    NameReleased(component);
    // From the back: components go last first, so the one leaving is usually the last.
    auto found = std::find(FComponents.rbegin(), FComponents.rend(), component);
    if (found != FComponents.rend())
        FComponents.erase(std::next(found).base());
    component->FOwner = nullptr;
}

} // namespace vork
