#pragma once

#include "platform/controls/MenuItem.h"
#include "platform/core/Badge.h"
#include "platform/draw/Rect.h"

#include <vector>

namespace vork {

class TControl;

// A menu that opens where the pointer is: a component the form owns, with its items
// (`object PopupMenu1: TPopupMenu` in a layout, its items nested inside). A control whose
// PopupMenu names it opens it when the right button is released over it (AutoPopup), or with
// Shift+F10 or the Menu key while it has the focus.
class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override; // controls that name it name none afterwards

    // The top-level items (the list's own item has no caption and is never shown).
    [[nodiscard]] TMenuItem& Items() { return *FItems; }
    [[nodiscard]] TMenuItem const& Items() const { return *FItems; }

    // Whether a right-button release opens it (default True); False leaves it to Popup.
    [[nodiscard]] bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool autoPopup) { FAutoPopup = autoPopup; }
    // The control it was last opened for.
    [[nodiscard]] TControl* PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TControl* control) { FPopupComponent = control; }

    // Fires OnPopup, then opens the menu with its top-left corner at (x, y) on the screen (kept on
    // the work area). Returns at once: the menu runs in the message loop, and an item chosen fires
    // its OnClick after every level has closed. Nothing opens while no window system shows menus.
    void Popup(int x, int y);
    TNotifyEvent OnPopup;

    void GetChildren(std::function<void(TComponent*)> const& visit) const override;
    // AutoPopup, OnPopup.
    void DefineProperties(TPropertyList&) const override;

    // Called by the controls that name this menu.
    void AddUser(TBadge<TControl>, TControl* control);
    void RemoveUser(TBadge<TControl>, TControl* control);

    // What opens a menu on the screen: the application installs it (platform/forms).
    using TPopupRunner = void (*)(TPopupMenu& menu, TPoint screenPoint);
    static void SetRunner(TPopupRunner runner);

private:
    TMenuItem* FItems;
    bool FAutoPopup { true };
    TControl* FPopupComponent { nullptr };
    std::vector<TControl*> FUsers;
};

} // namespace vork
