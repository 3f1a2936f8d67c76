#pragma once

#include "platform/draw/Rect.h"

#include <memory>
#include <vector>

namespace vork {

class TMenuItem;
class TMenuWindow;
class TPopupMenu;
struct TWindowEvent;

// An open popup menu: its levels (the top one and the sub-menus opened from it), the input that
// moves through them, and the item chosen. While it is open the application gives it every
// press, release, move and key of the program; the top level holds the pointer grab.
//
// Mouse: moving onto an item highlights it and opens its sub-menu; releasing a button on a
// command chooses it; a press outside every level closes the menu without a command.
// Keys: Up and Down move through the deepest level (separators, disabled and invisible items
// skipped, wrapping round), Right opens the highlighted sub-menu, Left closes the deepest sub-menu,
// Enter and Space choose (or open), an item's accelerator letter does the same for it, Escape
// closes the deepest level (the top one closes the menu).
class TMenuSession {
public:
    // Opens the menu's top level with its corner at `at` (screen coordinates), kept on `workArea`.
    TMenuSession(TPopupMenu& menu, TPoint at, TRect const& workArea);
    ~TMenuSession(); // closes every level
    TMenuSession(TMenuSession const&) = delete;
    TMenuSession& operator=(TMenuSession const&) = delete;

    // An input event, with the pointer's place on the screen for mouse events.
    void HandleInput(TWindowEvent const& event, TPoint screenPoint);
    // Whether the menu is done: closed, with an item chosen or not.
    [[nodiscard]] bool Finished() const { return FFinished; }
    [[nodiscard]] TMenuItem* Chosen() const { return FChosen; }
    [[nodiscard]] std::vector<std::unique_ptr<TMenuWindow>> const& Levels() const { return FLevels; }
    [[nodiscard]] TPopupMenu& Menu() const { return FMenu; }

    // Where a level of `size` opens: at `at`, moved to the left of and above it where the work area ends.
    [[nodiscard]] static TPoint TopLevelPlace(TPoint at, TSize size, TRect const& workArea);
    // Where a sub-menu opens beside its item's row `item` of the level `parent` (screen rectangles):
    // to the right, or to the left where the work area ends.
    [[nodiscard]] static TPoint SubMenuPlace(TRect const& parent, TRect const& item, TSize size, TRect const& workArea);

private:
    void MouseMoved(TPoint screenPoint);
    void MousePressed(TPoint screenPoint);
    void MouseReleased(TPoint screenPoint);
    void KeyPressed(int key);
    // The deepest level under the point, or -1.
    [[nodiscard]] int LevelAt(TPoint screenPoint) const;
    void Highlight(std::size_t level, int index);
    void OpenSubMenu(std::size_t level, bool selectFirst);
    void CloseDeeperThan(std::size_t level);
    void MoveSelection(int step);
    void Activate(std::size_t level, int index);
    void Finish(TMenuItem* chosen);

    TPopupMenu& FMenu;
    TRect FWorkArea;
    std::vector<std::unique_ptr<TMenuWindow>> FLevels;
    bool FFinished { false };
    TMenuItem* FChosen { nullptr };
};

} // namespace vork
