/*
 * Builds the tree behind a popup menu and turns shortcut numbers into the text shown beside a
 * caption. Parent and child point at each other without ownership, so Add, Remove and the
 * destructor change both sides together. SetParentComponent and GetParentComponent give a layout
 * the same tree with the menu's hidden top item left out.
 */
#include "platform/controls/MenuItem.h"

#include "platform/controls/AccelText.h"
#include "platform/controls/PopupMenu.h"
#include "platform/core/Input.h"
#include "platform/core/PropertyList.h"

#include <algorithm>

namespace vork {

namespace {

std::string KeyName(int key)
{
    // Virtual key codes of letters and digits equal their character codes, so the code itself is
    // the text.
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return std::string(1, static_cast<char>(key));
    if (key >= VK_F1 && key <= VK_F12)
        return "F" + std::to_string(key - VK_F1 + 1);
    switch (key) {
    case VK_BACK:
        return "BkSp";
    case VK_TAB:
        return "Tab";
    case VK_RETURN:
        return "Enter";
    case VK_ESCAPE:
        return "Esc";
    case VK_SPACE:
        return "Space";
    case VK_PRIOR:
        return "PgUp";
    case VK_NEXT:
        return "PgDn";
    case VK_END:
        return "End";
    case VK_HOME:
        return "Home";
    case VK_LEFT:
        return "Left";
    case VK_UP:
        return "Up";
    case VK_RIGHT:
        return "Right";
    case VK_DOWN:
        return "Down";
    case VK_INSERT:
        return "Ins";
    case VK_DELETE:
        return "Del";
    case VK_ADD:
        return "Num +";
    case VK_SUBTRACT:
        return "Num -";
    default:
        return {};
    }
}

} // namespace

// 16467 is 0x4053: the low byte 0x53 gives "S" and the 0x4000 bit gives "Ctrl+S". With scShift
// added as well, the result is "Shift+Ctrl+S".
std::string ShortCutToText(TShortCut shortCut)
{
    std::string key = KeyName(shortCut & 0xFF);
    // A key without a name gives no text at all, so modifiers do not appear alone.
    if (key.empty())
        return {};
    std::string text;
    if (shortCut & scShift)
        text += "Shift+";
    if (shortCut & scCtrl)
        text += "Ctrl+";
    if (shortCut & scAlt)
        text += "Alt+";
    return text + key;
}

TMenuItem::TMenuItem(TComponent* owner)
    : TComponent(owner)
{
}

TMenuItem::~TMenuItem()
{
    // Sub-items may outlive this item; without this their own destructors would call Remove on a
    // dead parent.
    for (TMenuItem* item : FItems)
        item->FParent = nullptr;
    if (FParent)
        FParent->Remove(this);
}

void TMenuItem::SetChecked(bool checked)
{
    FChecked = checked;
    // Unchecking leaves the siblings alone, so a radio group may end with nothing checked.
    if (!checked || !FRadioItem || !FParent)
        return;
    for (TMenuItem* sibling : FParent->FItems) {
        if (sibling != this && sibling->FRadioItem && sibling->FGroupIndex == FGroupIndex)
            sibling->FChecked = false;
    }
}

// Adding an item already listed here moves it to the end: with A, B, C, Add(A) gives B, C, A.
void TMenuItem::Add(TMenuItem* item)
{
    if (item->FParent)
        item->FParent->Remove(item);
    FItems.push_back(item);
    item->FParent = this;
}

void TMenuItem::Remove(TMenuItem* item)
{
    std::erase(FItems, item);
    // An item listed under another parent keeps that parent.
    if (item->FParent == this)
        item->FParent = nullptr;
}

// The qualified name is needed, since the member hides the free function of the same name.
int TMenuItem::AcceleratorKey() const { return vork::AcceleratorKey(FCaption); }

void TMenuItem::Click()
{
    if (OnClick)
        OnClick(this);
}

void TMenuItem::SetParentComponent(TComponent* parent)
{
    // Null or another kind of component matches neither cast, and the present parent stays.
    if (auto* item = dynamic_cast<TMenuItem*>(parent))
        item->Add(this);
    else if (auto* menu = dynamic_cast<TPopupMenu*>(parent))
        menu->Items().Add(this);
}

TComponent* TMenuItem::GetParentComponent() const
{
    // A top-level item hangs under the menu's own hidden item; the menu is reported in its place,
    // matching what SetParentComponent accepts.
    if (FParent && FParent->FMenu)
        return FParent->FMenu;
    return FParent;
}

void TMenuItem::GetChildren(std::function<void(TComponent*)> const& visit) const
{
    for (TMenuItem* item : FItems)
        visit(item);
}

void TMenuItem::DefineProperties(TPropertyList& list) const
{
    // The defaults repeat the initial values of the fields in the header; change both together.
    list.Value<TMenuItem>("Tag", &TMenuItem::Tag, &TMenuItem::SetTag, TRange::Of<int>(), TDefault { 0 });
    list.Value<TMenuItem>("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption, TDefault { std::string() });
    list.Value<TMenuItem>("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked, TDefault { false });
    list.Value<TMenuItem>("Default", &TMenuItem::Default, &TMenuItem::SetDefault, TDefault { false });
    list.Value<TMenuItem>("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled, TDefault { true });
    list.Value<TMenuItem>(
        "GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex, TRange { 0, 255 }, TDefault { 0 });
    list.Value<TMenuItem>("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem, TDefault { false });
    list.Value<TMenuItem>(
        "ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut, TRange::Of<TShortCut>(), TDefault { TShortCut(0) });
    list.Value<TMenuItem>("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible, TDefault { true });
    list.Event<TMenuItem>("OnClick", &TMenuItem::OnClick);
}

} // namespace vork
