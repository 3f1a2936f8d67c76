/*
 * Implements what all controls share: their place in a parent, bounds, visibility, inherited
 * settings, mouse and drag input, and the properties they publish. A change of looks or place
 * becomes an invalidated rectangle of the parent, and an aligned control also asks the parent to
 * align its children again. Colour, font and ShowHint flow down the tree: a setter stores the
 * value, and children that still follow take it over and pass it on in turn. Mouse presses arm a
 * click or a drag; the drag's own state lives in TDragSession.
 */
#include "platform/controls/Control.h"

#include "platform/controls/CustomForm.h"
#include "platform/controls/PopupMenu.h"
#include "platform/controls/WinControl.h"
#include "platform/controls/internal/DragSession.h"
#include "platform/core/Exception.h"
#include "platform/core/PropertyList.h"
#include "platform/core/TemporaryChange.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/ColorProperty.h"

#include <algorithm>
#include <array>

namespace vork {

std::span<char const* const> EnumNames(TAlign)
{
    // The names stand in the order of the enumerators, which a new value must keep.
    static constexpr std::array<char const*, 6> names { "alNone", "alTop", "alBottom", "alLeft", "alRight",
        "alClient" };
    return names;
}

std::span<char const* const> EnumNames(TAlignment)
{
    static constexpr std::array<char const*, 3> names { "taLeftJustify", "taRightJustify", "taCenter" };
    return names;
}

TControl::TControl(TComponent* owner)
    : TComponent(owner)
{
    // Listening to the font itself catches changes made through Font() as well as those made by
    // SetFont.
    FFont.OnChange = [this] { FontChangedInPlace(); };
}

TControl::~TControl()
{
    // Disconnected first, so that no font change calls into a control that is being destroyed. The
    // drag session, the popup menu and the parent are then told in turn that the control is going.
    FFont.OnChange = nullptr;
    TDragSession::Current().ControlGone(*this);
    SetPopupMenu(nullptr);
    if (FParent)
        FParent->RemoveControl(this);
}

// Climbs from `control` towards the top, so the cost is the depth of the tree and not the number
// of children.
bool TControl::Contains(TControl const* control) const
{
    for (; control; control = control->Parent()) {
        if (control == this)
            return true;
    }
    return false;
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == FParent)
        return;
    // Looks for this control among the new parent and its ancestors. Such a loop would keep walks
    // up the parent chain, like the one in Showing, from ending. The check comes before the
    // control leaves its old parent, so the exception leaves the tree unchanged.
    for (TWinControl* ancestor = parent; ancestor; ancestor = ancestor->Parent()) {
        if (ancestor == this)
            throw Exception("a control cannot be its own parent");
    }
    if (FParent)
        FParent->RemoveControl(this);
    if (parent) {
        parent->InsertControl(this);
        // These three read FParent and so must follow InsertControl. They do nothing for a setting
        // that does not follow the parent.
        ParentColorChanged();
        ParentFontChanged();
        ParentShowHintChanged();
        if (FAlign != alNone)
            parent->AlignControls();
        Invalidate();
    }
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    // Clamped before the comparison, so a width of -5 for a control already 0 wide counts as no
    // change.
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight)
        return;
    // Taken before the fields change; afterwards BoundsRect would give the new place and the old
    // one would not be repainted.
    TRect old = BoundsRect();
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    // What the control left uncovered shows the parent again.
    if (FParent)
        FParent->InvalidateRect(old);
    // The hook runs with the new bounds already in place.
    BoundsChanged();
    Invalidate();
    // The parent's alignment has the last word over the bounds asked for. If it sets the same
    // bounds again, the early return above ends the exchange.
    if (FParent && FAlign != alNone)
        FParent->AlignControls();
}

bool TControl::Showing() const
{
    // Starts with the control itself. A control without a parent counts as showing when it is
    // visible.
    for (TControl const* control = this; control; control = control->Parent()) {
        if (!control->Visible())
            return false;
    }
    return true;
}

void TControl::SetVisible(bool visible)
{
    if (visible == FVisible)
        return;
    // Hiding invalidates before the flag changes and showing does so after, so Invalidate finds
    // the control visible both times.
    if (!visible)
        Invalidate();
    FVisible = visible;
    if (visible)
        Invalidate();
    if (FParent) {
        // A window shown or hidden covers or uncovers what its parent paints there.
        if (dynamic_cast<TWinControl*>(this))
            FParent->InvalidateRect(BoundsRect());
        // Runs for hiding as well as showing, so the parent can lay out its aligned children again
        // after either.
        if (FAlign != alNone)
            FParent->AlignControls();
    }
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled == FEnabled)
        return;
    FEnabled = enabled;
    Invalidate();
}

void TControl::SetColor(TColor color)
{
    // Read before the flag is cleared: a control that was following applies the colour even if it
    // is the one it already has.
    bool wasFollowing = FParentColor;
    FParentColor = false;
    if (color != FColor || wasFollowing)
        ApplyColor(color);
}

void TControl::SetParentColor(bool parentColor)
{
    if (parentColor == FParentColor)
        return;
    FParentColor = parentColor;
    // Has an effect just for True; after False the call returns at once and the colour stays.
    ParentColorChanged();
}

void TControl::ParentColorChanged()
{
    // An equal colour ends the passing on here, so a subtree that already matches is not
    // repainted.
    if (FParentColor && FParent && FParent->Color() != FColor)
        ApplyColor(FParent->Color());
}

void TControl::ApplyColor(TColor color)
{
    FColor = color;
    ColorChanged();
    PassOnColor();
}

void TControl::PassOnColor()
{
    // Just window controls have children. A child that follows goes through ApplyColor and so
    // reaches its own children; one with its own colour shields the controls below it.
    if (auto* window = dynamic_cast<TWinControl*>(this)) {
        for (TControl* child : window->Controls())
            child->ParentColorChanged();
    }
}

void TControl::SetFont(TFont const& font)
{
    FFont.Assign(font); // through OnChange: the control's own font from now on
}

void TControl::SetParentFont(bool parentFont)
{
    if (parentFont == FParentFont)
        return;
    FParentFont = parentFont;
    ParentFontChanged();
}

void TControl::ParentFontChanged()
{
    if (!FParentFont || !FParent)
        return;
    // Marks the change as the parent's while Assign runs. Without it FontChangedInPlace would
    // clear ParentFont, and the control would stop following after the first font it inherited.
    TTemporaryChange fromParent(FUpdatingFromParent, true);
    FFont.Assign(FParent->Font());
}

void TControl::FontChangedInPlace()
{
    if (!FUpdatingFromParent)
        FParentFont = false;
    // The control reacts first, then its children. They copy the font from here, so it must
    // already hold its new value.
    FontChanged();
    PassOnFont();
}

void TControl::PassOnFont()
{
    if (auto* window = dynamic_cast<TWinControl*>(this)) {
        for (TControl* child : window->Controls())
            child->ParentFontChanged();
    }
}

void TControl::SetAlign(TAlign align)
{
    if (align == FAlign)
        return;
    FAlign = align;
    // Going back to alNone leaves the control where it is; its bounds are not restored to what
    // they were before it was aligned.
    if (FParent && FAlign != alNone)
        FParent->AlignControls();
}

void TControl::SetPopupMenu(TPopupMenu* menu)
{
    if (menu == FPopupMenu)
        return;
    // Leaves the old menu's list of users before joining the new one's, so that the control is
    // registered with the menu it names.
    if (FPopupMenu)
        FPopupMenu->RemoveUser({}, this);
    FPopupMenu = menu;
    if (FPopupMenu)
        FPopupMenu->AddUser({}, this);
}

void TControl::SetCursor(TCursor cursor)
{
    if (FCursor == cursor)
        return;
    FCursor = cursor;
    // The form is told because the pointer may be resting over this control; without a form there
    // is nothing to update.
    if (TCustomForm* form = GetParentCustomForm(this))
        form->CursorChanged({}, this);
}

TCursor TControl::EffectiveCursor() const
{
    // The nearest cursor other than crDefault wins: a crDefault label in a crDefault panel takes
    // the cursor of the form.
    for (TControl const* control = this; control; control = control->Parent()) {
        if (control->Cursor() != crDefault)
            return control->Cursor();
    }
    return crArrow;
}

void TControl::SetShowHint(bool showHint)
{
    FParentShowHint = false;
    // Applied even if the value is unchanged. Children compare before taking it over, so those
    // that already agree stop there.
    ApplyShowHint(showHint);
}

void TControl::SetParentShowHint(bool parentShowHint)
{
    if (parentShowHint == FParentShowHint)
        return;
    FParentShowHint = parentShowHint;
    ParentShowHintChanged();
}

void TControl::ParentShowHintChanged()
{
    if (FParentShowHint && FParent && FParent->ShowHint() != FShowHint)
        ApplyShowHint(FParent->ShowHint());
}

void TControl::ApplyShowHint(bool showHint)
{
    FShowHint = showHint;
    if (auto* window = dynamic_cast<TWinControl*>(this)) {
        for (TControl* child : window->Controls())
            child->ParentShowHintChanged();
    }
}

void TControl::Invalidate()
{
    // Without a parent there is no surface to repaint, so this does nothing; a top-level window
    // needs an override.
    if (FParent)
        FParent->InvalidateRect(BoundsRect());
}

void TControl::Repaint()
{
    if (!FParent || !Visible())
        return;
    // The parent paints the area, so whatever lies beneath a control that does not fill its
    // rectangle is drawn too.
    FParent->PaintRegion(BoundsRect());
}

TPoint TControl::ClientOrigin() const
{
    TPoint origin;
    // Stops at the control without a parent, whose own position is not added. A control at (10, 5)
    // in a panel at (20, 30) on a form gives (30, 35).
    for (TControl const* control = this; control->Parent(); control = control->Parent()) {
        origin.X += control->Left();
        origin.Y += control->Top();
    }
    return origin;
}

void TControl::SetCanvasClip(TCanvas& canvas, TRect const& surfaceRect) { canvas.SetSurfaceClip({}, surfaceRect); }

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    // A single press arms the click and the second press of a double-click disarms it, so the pair
    // gives one OnClick.
    if (button == mbLeft && FControlStyle.Contains(csClickEvents))
        FClicked = !shift.Contains(ssDouble);
    // Only arms the drag; it begins once the pointer has moved far enough. This precedes
    // OnMouseDown, so a handler that calls BeginDrag finds one already armed.
    if (button == mbLeft && FDragMode == dmAutomatic && !shift.Contains(ssDouble))
        BeginDrag(false);
    OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    bool clicked = button == mbLeft && FClicked;
    // Cleared before Click runs, so a handler that leads to another release does not click twice.
    if (button == mbLeft)
        FClicked = false;
    // In a control 75 x 25, a release at (80, 10) gives no click but still fires OnMouseUp. When
    // there is a click, OnClick comes before OnMouseUp.
    if (clicked && ClientRect().Contains({ x, y }))
        Click();
    OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) { OnMouseMove(this, shift, x, y); }

void TControl::Click() { OnClick(this); }

void TControl::DblClick() { OnDblClick(this); }

void TControl::BeginDrag(bool immediate, int threshold) { TDragSession::Current().Begin(*this, immediate, threshold); }

void TControl::EndDrag(bool drop) { TDragSession::Current().End(*this, drop); }

// Compares with the session's source, so at most one control at a time reports True.
bool TControl::Dragging() const { return TDragSession::Current().Source() == this; }

void TControl::DragOver(TObject* source, int x, int y, TDragState state, bool& accept)
{
    accept = OnDragOver.Assigned();
    OnDragOver(this, source, x, y, state, accept);
}

void TControl::DragDrop(TObject* source, int x, int y) { OnDragDrop(this, source, x, y); }

void TControl::DoStartDrag() { OnStartDrag(this); }

void TControl::DoEndDrag(TObject* target, int x, int y) { OnEndDrag(this, target, x, y); }

bool TControl::IsAccelerator(int) const { return false; }

void TControl::SetParentComponent(TComponent* parent)
{
    if (auto* window = dynamic_cast<TWinControl*>(parent))
        SetParent(window);
}

TComponent* TControl::GetParentComponent() const { return FParent; }

void TControl::DefineProperties(TPropertyList& list) const
{
    PublishBounds(list);
    PublishTag(list);
    PublishCursor(list);
    PublishHint(list);
}

void TControl::PublishBounds(TPropertyList& list)
{
    // The ranges bind values from a layout; code that calls the setters directly is not held to
    // them.
    list.Value<TControl>("Left", &TControl::Left, &TControl::SetLeft, CoordinateRange);
    list.Value<TControl>("Top", &TControl::Top, &TControl::SetTop, CoordinateRange);
    list.Value<TControl>("Width", &TControl::Width, &TControl::SetWidth, SizeRange);
    list.Value<TControl>("Height", &TControl::Height, &TControl::SetHeight, SizeRange);
}

void TControl::PublishTag(TPropertyList& list)
{
    // The user's own number: any.
    list.Value<TControl>("Tag", &TControl::Tag, &TControl::SetTag, TRange::Of<int>(), TDefault { 0 });
}

void TControl::PublishCursor(TPropertyList& list)
{
    list.ValueAs<TControl, TCursorCodec>("Cursor", &TControl::Cursor, &TControl::SetCursor, TDefault { crDefault });
}

void TControl::PublishHint(TPropertyList& list)
{
    list.Value<TControl>("Hint", &TControl::Hint, &TControl::SetHint, TDefault { std::string() });
}

void TControl::PublishAlign(TPropertyList& list)
{
    list.Value<TControl>("Align", &TControl::Align, &TControl::SetAlign, TDefault { alNone });
}

void TControl::PublishColor(TPropertyList& list)
{
    // A followed colour is not stored: reading it back would go through SetColor, which clears
    // ParentColor and cuts the control off from its parent.
    AddColorProperty<TControl>(list, "Color", &TControl::Color, &TControl::SetColor,
        TStoredWhen<TControl> { [](TControl const& c) { return !c.ParentColor(); } });
}

void TControl::PublishParentColor(TPropertyList& list)
{
    // Compared with the class's own default, not with True. A button starts with False, so it
    // stores ParentColor just when it has been set to True.
    list.Value<TControl>("ParentColor", &TControl::ParentColor, &TControl::SetParentColor,
        TStoredWhen<TControl> { [](TControl const& c) { return c.ParentColor() != c.FParentColorDefault; } });
}

void TControl::PublishFont(TPropertyList& list)
{
    // Published as an object that is edited in place. Reading a stored font changes it through
    // Font(), which clears ParentFont by way of OnChange.
    list.Object<TControl>(
        "Font", [](TControl& c) -> TFont& { return c.Font(); }, [](TControl const& c) { return !c.ParentFont(); });
}

void TControl::PublishParentFont(TPropertyList& list)
{
    list.Value<TControl>("ParentFont", &TControl::ParentFont, &TControl::SetParentFont,
        TStoredWhen<TControl> { [](TControl const& c) { return c.ParentFont() != c.FParentFontDefault; } });
}

void TControl::PublishVisible(TPropertyList& list)
{
    list.Value<TControl>("Visible", &TControl::Visible, &TControl::SetVisible, TDefault { true });
}

void TControl::PublishEnabled(TPropertyList& list)
{
    list.Value<TControl>("Enabled", &TControl::Enabled, &TControl::SetEnabled, TDefault { true });
}

void TControl::PublishShowHint(TPropertyList& list)
{
    // Left out while it follows the parent, for the same reason as Color: SetShowHint clears
    // ParentShowHint.
    list.Value<TControl>("ShowHint", &TControl::ShowHint, &TControl::SetShowHint,
        TStoredWhen<TControl> { [](TControl const& c) { return !c.ParentShowHint(); } });
}

void TControl::PublishPopupMenu(TPropertyList& list)
{
    TPublishedProperty property;
    property.Name = "PopupMenu";
    // A menu is stored by name, so a control without a menu, or with an unnamed one, stores
    // nothing.
    property.Store = [](TPersistent const& object) -> std::optional<TLayoutValue> {
        TPopupMenu const* menu = static_cast<TControl const&>(object).PopupMenu();
        if (!menu || menu->Name().empty())
            return std::nullopt;
        return TLayoutIdentifier { menu->Name() };
    };
    property.Restore = [](TPersistent& object, TLayoutValue const& value, TLayoutContext const& context) {
        auto const* identifier = std::get_if<TLayoutIdentifier>(&value);
        if (!identifier)
            throw Exception("component name expected");
        auto& control = static_cast<TControl&>(object);
        // The name is copied because this may run after `value` is gone. The control is held by
        // reference and must still exist when it runs.
        auto resolve = [&control, name = identifier->Name] {
            // The layout's components all belong to its root, which owns the control too.
            TComponent* found = control.Owner() ? control.Owner()->FindComponent(name) : nullptr;
            auto* menu = dynamic_cast<TPopupMenu*>(found);
            // A failed lookup leaves `menu` null too, so testing `found` first is what tells an
            // unknown name from a component of the wrong type.
            if (!found)
                throw Exception("unknown popup menu '" + name + "'");
            if (!menu)
                throw Exception("'" + name + "' is not a popup menu");
            control.SetPopupMenu(menu);
        };
        // The menu may come later in the layout than the control, so the lookup waits until the
        // objects are read. Without that hook it runs at once, and the menu must already exist.
        if (context.AfterObjects)
            context.AfterObjects(std::move(resolve));
        else
            resolve();
    };
    list.Add(std::move(property));
}

void TControl::PublishParentShowHint(TPropertyList& list)
{
    // The default is a fixed True here; unlike ParentColor and ParentFont, it has no default per
    // class.
    list.Value<TControl>("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint, TDefault { true });
}

void TControl::PublishClickEvents(TPropertyList& list)
{
    list.Event<TControl>("OnClick", &TControl::OnClick);
    list.Event<TControl>("OnDblClick", &TControl::OnDblClick);
}

void TControl::PublishDragMode(TPropertyList& list)
{
    list.Value<TControl>("DragMode", &TControl::DragMode, &TControl::SetDragMode, TDefault { dmManual });
}

void TControl::PublishDragCursor(TPropertyList& list)
{
    list.ValueAs<TControl, TCursorCodec>(
        "DragCursor", &TControl::DragCursor, &TControl::SetDragCursor, TDefault { crDrag });
}

void TControl::PublishMouseEvents(TPropertyList& list)
{
    list.Event<TControl>("OnMouseDown", &TControl::OnMouseDown);
    list.Event<TControl>("OnMouseMove", &TControl::OnMouseMove);
    list.Event<TControl>("OnMouseUp", &TControl::OnMouseUp);
}

// OnStartDrag is published by a function of its own, so that a class can place it elsewhere:
// TButton lists it after the key and mouse events.
void TControl::PublishDragEvents(TPropertyList& list)
{
    list.Event<TControl>("OnDragOver", &TControl::OnDragOver);
    list.Event<TControl>("OnDragDrop", &TControl::OnDragDrop);
    list.Event<TControl>("OnEndDrag", &TControl::OnEndDrag);
}

void TControl::PublishStartDrag(TPropertyList& list) { list.Event<TControl>("OnStartDrag", &TControl::OnStartDrag); }

} // namespace vork
