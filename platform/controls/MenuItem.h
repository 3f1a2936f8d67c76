#pragma once

#include "platform/core/Component.h"
#include "platform/core/NotifyEvent.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vork {

// A key with its modifiers, the classic platform's numbers: the virtual key in the low byte, and
// scShift, scCtrl, scAlt added. Stored in a layout as that number ("ShortCut = 16467" is Ctrl+S).
using TShortCut = std::uint16_t;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
// "Ctrl+S", "Shift+F10", "Alt+Del"; empty for 0.
[[nodiscard]] std::string ShortCutToText(TShortCut shortCut);

// One command of a menu, or a sub-menu when it has items of its own. A caption of "-" makes a
// separator line; '&' marks the accelerator letter ("&Fast"). Items are components of their
// owner (the form); a parent item or menu lists them without owning them, and an item that goes
// leaves its parent's list.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    [[nodiscard]] std::string const& Caption() const { return FCaption; }
    void SetCaption(std::string caption) { FCaption = std::move(caption); }
    [[nodiscard]] bool IsLine() const { return FCaption == "-"; }

    // A check mark before the caption, or a round mark for a radio item. Checking a radio item
    // unchecks the other radio items of its GroupIndex under the same parent.
    [[nodiscard]] bool Checked() const { return FChecked; }
    void SetChecked(bool checked);
    [[nodiscard]] bool RadioItem() const { return FRadioItem; }
    void SetRadioItem(bool radioItem) { FRadioItem = radioItem; }
    [[nodiscard]] int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int groupIndex) { FGroupIndex = groupIndex; }

    // A disabled item is drawn grey and cannot be chosen; an invisible one is not shown at all.
    [[nodiscard]] bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled) { FEnabled = enabled; }
    [[nodiscard]] bool Visible() const { return FVisible; }
    void SetVisible(bool visible) { FVisible = visible; }
    // The default command, drawn bold.
    [[nodiscard]] bool Default() const { return FDefault; }
    void SetDefault(bool isDefault) { FDefault = isDefault; }
    // Shown right-aligned beside the caption.
    [[nodiscard]] TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut shortCut) { FShortCut = shortCut; }
    [[nodiscard]] int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

    // The sub-items, in order.
    [[nodiscard]] std::vector<TMenuItem*> const& Items() const { return FItems; }
    [[nodiscard]] int Count() const { return static_cast<int>(FItems.size()); }
    [[nodiscard]] TMenuItem* Parent() const { return FParent; }
    // Appends `item` (taking it from another parent first); Remove takes it out.
    void Add(TMenuItem* item);
    void Remove(TMenuItem* item);
    // The accelerator key of the caption ('A'..'Z', '0'..'9'), or 0.
    [[nodiscard]] int AcceleratorKey() const;
    // Whether it can be highlighted and chosen: visible, enabled and not a separator.
    [[nodiscard]] bool Selectable() const { return FVisible && FEnabled && !IsLine(); }

    TNotifyEvent OnClick;
    // Fires OnClick (the menu calls it once every level of the menu has closed).
    virtual void Click();

    // A TMenuItem or a TPopupMenu becomes the parent (a layout's nesting).
    void SetParentComponent(TComponent* parent) override;
    [[nodiscard]] TComponent* GetParentComponent() const override;
    void GetChildren(std::function<void(TComponent*)> const& visit) const override;

    // Tag, Caption, Checked, Default, Enabled, GroupIndex, RadioItem, ShortCut, Visible, OnClick.
    void DefineProperties(TPropertyList&) const override;

private:
    friend class TPopupMenu;
    std::string FCaption;
    bool FChecked { false };
    bool FRadioItem { false };
    int FGroupIndex { 0 };
    bool FEnabled { true };
    bool FVisible { true };
    bool FDefault { false };
    TShortCut FShortCut { 0 };
    int FTag { 0 };
    std::vector<TMenuItem*> FItems;
    TMenuItem* FParent { nullptr };
    TComponent* FMenu { nullptr }; // the popup menu whose top-level list this item heads, if any
};

} // namespace vork
