#pragma once

#include "platform/controls/ControlEvents.h"
#include "platform/core/Component.h"
#include "platform/core/Cursor.h"
#include "platform/core/Export.h"
#include "platform/core/Input.h"
#include "platform/core/NotifyEvent.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Set.h"
#include "platform/draw/Color.h"
#include "platform/draw/Font.h"
#include "platform/draw/Rect.h"

#include <functional>
#include <span>
#include <string>

namespace VORK_API vork {

class TCanvas;
class TPopupMenu;
class TWinControl;
class TPropertyList;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
using enum TAlign;
std::span<char const* const> EnumNames(TAlign);

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
using enum TAlignment;
std::span<char const* const> EnumNames(TAlignment);

enum class TControlStyleFlag { csOpaque, csCaptureMouse, csClickEvents, csDoubleClicks, csAcceptsControls };
using TControlStyle = TSet<TControlStyleFlag>;
using enum TControlStyleFlag;

// The base of every control: a rectangle in its parent's client area, colour and font that may
// follow the parent's, alignment, visibility, painting and mouse input.
// A new control has the styles csCaptureMouse, csClickEvents and csDoubleClicks.
class TControl : public TComponent {
public:
    // The values a stored layout may give a position and a size: the classic desktop's 16-bit
    // coordinates. Sums of a position, a size and the offsets of a few parents stay far from
    // overflowing an int, and no control asks for a picture larger than the screen could show.
    static constexpr TRange CoordinateRange { -32768, 32767 };
    static constexpr TRange SizeRange { 0, 32767 };

    explicit TControl(TComponent* owner);
    ~TControl() override; // detaches from the parent

    [[nodiscard]] TWinControl* Parent() const { return FParent; }
    // Moves the control into `parent`'s list of children (at the end; nullptr detaches it). A control
    // that follows its parent's colour or font takes them over at once.
    virtual void SetParent(TWinControl* parent);
    // Whether `control` is this control or lies inside it (this one is on its parent chain);
    // false for nullptr.
    [[nodiscard]] bool Contains(TControl const* control) const;

    [[nodiscard]] int Left() const { return FLeft; }
    [[nodiscard]] int Top() const { return FTop; }
    [[nodiscard]] int Width() const { return FWidth; }
    [[nodiscard]] int Height() const { return FHeight; }
    void SetLeft(int left) { SetBounds(left, FTop, FWidth, FHeight); }
    void SetTop(int top) { SetBounds(FLeft, top, FWidth, FHeight); }
    void SetWidth(int width) { SetBounds(FLeft, FTop, width, FHeight); }
    void SetHeight(int height) { SetBounds(FLeft, FTop, FWidth, height); }
    // Moves and sizes the control (negative sizes count as 0); what it covered and what it covers
    // now are repainted; an aligned control is placed again by its parent's alignment.
    virtual void SetBounds(int left, int top, int width, int height);
    [[nodiscard]] TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    [[nodiscard]] virtual int ClientWidth() const { return FWidth; }
    [[nodiscard]] virtual int ClientHeight() const { return FHeight; }
    [[nodiscard]] TRect ClientRect() const { return { 0, 0, ClientWidth(), ClientHeight() }; }

    [[nodiscard]] bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    // The platform's enabled state for input (a disabled control gets no mouse or keys).
    [[nodiscard]] bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    // Visible, and every parent up to the form visible too.
    [[nodiscard]] bool Showing() const;

    [[nodiscard]] TColor Color() const { return FColor; }
    void SetColor(TColor color); // also clears ParentColor
    [[nodiscard]] bool ParentColor() const { return FParentColor; }
    // True takes the parent's colour now and follows its changes; False keeps the current colour.
    void SetParentColor(bool parentColor);

    // Changing the font in place (Font().SetName(...)) counts as the control's own font: it clears
    // ParentFont, unless the change is the parent's font being passed on.
    [[nodiscard]] TFont& Font() { return FFont; }
    [[nodiscard]] TFont const& Font() const { return FFont; }
    void SetFont(TFont const& font); // also clears ParentFont
    [[nodiscard]] bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool parentFont);

    [[nodiscard]] TAlign Align() const { return FAlign; }
    // alTop/alBottom: the parent keeps the control on its top/bottom edge, as wide as its client area,
    // also when the parent is resized (alLeft, alRight, alClient likewise on their edges).
    void SetAlign(TAlign align);

    [[nodiscard]] TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle style) { FControlStyle = style; }

    [[nodiscard]] int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

    // The pointer's shape over this control; crDefault takes the parent's (the arrow at the top).
    // Screen.Cursor, when not crDefault, is shown over every control instead.
    [[nodiscard]] TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor cursor);
    // The shape shown over this control: its own Cursor, else the nearest parent's, else crArrow.
    [[nodiscard]] TCursor EffectiveCursor() const;

    // The text of the control's hint window: its first line ("|" ends it) is what the window shows.
    [[nodiscard]] std::string const& Hint() const { return FHint; }
    void SetHint(std::string hint) { FHint = std::move(hint); }

    // The menu a right-button release over the control opens (its own, else the nearest parent's;
    // see TPopupMenu). A menu that goes is taken out of the controls that name it.
    [[nodiscard]] TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* menu);

    // Whether the control's hint shows (see TApplication's hints). Setting it clears ParentShowHint
    // and passes the value on to the children that follow this control.
    [[nodiscard]] bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool showHint);
    // True takes the parent's ShowHint now and follows its changes; False keeps the current value.
    [[nodiscard]] bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool parentShowHint);

    // Asks for a repaint of the whole control at the next paint of its window.
    virtual void Invalidate();
    // Repaints the control at once (the immediate repaint).
    virtual void Repaint();

    // The origin of this control's client area in the client coordinates of its form (the top-level
    // window holding it); (0, 0) for a form itself.
    [[nodiscard]] TPoint ClientOrigin() const;

    // Dragging this control onto others of the same program (any of its windows). dmAutomatic: a
    // left press that moves DragThreshold pixels (5) in either direction starts a drag; a press
    // released before that is an ordinary click. While the drag runs the pointer shows DragCursor
    // over a control that accepts it and crNoDrop elsewhere; releasing over one that accepts drops
    // there; Escape or a release elsewhere cancels it. The control under the pointer hears the drag
    // through OnDragOver (dsDragEnter, dsDragMove, dsDragLeave: every enter ends with a leave, a drop
    // too, before OnDragDrop); the dragged control hears OnStartDrag when the drag begins and
    // OnEndDrag when it ends (target null when cancelled). A drag that never began fires neither.
    static constexpr int DragThreshold = 5;
    [[nodiscard]] TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode mode) { FDragMode = mode; }
    [[nodiscard]] TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor cursor) { FDragCursor = cursor; }
    // Arms a drag of this control from where the pointer is: `immediate` begins it at once, otherwise
    // when the pointer has moved `threshold` pixels (negative: DragThreshold). Does nothing while a
    // drag (of any control) is armed or running.
    void BeginDrag(bool immediate, int threshold = -1);
    // Ends this control's drag: dropped where the pointer is when `drop` and the control there
    // accepts it, else cancelled. Does nothing when this control is not being dragged.
    void EndDrag(bool drop);
    // Whether this control's drag is armed or running.
    [[nodiscard]] bool Dragging() const;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TStartDragEvent OnStartDrag;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TEndDragEvent OnEndDrag;

    // Input, called by the window: positions are in this control's client coordinates. The base
    // fires the mouse events; a left button pressed and released inside the control clicks it
    // (csClickEvents), except the second press of a double-click (ssDouble). The second press of a
    // left-button double-click fires DblClick first (csDoubleClicks); no other button double-clicks.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void Click();    // fires OnClick
    virtual void DblClick(); // fires OnDblClick

    // The drag's calls (positions in this control's client coordinates). DragOver sets `accept` to
    // whether OnDragOver is assigned and then fires it, so a control with a handler accepts unless
    // the handler says no; the others fire their events.
    virtual void DragOver(TObject* source, int x, int y, TDragState state, bool& accept);
    virtual void DragDrop(TObject* source, int x, int y);
    virtual void DoStartDrag();
    virtual void DoEndDrag(TObject* target, int x, int y);

    // Whether `key` ('A'..'Z', '0'..'9') is this control's accelerator (the letter after '&' in its caption).
    [[nodiscard]] virtual bool IsAccelerator(int key) const;
    // What the accelerator does (a button clicks).
    virtual void AcceleratorPressed() { Click(); }

    // A window parent (TWinControl) becomes the Parent; anything else is ignored.
    void SetParentComponent(TComponent* parent) override;
    [[nodiscard]] TComponent* GetParentComponent() const override;

    // Left, Top, Width, Height, Tag (when not 0), Cursor and Hint (when not their defaults).
    void DefineProperties(TPropertyList&) const override;

protected:
    // Clips `canvas` to `surfaceRect` (surface coordinates) for a paint of this control or its window.
    static void SetCanvasClip(TCanvas& canvas, TRect const& surfaceRect);

    // Inherited properties that a derived class publishes, in the order it chooses.
    static void PublishBounds(TPropertyList&); // Left, Top, Width, Height
    static void PublishTag(TPropertyList&);    // stored when not 0
    static void PublishCursor(TPropertyList&); // stored when not crDefault, by name or number
    static void PublishHint(TPropertyList&);   // stored when not empty
    static void PublishAlign(TPropertyList&);
    static void PublishColor(TPropertyList&);       // stored when ParentColor is False
    static void PublishParentColor(TPropertyList&); // stored when not the class default
    static void PublishFont(TPropertyList&);        // stored when ParentFont is False
    static void PublishParentFont(TPropertyList&);
    static void PublishVisible(TPropertyList&);
    static void PublishEnabled(TPropertyList&);
    static void PublishShowHint(TPropertyList&);
    // Stored as the menu's component name; a layout's name is looked up once the whole layout is read.
    static void PublishPopupMenu(TPropertyList&);
    static void PublishParentShowHint(TPropertyList&);
    static void PublishClickEvents(TPropertyList&); // OnClick, OnDblClick
    static void PublishDragMode(TPropertyList&);    // stored when not dmManual
    static void PublishDragCursor(TPropertyList&);  // stored when not crDrag
    static void PublishMouseEvents(TPropertyList&); // OnMouseDown, OnMouseMove, OnMouseUp
    static void PublishDragEvents(TPropertyList&);  // OnDragOver, OnDragDrop, OnEndDrag
    static void PublishStartDrag(TPropertyList&);   // OnStartDrag

    // Hooks for derived controls.
    virtual void ColorChanged() { Invalidate(); }
    virtual void FontChanged() { Invalidate(); }
    virtual void BoundsChanged() { }
    // Receives the parent's colour and font while ParentColor/ParentFont are True.
    void ParentColorChanged();
    void ParentFontChanged();

    // The value of ParentColor and ParentFont that a new control of this class has (stored when different).
    bool FParentColorDefault { true };
    bool FParentFontDefault { true };

private:
    void ApplyColor(TColor color);
    void ApplyShowHint(bool showHint);
    void ParentShowHintChanged();
    void FontChangedInPlace();
    void PassOnColor();
    void PassOnFont();

    TWinControl* FParent { nullptr };
    int FLeft { 0 };
    int FTop { 0 };
    int FWidth { 0 };
    int FHeight { 0 };
    bool FVisible { true };
    bool FEnabled { true };
    TColor FColor { clWindow };
    bool FParentColor { true };
    TFont FFont;
    bool FParentFont { true };
    TCursor FCursor { crDefault };
    TPopupMenu* FPopupMenu { nullptr };
    std::string FHint;
    bool FShowHint { false };
    bool FParentShowHint { true };
    TAlign FAlign { alNone };
    TDragMode FDragMode { dmManual };
    TCursor FDragCursor { crDrag };
    TControlStyle FControlStyle { csCaptureMouse, csClickEvents, csDoubleClicks };
    int FTag { 0 };
    bool FUpdatingFromParent { false };
    bool FClicked { false };

    friend class TWinControl;
    friend class TDragSession; // a drag that begins takes the press: no click follows
};

} // namespace vork
