#include "platform/core/Component.h"

#include <algorithm>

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
    FName = std::move(name);
}

TComponent* TComponent::FindComponent(std::string const& name) const
{
    if (name.empty())
        return nullptr;
    auto found = std::find_if(FComponents.begin(), FComponents.end(), [&](TComponent* c) { return c->Name() == name; });
    return found == FComponents.end() ? nullptr : *found;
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
}

void TComponent::RemoveComponent(TComponent* component)
{
    auto found = std::find(FComponents.begin(), FComponents.end(), component);
    if (found != FComponents.end())
        FComponents.erase(found);
    component->FOwner = nullptr;
}
