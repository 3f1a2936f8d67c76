#pragma once

#include "platform/core/Export.h"
#include "platform/core/Persistent.h"
#include "platform/core/Set.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace VORK_API vork {

enum class TComponentStateFlag {
    csLoading,   // being created from a stored layout, until its after-load step
    csReading,   // its properties are being read from a stored layout
    csDesigning, // placed in a designer, not running
    csDestroying,
};
using TComponentState = TSet<TComponentStateFlag>;
using enum TComponentStateFlag;

// A component has an owner and a name, and destroys the components it owns when it is destroyed
// (the last one inserted first). A component destroyed by someone else leaves its owner's list.
// This list is the one way a component owns another (a control's timer, a form's controls): the
// owner keeps a plain pointer, and a class whose owned components must go before its own members
// calls DestroyComponents first thing in its destructor.
class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    [[nodiscard]] TComponent* Owner() const { return FOwner; }
    [[nodiscard]] std::string const& Name() const { return FName; }
    void SetName(std::string name);

    [[nodiscard]] std::vector<TComponent*> const& Components() const { return FComponents; }
    [[nodiscard]] int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    // The owned component of that name (the first one given it, when several share it), or nullptr;
    // one hash lookup, so reading a layout of many named siblings stays linear.
    [[nodiscard]] TComponent* FindComponent(std::string const& name) const;

    [[nodiscard]] TComponentState ComponentState() const { return FComponentState; }
    [[nodiscard]] bool IsLoading() const
    {
        return FComponentState.Contains(csLoading) || FComponentState.Contains(csReading);
    }
    // Used by the layout reader (loading, reading) and by designers and tests (designing).
    void SetComponentStateFlag(TComponentStateFlag flag, bool on);

    // The after-load step: runs once the stored layout of the whole window has been read.
    // The base clears the loading state; overrides call it first.
    virtual void Loaded();

    // The parent/child structure that a stored layout nests (for controls: the parent window, which
    // may differ from the owner). The layout reader calls SetParentComponent after creating a child;
    // the writer walks GetChildren from the root, in creation order.
    virtual void SetParentComponent(TComponent*) { }
    [[nodiscard]] virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual void GetChildren(std::function<void(TComponent*)> const& visit) const;

protected:
    // Destroys every owned component now, the last inserted first. The destructor does it too; a
    // class whose owned components call back into it while dying (a window's children) calls it
    // earlier, from its own destructor, while it is still whole.
    void DestroyComponents();

private:
    void InsertComponent(TComponent*);
    void RemoveComponent(TComponent*);
    void NameTaken(TComponent* component);
    void NameReleased(TComponent* component);

    TComponent* FOwner { nullptr };
    std::string FName;
    std::vector<TComponent*> FComponents;
    std::unordered_map<std::string, TComponent*> FComponentsByName;
    int FShadowedNames { 0 };
    TComponentState FComponentState;
};

} // namespace vork
