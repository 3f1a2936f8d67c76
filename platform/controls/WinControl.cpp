/*
 * Manages child controls of a window and paints the whole tree onto one surface held by its
 * topmost window. Invalidate and RepaintLater only collect areas; Update paints them through
 * PaintRegion, window by window, each one leaving out what other windows cover. Painted areas
 * climb by MarkChanged to the top-level window, where TakeChangedRegion collects them. FControls
 * lists all children, while FWindows, FGraphics and FTabList hold subsets, so InsertControl and
 * RemoveControl must keep the four in step. List order is stacking order, the last on top.
 */
#include "platform/controls/WinControl.h"

#include "platform/controls/CustomForm.h"
#include "platform/controls/GraphicControl.h"
#include "platform/core/HotPath.h"
#include "platform/core/PropertyList.h"
#include "platform/core/TemporaryChange.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace vork {

namespace {
// Children leave last first as a window is destroyed: the one leaving is found at the back.
template<typename T>
void EraseFromBack(std::vector<T*>& list, TControl const* item)
{
    // Finding nothing is normal: RemoveControl tries every list, though a control is not in all of
    // them.
    auto found = std::find_if(list.rbegin(), list.rend(), [item](T const* listed) { return listed == item; });
    // The base of a reverse iterator lies one past its element, so it is stepped once to erase the
    // right one.
    if (found != list.rend())
        list.erase(std::next(found).base());
}
}

TWinControl::TWinControl(TComponent* owner)
    : TControl(owner)
{
}

TWinControl::~TWinControl()
{
    // Owned components (a form's controls) go while this window is still whole, since each child
    // detaches itself from here; then the children owned by someone else, which die with their
    // window as on the classic platform (each leaves its owner's list as it goes).
    DestroyComponents();
    // Ends only because a control takes itself out of FControls as it is destroyed.
    while (!FControls.empty())
        delete FControls.back();
}

// The new control goes on top of its siblings and last in the tab order. An earlier parent is not
// told here, so the control must have left it before.
void TWinControl::InsertControl(TControl* control)
{
    FControls.push_back(control);
    if (auto* window = dynamic_cast<TWinControl*>(control)) {
        FWindows.push_back(window);
        FTabList.push_back(window);
        window->FSurface = TSurface(); // it paints on this window's top-level surface from now on
    } else if (auto* graphic = dynamic_cast<TGraphicControl*>(control)) {
        FGraphics.push_back(graphic);
    }
    control->FParent = this;
}

void TWinControl::RemoveControl(TControl* control)
{
    // The form hears of it first, while the control is still linked to this window and can be
    // traced to the form.
    if (TCustomForm* form = GetParentCustomForm(this))
        form->ControlRemoved({}, control);
    // What it covered shows this window again.
    if (control->Visible())
        InvalidateRect(control->BoundsRect());
    // By address, not by dynamic_cast: a control that leaves from its own destructor is only a
    // TControl by now.
    EraseFromBack(FControls, control);
    EraseFromBack(FWindows, control);
    EraseFromBack(FTabList, control);
    EraseFromBack(FGraphics, control);
    // TopLevel follows this pointer, so from here on a detached window is its own top.
    control->FParent = nullptr;
    // A window that lives on, detached, paints on memory of its own again.
    if (auto* window = dynamic_cast<TWinControl*>(control))
        window->ResizeSurface();
}

VORK_HOT_PATH TWinControl& TWinControl::TopLevel()
{
    TWinControl* window = this;
    while (window->Parent())
        window = window->Parent();
    return *window;
}

TWinControl const& TWinControl::TopLevel() const
{
    TWinControl const* window = this;
    while (window->Parent())
        window = window->Parent();
    return *window;
}

// The frame buffer takes precedence over the window's own memory. Unlike PaintSurface this gives a
// surface even for a concealed window.
TSurface& TWinControl::Surface()
{
    TWinControl& top = TopLevel();
    return top.FFrameBuffer ? *top.FFrameBuffer : top.OwnSurface();
}

TSurface const& TWinControl::Surface() const
{
    TWinControl const& top = TopLevel();
    return top.FFrameBuffer ? *top.FFrameBuffer : top.OwnSurface();
}

VORK_HOT_PATH TSurface* TWinControl::PaintSurface()
{
    // Concealment is looked up at the top, so it stops painting in the whole tree.
    TWinControl& top = TopLevel();
    if (top.FConcealed)
        return nullptr;
    return top.FFrameBuffer ? top.FFrameBuffer : &top.OwnSurface();
}

TSurface& TWinControl::OwnSurface() const
{
    // Made when first painted or read, at the size of that moment: a window that is built (from a
    // layout, say) and never painted costs no pixels, however large its client area.
    int const width = std::max(ClientWidth(), 0);
    int const height = std::max(ClientHeight(), 0);
    // Resizes only when the client size has changed, so repeated calls cost no more than a
    // comparison. New pixels start in the window's colour.
    if (FSurface.Width() != width || FSurface.Height() != height)
        FSurface.Resize(width, height, PixelFromColor(Color()));
    return FSurface;
}

void TWinControl::SetFrameBuffer(TSurface* buffer)
{
    // Held as a plain pointer and not freed here; whoever supplies the buffer must call this with
    // null or DropFrameBuffer before it goes.
    FFrameBuffer = buffer;
    if (buffer)
        FSurface = TSurface(); // the buffer holds the pixels now
    else
        ResizeSurface();
}

void TWinControl::DropFrameBuffer() noexcept
{
    // Nothing is allocated here: the window's own memory is made again only if it paints again.
    FFrameBuffer = nullptr;
}

// Clips by each ancestor in turn, in this window's coordinates. For a window at (10, 20) in a
// parent with a client area of 100 x 80, the parent's area becomes (-10, -20, 90, 60), so nothing
// right of 90 or below 60 survives.
TRect TWinControl::ClippedByParents(TRect const& rect) const
{
    TRect clip = rect.Intersected(ClientRect());
    TPoint offset;
    for (TWinControl const* window = this; TWinControl const* parent = window->Parent(); window = parent) {
        offset.X += window->Left();
        offset.Y += window->Top();
        clip.Intersect(parent->ClientRect().Translated(-offset.X, -offset.Y));
    }
    return clip;
}

// Visits the visible windows stacked over this one: later siblings of the window itself, then
// later siblings of each ancestor. The offset passed along turns this window's coordinates into
// those of the visited window's parent; subtract it to go the other way.
template<typename Visit>
void TWinControl::ForEachWindowAbove(Visit const& visit) const
{
    TPoint offset;
    for (TWinControl const* window = this; TWinControl const* parent = window->Parent(); window = parent) {
        offset.X += window->Left();
        offset.Y += window->Top();
        auto above = std::find(parent->FWindows.begin(), parent->FWindows.end(), window);
        if (above == parent->FWindows.end())
            continue;
        for (++above; above < parent->FWindows.end(); ++above) {
            if ((*above)->Visible())
                visit(**above, offset);
        }
    }
}

TDisjointRectSet TWinControl::VisibleRegion(TRect const& rect) const
{
    TDisjointRectSet visible = TDisjointRectSet::Of(ClippedByParents(rect));
    if (visible.IsEmpty())
        return visible;
    // Child windows paint their own area, so it is cut out here. In a 100 x 50 window a child over
    // (0, 0, 40, 50) leaves (40, 0, 100, 50). Graphic children stay in, since PaintRegion draws
    // them in the same pass.
    for (TWinControl const* child : FWindows) {
        if (child->Visible())
            visible.Subtract(child->BoundsRect());
    }
    ForEachWindowAbove([&](TWinControl const& above, TPoint offset) {
        visible.Subtract(above.BoundsRect().Translated(-offset.X, -offset.Y));
    });
    return visible;
}

// FInvalid is a single rectangle, so two small areas far apart grow into one that spans both.
// Child windows keep their own and are not invalidated with it.
void TWinControl::InvalidateRect(TRect const& rect) { FInvalid.Unite(rect.Intersected(ClientRect())); }

void TWinControl::Invalidate() { InvalidateRect(ClientRect()); }

void TWinControl::Repaint()
{
    Invalidate();
    Update();
}

void TWinControl::Update()
{
    // Takes over what RepaintLater collected and empties it, so the area is painted once.
    FInvalid.Unite(std::exchange(FRepaintLater, {}));
    if (!FInvalid.IsEmpty()) {
        // Cleared first: a paint that fails is not retried until something invalidates it again.
        TRect region = FInvalid;
        FInvalid = {};
        PaintRegion(region);
    }
    // Children are asked even if this window had nothing to paint, because they collect their
    // invalid areas separately.
    for (TWinControl* window : FWindows) {
        if (window->Visible())
            window->Update();
    }
}

void TWinControl::PaintRegion(TRect const& rect)
{
    TSurface* surface = PaintSurface();
    if (!surface)
        return;
    TDisjointRectSet const visible = VisibleRegion(rect);
    if (visible.IsEmpty())
        return;
    // Drawing code works in client coordinates; the origin shifts it to this window's place on the
    // shared surface.
    TPoint const origin = ClientOrigin();
    if (FCanvas.Surface() != surface)
        FCanvas.SetSurface(surface);
    FCanvas.SetOrigin(origin);
    // The visible region may fall into several rectangles, and the window is painted once for each
    // with the clip set to it. PaintWindow must therefore draw the same picture every time it is
    // called.
    for (TRect const& part : visible) {
        MarkChanged(part);
        // The clip is given in surface coordinates, hence the shift by the origin that the drawing
        // calls do not need.
        SetCanvasClip(FCanvas, part.Translated(origin.X, origin.Y));
        // Font and brush are set again for every part, since painting the part before may have
        // changed them.
        FCanvas.SetFont(Font());
        FCanvas.Brush().SetColor(Color());
        PaintWindow(FCanvas);
        // Graphic children are drawn after the window's background and in list order, so later
        // ones cover earlier ones.
        for (TGraphicControl* child : FGraphics)
            PaintChild(child, part);
    }
}

// The result is one rectangle around all the covered pieces and may include pixels that no control
// covers. It is empty if the control is not a graphic child of this window.
TRect TWinControl::CoveredByControlsAfter(TControl const* control, TRect const& rect) const
{
    TRect covered;
    auto position = std::find(FGraphics.begin(), FGraphics.end(), control);
    if (position == FGraphics.end())
        return covered;
    for (auto above = std::next(position); above != FGraphics.end(); ++above) {
        if ((*above)->Visible())
            covered.Unite((*above)->BoundsRect().Intersected(rect));
    }
    return covered;
}

bool TWinControl::RepaintPending(TRect const& rect) const
{
    // True only if the whole rectangle is already waiting; a partial overlap or an empty rectangle
    // gives false.
    return !rect.IsEmpty() && FRepaintLater.Intersected(rect) == rect;
}

// Kept apart from FInvalid until the next Update, so that RepaintPending can tell such areas from
// ordinary ones.
void TWinControl::RepaintLater(TRect const& rect) { FRepaintLater.Unite(rect.Intersected(ClientRect())); }

void TWinControl::PaintChild(TGraphicControl* child, TRect const& region)
{
    if (!child->Visible())
        return;
    TRect clip = child->BoundsRect().Intersected(region);
    if (!clip.IsEmpty())
        child->PaintControl({}, clip);
}

void TWinControl::PaintWindow(TCanvas& canvas)
{
    canvas.Brush().SetColor(Color());
    canvas.FillRect(ClientRect());
}

// Each level clips the area and moves it into its parent's coordinates, and a hidden level drops
// it. An area of (0, 0, 10, 10) in a window at (5, 5) reaches the parent as (5, 5, 15, 15). Only
// the top-level window stores it.
void TWinControl::MarkChanged(TRect const& rect)
{
    TRect changed = rect.Intersected(ClientRect());
    if (changed.IsEmpty() || !Visible())
        return;
    if (TWinControl* parent = Parent())
        parent->MarkChanged(changed.Translated(Left(), Top()));
    else
        FChanged.Add(changed);
}

void TWinControl::InvalidateCoveringWindows(TRect const& rect)
{
    // `window` repaints the part of `area` (in its parent's client coordinates) that it covers.
    auto invalidateUnder = [](TWinControl& window, TRect const& area) {
        TRect const under = window.BoundsRect().Intersected(area);
        if (!under.IsEmpty())
            window.InvalidateRect(under.Translated(-window.Left(), -window.Top()));
    };
    for (TWinControl* child : FWindows) {
        if (child->Visible())
            invalidateUnder(*child, rect);
    }
    // Here the rectangle goes out to the covering window's parent, so the offset is added, where
    // VisibleRegion brings bounds in and subtracts it.
    ForEachWindowAbove(
        [&](TWinControl& above, TPoint offset) { invalidateUnder(above, rect.Translated(offset.X, offset.Y)); });
}

// Reading also clears, so an area is handed out once. Call it on the top-level window, the only
// one that collects areas.
TDisjointRectSet TWinControl::TakeChangedRegion()
{
    TDisjointRectSet changed = FChanged;
    FChanged.Clear();
    return changed;
}

int TWinControl::TabOrder() const
{
    TWinControl* parent = Parent();
    // Without a parent there is no tab list to have a place in.
    if (!parent)
        return -1;
    auto const& list = parent->FTabList;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int tabOrder)
{
    TWinControl* parent = Parent();
    if (!parent)
        return;
    auto& list = parent->FTabList;
    // Taken out first, so the index counts the other windows only. In A, B, C, moving A to 9
    // clamps to 2 and gives B, C, A; a negative number puts it first.
    std::erase(list, this);
    std::size_t index = static_cast<std::size_t>(std::clamp(tabOrder, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), this);
}

bool TWinControl::CanFocus() const
{
    if (!FTabStop || !Showing())
        return false;
    // One disabled ancestor is enough to refuse the focus.
    for (TControl const* control = this; control; control = control->Parent()) {
        if (!control->Enabled())
            return false;
    }
    return true;
}

bool TWinControl::Focused() const
{
    TCustomForm* form = GetParentCustomForm(this);
    return form && form->ActiveControl() == this;
}

void TWinControl::SetFocus()
{
    if (TCustomForm* form = GetParentCustomForm(this))
        form->SetActiveControl(this);
}

void TWinControl::KeyDown(Word& key, TShiftState shift) { OnKeyDown(this, key, shift); }

void TWinControl::KeyUp(Word& key, TShiftState shift) { OnKeyUp(this, key, shift); }

void TWinControl::DoKeyPress(char& key) { OnKeyPress(this, key); }

void TWinControl::AlignControls()
{
    // Placing a child can lead back here; the flag stops that inner call from starting a second
    // layout halfway through the first.
    if (FAligning)
        return;
    TTemporaryChange aligning(FAligning, true);

    // Each placed child takes its strip from what is left. In an area of 200 x 100, an alTop child
    // 20 high leaves 200 x 80, an alLeft child 50 wide then gets 50 x 80, and alClient receives
    // 150 x 80 at (50, 20).
    TRect area = AlignArea();
    auto place = [&](TAlign align) {
        for (TControl* child : FControls) {
            // Hidden children take no room. Among children with the same alignment, the first in
            // the list lies nearest the edge.
            if (child->Align() != align || !child->Visible())
                continue;
            switch (align) {
            case alTop:
                child->SetBounds(area.Left, area.Top, area.Width(), child->Height());
                area.Top += child->Height();
                break;
            case alBottom:
                // The edge moves before the child is placed, because its top is the new bottom of
                // the remaining area.
                area.Bottom -= child->Height();
                child->SetBounds(area.Left, area.Bottom, area.Width(), child->Height());
                break;
            case alLeft:
                child->SetBounds(area.Left, area.Top, child->Width(), std::max(area.Height(), 0));
                area.Left += child->Width();
                break;
            case alRight:
                area.Right -= child->Width();
                child->SetBounds(area.Right, area.Top, child->Width(), std::max(area.Height(), 0));
                break;
            case alClient:
                // The area is not reduced, so several alClient children lie on top of each other.
                child->SetBounds(area.Left, area.Top, std::max(area.Width(), 0), std::max(area.Height(), 0));
                break;
            case alNone:
                break;
            }
        }
    };
    // The classic order: top and bottom edges take the full width, left and right what remains.
    for (TAlign align : { alTop, alBottom, alLeft, alRight, alClient })
        place(align);
}

TControl* TWinControl::ControlAtPos(TPoint point)
{
    // Windows are searched before graphic controls because they lie over them, whatever their
    // places in FControls. Going backwards finds the topmost first.
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        auto* window = dynamic_cast<TWinControl*>(*it);
        // A hidden or disabled window is passed over and the search goes on beneath it. The point
        // is moved into the child's coordinates before the search descends.
        if (window && window->Visible() && window->Enabled() && window->BoundsRect().Contains(point))
            return window->ControlAtPos({ point.X - window->Left(), point.Y - window->Top() });
    }
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* child = *it;
        if (!dynamic_cast<TWinControl*>(child) && child->Visible() && child->Enabled()
            && child->BoundsRect().Contains(point))
            return child;
    }
    // With no child hit the window itself is the answer, so the result is not null.
    return this;
}

void TWinControl::SetBounds(int left, int top, int width, int height)
{
    TSize const before { ClientWidth(), ClientHeight() };
    TControl::SetBounds(left, top, width, height);
    // A mere move changes no client pixels, so nothing is invalidated or laid out again here.
    if (ClientWidth() != before.Width || ClientHeight() != before.Height) {
        ResizeSurface();
        // Areas collected for the old size are cut to the new one.
        FInvalid.Intersect(ClientRect());
        FRepaintLater.Intersect(ClientRect());
        Invalidate();
        AlignControls();
    }
}

void TWinControl::ResizeSurface()
{
    // Only a top-level window without a frame buffer keeps pixels of its own, and only once they
    // have been made (OwnSurface): they keep what they show where the old and new sizes overlap.
    if (Parent() || FFrameBuffer || FSurface.Pixels().empty())
        return;
    (void)OwnSurface();
}

void TWinControl::GetChildren(std::function<void(TComponent*)> const& visit) const
{
    for (TControl* child : FControls)
        visit(child);
}

void TWinControl::DefineProperties(TPropertyList& list) const { TControl::DefineProperties(list); }

// Written only with a parent, since TabOrder is -1 without one.
void TWinControl::PublishTabOrder(TPropertyList& list)
{
    // Any: the setter clamps it to the places in the parent's tab list.
    list.Value<TWinControl>("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, TRange::Of<int>(),
        TStoredWhen<TWinControl> { [](TWinControl const& c) { return c.Parent() != nullptr; } });
}

void TWinControl::PublishKeyEvents(TPropertyList& list)
{
    list.Event<TWinControl>("OnKeyDown", &TWinControl::OnKeyDown);
    list.Event<TWinControl>("OnKeyPress", &TWinControl::OnKeyPress);
    list.Event<TWinControl>("OnKeyUp", &TWinControl::OnKeyUp);
}

// Compared with a default held by the object, not a fixed value, so classes can start with
// different tab stops.
void TWinControl::PublishTabStop(TPropertyList& list)
{
    list.Value<TWinControl>("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop,
        TStoredWhen<TWinControl> { [](TWinControl const& c) { return c.TabStop() != c.FTabStopDefault; } });
}

void TWinControl::ColorChanged() { Invalidate(); }

void TWinControl::FontChanged() { Invalidate(); }

} // namespace vork
