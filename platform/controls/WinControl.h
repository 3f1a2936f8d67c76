#pragma once

#include "platform/controls/Control.h"
#include "platform/core/Export.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/DisjointRectSet.h"
#include "platform/draw/Surface.h"

#include <vector>

namespace VORK_API vork {

class TGraphicControl;

// A control with a window of its own in the classic sense (panel, button, form), with its child
// controls listed in creation order.
//
// One surface per top-level window: a window without a parent paints on a surface of its client
// size (its own memory, or the window system's frame buffer once a form has a native window), and
// every window and window-less control inside it paints straight onto that surface at its place.
//
// Painting a region of a window: the part of it that no child window covers (nor a later child
// window of a parent, which lies above it) is erased with Color and gets the window's own frame
// (PaintWindow); then the window-less children are painted in list order (later over earlier), each
// clipped to its rectangle and that same visible part. So a window-less control never shows over a
// child window, and nothing is painted that a child window would paint over again.
// While the top-level window is concealed (no one can see it) nothing is painted at all.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override; // destroys the components it owns, then the children still left

    [[nodiscard]] std::vector<TControl*> const& Controls() const { return FControls; }
    [[nodiscard]] int ControlCount() const { return static_cast<int>(FControls.size()); }

    // The surface of the top-level window holding this one (see above), in whose coordinates this
    // window's client area lies at ClientOrigin().
    [[nodiscard]] TSurface& Surface();
    [[nodiscard]] TSurface const& Surface() const;
    // Marks `rect` (client coordinates) for repainting at the next paint of the window.
    void InvalidateRect(TRect const& rect);
    void Invalidate() override;
    // Invalidates and paints this window now.
    void Repaint() override;
    // Paints what is invalid in this window and in its child windows, now.
    void Update();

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

    // Keys, sent to the focused control by its form (see TForm for the order). Each fires its event
    // (OnKeyDown, OnKeyUp, OnKeyPress); a handler that sets the key to 0 stops it, and an override
    // does its own work only when the key is still there after the base.
    virtual void KeyDown(Word& key, TShiftState shift);
    virtual void KeyUp(Word& key, TShiftState shift);
    // The character a key press types.
    virtual void DoKeyPress(char& key); // ("KeyPress" is a macro of X11)
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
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

    // Takes (and clears) what changed since the last presentation, in this window's client
    // coordinates (a top-level window's; a child window passes its changes up): a few disjoint
    // rectangles, overlapping parts merged, past a handful their union. Presenting only these sends
    // fewer pixels than their union when far-apart controls change in one turn, as the intro's
    // banners and starfield do.
    [[nodiscard]] TDisjointRectSet TakeChangedRegion();

protected:
    static void PublishTabOrder(TPropertyList&);  // stored for child windows
    static void PublishTabStop(TPropertyList&);   // stored when not the class default
    static void PublishKeyEvents(TPropertyList&); // OnKeyDown, OnKeyPress, OnKeyUp

    // Draws the background and the window's own frame on `canvas`, which is clipped to the region being
    // painted. The base fills the client area with Color.
    virtual void PaintWindow(TCanvas& canvas);

    void ColorChanged() override;
    void FontChanged() override;

    // The default TabStop of the class (stored when different).
    bool FTabStopDefault { false };

    // For a top-level window: paint on `buffer` (a window system's frame buffer) instead of memory of
    // its own; nullptr goes back to its own memory. The caller keeps `buffer` alive while it is set.
    void SetFrameBuffer(TSurface* buffer);
    // As SetFrameBuffer(nullptr), for a window going away: never allocates, never throws.
    void DropFrameBuffer() noexcept;
    // For a top-level window: whether no one can see it (nothing is painted meanwhile).
    void SetConcealed(bool concealed) { FConcealed = concealed; }
    [[nodiscard]] bool Concealed() const { return FConcealed; }

private:
    // The compositing calls of the controls inside this window (TControl, TGraphicControl).
    friend class TControl;
    friend class TGraphicControl;

    // The surface to paint on now: nullptr while the top-level window is concealed.
    [[nodiscard]] TSurface* PaintSurface();
    // The part of `rect` (client coordinates) where this window's own pixels show: inside every
    // parent's client area and not under a child window or a window above this one.
    [[nodiscard]] TDisjointRectSet VisibleRegion(TRect const& rect) const;
    // `rect` (client coordinates) cut to this window's client area as it shows inside every parent's.
    [[nodiscard]] TRect ClippedByParents(TRect const& rect) const;
    // Calls `visit(window, offset)` for each visible window lying above this one (the later child
    // windows of each parent up the chain), with `offset` this window's client origin in that
    // parent's client coordinates. The windows are the parents' children, which the caller may change.
    template<typename Visit>
    void ForEachWindowAbove(Visit const& visit) const;
    // Paints `rect` (client coordinates) now: background and frame, then the window-less children.
    void PaintRegion(TRect const& rect);
    // The part of `rect` (client coordinates) that visible window-less children after `control` in
    // the list cover, as one rectangle that holds all of it (empty when none overlaps it).
    [[nodiscard]] TRect CoveredByControlsAfter(TControl const* control, TRect const& rect) const;
    // `rect` (client coordinates) is painted again whole, with every control in it, at the next
    // Update; RepaintPending says whether all of `rect` already waits for that.
    void RepaintLater(TRect const& rect);
    [[nodiscard]] bool RepaintPending(TRect const& rect) const;
    // Records that the pixels of `rect` (client coordinates) changed without a paint (direct canvas
    // drawing): the form shows them at its next presentation; nothing is repainted.
    void MarkChanged(TRect const& rect);
    // After drawing on `rect` (client coordinates) outside a paint: the windows that lie over it (child
    // windows, later windows of the parents) repaint their part of it at the next Update.
    void InvalidateCoveringWindows(TRect const& rect);

    static constexpr std::size_t MaxChangedParts = 8;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void ResizeSurface();
    // A top-level window's own memory, brought to the client size first.
    [[nodiscard]] TSurface& OwnSurface() const;
    void PaintChild(TGraphicControl* child, TRect const& region);
    [[nodiscard]] TWinControl& TopLevel();
    [[nodiscard]] TWinControl const& TopLevel() const;

    std::vector<TControl*> FControls;
    std::vector<TWinControl*> FWindows;      // the child windows, in creation order (later above)
    std::vector<TGraphicControl*> FGraphics; // the window-less children, in creation order
    std::vector<TWinControl*> FTabList;
    mutable TSurface FSurface;          // a top-level window's own memory (OwnSurface)
    TSurface* FFrameBuffer { nullptr }; // a top-level window's window-system buffer, when set
    TCanvas FCanvas;
    TRect FInvalid;
    TRect FRepaintLater; // where controls repainted under others this turn (RepaintLater)
    TDisjointRectSet FChanged { MaxChangedParts };
    bool FConcealed { false };
    bool FTabStop { false };
    bool FAligning { false };
};

} // namespace vork
