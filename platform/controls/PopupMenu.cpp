/*
 * Holds a menu's items under one hidden item and hands the opening of the menu to an installed
 * function. Controls that use the menu register in FUsers, which lets the destructor clear their
 * references.
 */
#include "platform/controls/PopupMenu.h"

#include "platform/controls/Control.h"
#include "platform/core/PropertyList.h"

#include <algorithm>

namespace vork {

namespace {
// One runner serves all menus; while it is null, Popup still fires OnPopup but opens nothing.
TPopupMenu::TPopupRunner Runner = nullptr;
}

void TPopupMenu::SetRunner(TPopupRunner runner) { Runner = runner; }

TPopupMenu::TPopupMenu(TComponent* owner)
    : TComponent(owner)
    , FItems(new TMenuItem(this))
{
    // Marks the hidden item, so that GetParentComponent of a top-level item answers with this
    // menu.
    FItems->FMenu = this;
}

TPopupMenu::~TPopupMenu()
{
    // Walks a copy, since a RemoveUser call during the loop would erase from FUsers itself.
    for (TControl* control : std::vector<TControl*>(FUsers))
        control->SetPopupMenu(nullptr);
    // The items the owner holds outlive this menu: they lose their parent with the list's item.
    DestroyComponents();
}

void TPopupMenu::Popup(int x, int y)
{
    // Fires first, so a handler can still change the items before they are shown.
    if (OnPopup)
        OnPopup(this);
    if (Runner)
        Runner(*this, { x, y });
}

void TPopupMenu::GetChildren(std::function<void(TComponent*)> const& visit) const { FItems->GetChildren(visit); }

void TPopupMenu::DefineProperties(TPropertyList& list) const
{
    list.Value<TPopupMenu>("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup, TDefault { true });
    list.Event<TPopupMenu>("OnPopup", &TPopupMenu::OnPopup);
}

void TPopupMenu::AddUser(TBadge<TControl>, TControl* control) { FUsers.push_back(control); }

void TPopupMenu::RemoveUser(TBadge<TControl>, TControl* control) { std::erase(FUsers, control); }

} // namespace vork
