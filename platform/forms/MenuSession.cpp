/*
 * Runs an open popup menu as a stack of windows: level 0 is the menu itself, and each further
 * level is the sub-menu of the item selected in the level before it. HandleInput turns pointer and
 * key events into selection changes and into pushes and pops on that stack. Finish only records
 * the outcome in FFinished and FChosen; the windows stay up until the destructor takes them down.
 */
#include "platform/forms/internal/MenuSession.h"

#include "platform/controls/MenuItem.h"
#include "platform/controls/PopupMenu.h"
#include "platform/core/Input.h"
#include "platform/forms/internal/MenuWindow.h"
#include "platform/system/WindowSystem.h"

#include <algorithm>

namespace vork {

namespace {
// A sub-menu overlaps its parent's frame by this much, and its first item lines up with its row.
constexpr int SubMenuOverlap = 3;
}

TMenuSession::TMenuSession(TPopupMenu& menu, TPoint at, TRect const& workArea)
    : FMenu(menu)
    , FWorkArea(workArea)
{
    auto top = std::make_unique<TMenuWindow>(menu.Items());
    top->OpenAt(TopLevelPlace(at, top->MenuSize(), workArea));
    // Only the first window takes the pointer grab; sub-menus open without one, and the destructor
    // gives it back through this same window.
    if (top->NativeWindow())
        top->NativeWindow()->SetPointerGrab(true);
    FLevels.push_back(std::move(top));
}

TMenuSession::~TMenuSession()
{
    // The grab is released while its window still exists; after that the windows go, deepest
    // first.
    if (!FLevels.empty() && FLevels.front()->NativeWindow())
        FLevels.front()->NativeWindow()->SetPointerGrab(false);
    while (!FLevels.empty()) {
        FLevels.back()->Hide();
        FLevels.pop_back();
    }
}

TPoint TMenuSession::TopLevelPlace(TPoint at, TSize size, TRect const& workArea)
{
    // A menu that would cross an edge flips to the other side of the point: at X 1000, 100 wide,
    // with the work area ending at 1050, it opens at 900. The max keeps its left and top inside
    // the area even when the flip would pass them.
    TPoint place = at;
    if (place.X + size.Width > workArea.Right)
        place.X = std::max(workArea.Left, at.X - size.Width);
    if (place.Y + size.Height > workArea.Bottom)
        place.Y = std::max(workArea.Top, at.Y - size.Height);
    return place;
}

TPoint TMenuSession::SubMenuPlace(TRect const& parent, TRect const& item, TSize size, TRect const& workArea)
{
    // On the right by default, else on the parent's left with the same overlap: a parent from 100
    // to 200 and a sub-menu 80 wide give 197, or 23 when the area ends at 250. Vertically it is
    // pushed up to the bottom edge, not flipped.
    TPoint place { parent.Right - SubMenuOverlap, item.Top - SubMenuOverlap };
    if (place.X + size.Width > workArea.Right)
        place.X = std::max(workArea.Left, parent.Left + SubMenuOverlap - size.Width);
    if (place.Y + size.Height > workArea.Bottom)
        place.Y = std::max(workArea.Top, workArea.Bottom - size.Height);
    return place;
}

void TMenuSession::HandleInput(TWindowEvent const& event, TPoint screenPoint)
{
    switch (event.Kind) {
    case TWindowEventKind::MouseMove:
        MouseMoved(screenPoint);
        break;
    case TWindowEventKind::MouseDown:
        MousePressed(screenPoint);
        break;
    case TWindowEventKind::MouseUp:
        MouseReleased(screenPoint);
        break;
    case TWindowEventKind::KeyDown:
        KeyPressed(event.Key);
        break;
    default:
        break;
    }
}

int TMenuSession::LevelAt(TPoint screenPoint) const
{
    // Deepest first, because a sub-menu overlaps its parent by a few pixels and the point there
    // belongs to the sub-menu.
    for (std::size_t level = FLevels.size(); level-- > 0;) {
        if (FLevels[level]->ScreenRect().Contains(screenPoint))
            return static_cast<int>(level);
    }
    return -1;
}

void TMenuSession::Highlight(std::size_t level, int index)
{
    TMenuWindow& window = *FLevels[level];
    // Selecting the same row again keeps the sub-menu already open from it; another row closes
    // everything deeper, so that no sub-menu is left hanging from an unselected item.
    bool const same = window.Selected() == index && level + 1 < FLevels.size();
    if (!same)
        CloseDeeperThan(level);
    window.Select(index);
}

void TMenuSession::MouseMoved(TPoint screenPoint)
{
    int const level = LevelAt(screenPoint);
    if (level < 0)
        return;
    auto const at = static_cast<std::size_t>(level);
    int const index = FLevels[at]->ItemAt(screenPoint);
    bool const selectable = index >= 0 && FLevels[at]->Shown()[static_cast<std::size_t>(index)]->Selectable();
    if (!selectable) {
        // Over a separator or a disabled item: nothing highlighted there, the sub-menu open from
        // this level stays while the pointer is on its way to it.
        if (at + 1 == FLevels.size())
            FLevels[at]->Select(-1);
        return;
    }
    // The pointer is still on the row whose sub-menu is open, so there is nothing to change.
    if (FLevels[at]->Selected() == index && at + 1 < FLevels.size())
        return;
    Highlight(at, index);
    OpenSubMenu(at, false);
}

void TMenuSession::MousePressed(TPoint screenPoint)
{
    int const level = LevelAt(screenPoint);
    if (level < 0) {
        Finish(nullptr); // a press outside: the menu closes and the press goes nowhere
        return;
    }
    // A press inside acts like a move: it highlights and may open a sub-menu, while the choice
    // waits for the release.
    MouseMoved(screenPoint);
}

void TMenuSession::MouseReleased(TPoint screenPoint)
{
    int const level = LevelAt(screenPoint);
    if (level < 0)
        return;
    auto const at = static_cast<std::size_t>(level);
    int const index = FLevels[at]->ItemAt(screenPoint);
    if (index < 0)
        return;
    TMenuItem* item = FLevels[at]->Shown()[static_cast<std::size_t>(index)];
    // Releasing over a disabled item or one with a sub-menu leaves the session running.
    if (item->Selectable() && item->Items().empty())
        Finish(item);
}

void TMenuSession::OpenSubMenu(std::size_t level, bool selectFirst)
{
    TMenuWindow& parent = *FLevels[level];
    int const index = parent.Selected();
    // Only the last level may open a sub-menu, which keeps the levels a single chain.
    if (index < 0 || level + 1 < FLevels.size())
        return;
    TMenuItem& item = *parent.Shown()[static_cast<std::size_t>(index)];
    if (item.Items().empty() || !item.Selectable())
        return;
    auto sub = std::make_unique<TMenuWindow>(item);
    // ItemRect is relative to the window; placing needs the row in screen coordinates.
    TRect const row = parent.ItemRect(index).Translated(parent.Left(), parent.Top());
    sub->OpenAt(SubMenuPlace(parent.ScreenRect(), row, sub->MenuSize(), FWorkArea));
    FLevels.push_back(std::move(sub));
    // MoveSelection works on the last level, so the sub-menu must have been pushed by now.
    if (selectFirst)
        MoveSelection(1);
}

void TMenuSession::CloseDeeperThan(std::size_t level)
{
    while (FLevels.size() > level + 1) {
        FLevels.back()->Hide();
        FLevels.pop_back();
    }
}

void TMenuSession::MoveSelection(int step)
{
    TMenuWindow& window = *FLevels.back();
    auto const& items = window.Shown();
    int const count = static_cast<int>(items.size());
    int index = window.Selected();
    // With nothing selected, start just outside the list: a step down then tries item 0 first, a
    // step up the last item.
    if (index < 0)
        index = step > 0 ? -1 : count;
    for (int tries = 0; tries < count; ++tries) {
        // Adding count keeps the remainder from going negative: from 0, a step of -1 among 5 items
        // gives 4. At most count items are tried, so a menu with none selectable keeps its
        // selection, and an empty one never reaches the division.
        index = ((index + step) % count + count) % count;
        if (items[static_cast<std::size_t>(index)]->Selectable()) {
            window.Select(index);
            return;
        }
    }
}

void TMenuSession::Activate(std::size_t level, int index)
{
    TMenuItem* item = FLevels[level]->Shown()[static_cast<std::size_t>(index)];
    if (!item->Selectable())
        return;
    if (item->Items().empty()) {
        Finish(item);
        return;
    }
    Highlight(level, index);
    OpenSubMenu(level, true);
}

void TMenuSession::KeyPressed(int key)
{
    // Cannot wrap: the constructor pushes level 0, and CloseDeeperThan leaves at least one level.
    std::size_t const deepest = FLevels.size() - 1;
    int const selected = FLevels[deepest]->Selected();
    switch (key) {
    case VK_DOWN:
        MoveSelection(1);
        return;
    case VK_UP:
        MoveSelection(-1);
        return;
    case VK_RIGHT:
        OpenSubMenu(deepest, true);
        return;
    case VK_LEFT:
        if (deepest > 0)
            CloseDeeperThan(deepest - 1);
        return;
    case VK_RETURN:
    case VK_SPACE:
        if (selected >= 0)
            Activate(deepest, selected);
        return;
    case VK_ESCAPE:
        if (deepest > 0)
            CloseDeeperThan(deepest - 1);
        else
            Finish(nullptr);
        return;
    default:
        break;
    }
    auto const& items = FLevels[deepest]->Shown();
    // Only the deepest menu is searched, and the first selectable match wins when several items
    // share a key.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->Selectable() && items[i]->AcceleratorKey() == key) {
            FLevels[deepest]->Select(static_cast<int>(i));
            Activate(deepest, static_cast<int>(i));
            return;
        }
    }
}

void TMenuSession::Finish(TMenuItem* chosen)
{
    // A null item means that the menu was closed without a choice.
    FFinished = true;
    FChosen = chosen;
}

} // namespace vork
