#pragma once

#include "platform/forms/Form.h"

#include <vector>

namespace vork {

class TMenuItem;

// One level of an open popup menu: a borderless popup window listing the visible items under one
// item, drawn as the classic menu is (raised 3-D frame, the highlight bar in clHighlight, check and
// radio marks, shortcuts right-aligned, an arrow for a sub-menu, disabled items embossed grey,
// the default item bold, separators as an etched line).
class TMenuWindow : public TForm {
public:
    explicit TMenuWindow(TMenuItem& parent);

    [[nodiscard]] TMenuItem& ParentItem() const { return *FParentItem; }
    // The items shown, with their rectangles in client coordinates.
    [[nodiscard]] std::vector<TMenuItem*> const& Shown() const { return FShown; }
    [[nodiscard]] TRect ItemRect(int index) const { return FRects.at(static_cast<std::size_t>(index)); }
    // The size all the items need, frame included.
    [[nodiscard]] TSize MenuSize() const { return FSize; }

    // Opens the window with its client area at `place` (screen coordinates, MenuSize() large).
    void OpenAt(TPoint place);
    // Where the window is on the screen.
    [[nodiscard]] TRect ScreenRect() const;
    // The index in Shown() of the item at `screenPoint`, or -1 (outside, or on the frame).
    [[nodiscard]] int ItemAt(TPoint screenPoint) const;

    // The highlighted item's index in Shown(), or -1.
    [[nodiscard]] int Selected() const { return FSelected; }
    void Select(int index);

protected:
    void PaintWindow(TCanvas& canvas) override;

private:
    void Measure();
    void PaintItem(TCanvas& canvas, int index);

    TMenuItem* FParentItem;
    std::vector<TMenuItem*> FShown;
    std::vector<TRect> FRects;
    TSize FSize;
    int FSelected { -1 };
};

} // namespace vork
