#pragma once

#include "platform/controls/Control.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/Surface.h"

#include <vector>

// A control with a window of its own in the classic sense (panel, button, form): it owns a surface
// of its client size and its child controls, listed in creation order.
//
// Painting a region of it: the region is erased with Color and the window's own frame is drawn
// (PaintWindow), then the window-less children are painted in list order (later over earlier),
// each clipped to its rectangle, the region and this client area. Child windows have surfaces of
// their own and are laid over this one when the form presents itself, so a window-less control
// never shows over a child window.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override; // destroys the components it owns, then the children still left

    [[nodiscard]] std::vector<TControl*> const& Controls() const { return FControls; }
    [[nodiscard]] int ControlCount() const { return static_cast<int>(FControls.size()); }

    [[nodiscard]] TSurface& Surface() { return FSurface; }
    [[nodiscard]] TSurface const& Surface() const { return FSurface; }

    // Marks `rect` (client coordinates) for repainting at the next paint of the window.
    void InvalidateRect(TRect const& rect);
    void Invalidate() override;
    // Invalidates and paints this window now.
    void Repaint() override;
    // The part waiting to be painted (one rectangle that covers every invalidated part).
    [[nodiscard]] TRect InvalidRect() const { return FInvalid; }
    // Paints what is invalid in this window and in its child windows, now.
    void Update();
    // Paints `rect` (client coordinates) now: background and frame, then the window-less children.
    void PaintRegion(TRect const& rect);
    // Paints the window-less children that come after `first` in the list and overlap `rect` (client
    // coordinates), clipped to it: what lies over a control that has just painted itself.
    void PaintControlsAfter(TControl const* first, TRect const& rect);
    // Records that the pixels of `rect` (client coordinates) changed without a paint (direct canvas
    // drawing): the form shows them at its next presentation; nothing is repainted.
    void MarkChanged(TRect const& rect);

    // The position in the parent's tab order (0 first); -1 without a parent. Setting moves the control
    // there (clamped to the list) and shifts the others.
    [[nodiscard]] int TabOrder() const;
    void SetTabOrder(int tabOrder);
    [[nodiscard]] bool TabStop() const { return FTabStop; }
    void SetTabStop(bool tabStop) { FTabStop = tabStop; }
    // The window's children in tab order.
    [[nodiscard]] std::vector<TWinControl*> const& TabList() const { return FTabList; }

    // Showing, enabled, and a tab stop.
    [[nodiscard]] bool CanFocus() const;
    [[nodiscard]] bool Focused() const;
    // Makes this the focused control of its form (when the control can take the focus).
    void SetFocus();

    // Keys, sent to the focused control by its form after the form's own keys and accelerators.
    virtual void KeyDown(int key, TShiftState shift);
    virtual void KeyUp(int key, TShiftState shift);
    // Called when the control gains or loses the focus.
    virtual void FocusChanged() { Invalidate(); }

    // Places the aligned children along the edges of the alignment area, in list order.
    void AlignControls();
    // The area in which aligned children are placed (the client area; a panel keeps its frame free).
    [[nodiscard]] virtual TRect AlignArea() const { return ClientRect(); }

    // The deepest showing, enabled control under `point` (client coordinates): child windows first,
    // the last one on top, then window-less children, the last on top; this window when none.
    [[nodiscard]] TControl* ControlAtPos(TPoint point);

    void SetBounds(int left, int top, int width, int height) override;
    void GetChildren(std::function<void(TComponent*)> const& visit) const override;

    // The control's properties and, for a child window, TabOrder.
    void DefineProperties(TPropertyList&) const override;

    // Lays this window and its showing child windows into `frame`, limited to `region` (frame
    // coordinates); `origin` is this window's client origin in the frame, `clip` what of it may show.
    void ComposeInto(TSurface& frame, TRect const& region, TPoint origin, TRect const& clip) const;
    // Takes (and clears) what changed since the last presentation, in this window's client coordinates.
    [[nodiscard]] TRect TakeChangedRect();
    // The same as a few disjoint rectangles that together cover every changed part (overlapping
    // parts merged; past a handful, their union). Presenting only these sends fewer pixels than their
    // union when far-apart controls change in one turn, as the intro's banners and starfield do.
    [[nodiscard]] std::vector<TRect> TakeChangedRegion();

protected:
    static void PublishTabOrder(TPropertyList&); // stored for child windows
    static void PublishTabStop(TPropertyList&);  // stored when not the class default

    // Draws the background and the window's own frame on `canvas`, which is clipped to the region being
    // painted. The base fills the client area with Color.
    virtual void PaintWindow(TCanvas& canvas);

    void ColorChanged() override;
    void FontChanged() override;

    // The default TabStop of the class (stored when different).
    bool FTabStopDefault { false };

private:
    static constexpr std::size_t MaxChangedParts = 8;
    void AddChangedPart(TRect part);
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void ResizeSurface();
    void PaintChild(TControl* child, TRect const& region);

    std::vector<TControl*> FControls;
    std::vector<TWinControl*> FTabList;
    TSurface FSurface;
    TCanvas FCanvas;
    TRect FInvalid;
    TRect FChanged;
    std::vector<TRect> FChangedParts; // disjoint; their union is FChanged
    bool FTabStop { false };
    bool FAligning { false };

    friend class TControl;
};
