#include "platform/controls/WinControl.h"

#include "platform/controls/CustomForm.h"
#include "platform/controls/GraphicControl.h"
#include "platform/core/PropertyList.h"
#include "platform/core/TemporaryChange.h"

#include <algorithm>

TWinControl::TWinControl(TComponent* owner)
    : TControl(owner)
    , FCanvas(&FSurface)
{
}

TWinControl::~TWinControl()
{
    // Owned components (a form's controls) go while this window is still whole, since each child
    // detaches itself from here; then the children owned by someone else, which die with their
    // window as on the classic platform (each leaves its owner's list as it goes).
    DestroyComponents();
    while (!FControls.empty())
        delete FControls.back();
}

void TWinControl::InsertControl(TControl* control)
{
    FControls.push_back(control);
    if (auto* window = dynamic_cast<TWinControl*>(control))
        FTabList.push_back(window);
    control->FParent = this;
}

void TWinControl::RemoveControl(TControl* control)
{
    if (TCustomForm* form = GetParentCustomForm(this))
        form->ControlRemoved({}, control);
    if (control->Visible()) {
        if (dynamic_cast<TWinControl*>(control))
            MarkChanged(control->BoundsRect());
        else
            InvalidateRect(control->BoundsRect());
    }
    std::erase(FControls, control);
    if (auto* window = dynamic_cast<TWinControl*>(control))
        std::erase(FTabList, window);
    control->FParent = nullptr;
}

void TWinControl::InvalidateRect(TRect const& rect)
{
    FInvalid.Unite(rect.Intersected(ClientRect()));
}

void TWinControl::Invalidate()
{
    InvalidateRect(ClientRect());
}

void TWinControl::Repaint()
{
    Invalidate();
    Update();
}

void TWinControl::Update()
{
    if (!FInvalid.IsEmpty()) {
        // Cleared first: a paint that fails is not retried until something invalidates it again.
        TRect region = FInvalid;
        FInvalid = {};
        PaintRegion(region);
    }
    for (TControl* child : FControls) {
        if (auto* window = dynamic_cast<TWinControl*>(child); window && window->Visible())
            window->Update();
    }
}

void TWinControl::PaintRegion(TRect const& rect)
{
    TRect region = rect.Intersected(ClientRect());
    if (region.IsEmpty())
        return;
    MarkChanged(region);
    FCanvas.SetSurface(&FSurface);
    SetCanvasClip(FCanvas, region);
    FCanvas.SetFont(Font());
    FCanvas.Brush().SetColor(Color());
    PaintWindow(FCanvas);
    for (TControl* child : FControls)
        PaintChild(child, region);
}

void TWinControl::PaintControlsAfter(TControl const* first, TRect const& rect)
{
    TRect region = rect.Intersected(ClientRect());
    if (region.IsEmpty())
        return;
    auto position = std::find(FControls.begin(), FControls.end(), first);
    if (position == FControls.end())
        return;
    for (++position; position != FControls.end(); ++position)
        PaintChild(*position, region);
}

void TWinControl::PaintChild(TControl* child, TRect const& region)
{
    auto* graphic = dynamic_cast<TGraphicControl*>(child);
    if (!graphic || !graphic->Visible())
        return;
    TRect clip = graphic->BoundsRect().Intersected(region);
    if (!clip.IsEmpty())
        graphic->PaintControl({}, clip);
}

void TWinControl::PaintWindow(TCanvas& canvas)
{
    canvas.Brush().SetColor(Color());
    canvas.FillRect(ClientRect());
}

void TWinControl::MarkChanged(TRect const& rect)
{
    TRect changed = rect.Intersected(ClientRect());
    if (changed.IsEmpty() || !Visible())
        return;
    if (TWinControl* parent = Parent())
        parent->MarkChanged(changed.Translated(Left(), Top()));
    else
        AddChangedPart(changed);
}

void TWinControl::AddChangedPart(TRect part)
{
    FChanged.Unite(part);
    // A part that overlaps others absorbs them; the grown part may then overlap more.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = FChangedParts.begin(); it != FChangedParts.end(); ++it) {
            if (!it->Intersected(part).IsEmpty()) {
                part.Unite(*it);
                FChangedParts.erase(it);
                merged = true;
                break;
            }
        }
    }
    FChangedParts.push_back(part);
    if (FChangedParts.size() > MaxChangedParts)
        FChangedParts.assign(1, FChanged);
}

TRect TWinControl::TakeChangedRect()
{
    TRect changed = FChanged;
    FChanged = {};
    FChangedParts.clear();
    return changed;
}

std::vector<TRect> TWinControl::TakeChangedRegion()
{
    std::vector<TRect> parts = std::move(FChangedParts);
    FChangedParts.clear();
    FChanged = {};
    return parts;
}

void TWinControl::ComposeInto(TSurface& frame, TRect const& region, TPoint origin, TRect const& clip) const
{
    TRect own = Bounds(origin.X, origin.Y, FSurface.Width(), FSurface.Height());
    TRect area = own.Intersected(clip).Intersected(region).Intersected(frame.Bounds());
    if (area.IsEmpty())
        return;
    for (int y = area.Top; y < area.Bottom; ++y) {
        TPixel const* source = FSurface.Scanline(y - origin.Y) + (area.Left - origin.X);
        std::copy(source, source + area.Width(), frame.Scanline(y) + area.Left);
    }
    for (TControl* child : FControls) {
        auto* window = dynamic_cast<TWinControl*>(child);
        if (!window || !window->Visible())
            continue;
        TPoint childOrigin { origin.X + window->Left(), origin.Y + window->Top() };
        window->ComposeInto(frame, region, childOrigin, area);
    }
}

int TWinControl::TabOrder() const
{
    TWinControl* parent = Parent();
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
    std::erase(list, this);
    std::size_t index = static_cast<std::size_t>(std::clamp(tabOrder, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), this);
}

bool TWinControl::CanFocus() const
{
    if (!FTabStop || !Showing())
        return false;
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

void TWinControl::KeyDown(int, TShiftState) { }

void TWinControl::KeyUp(int, TShiftState) { }

void TWinControl::AlignControls()
{
    if (FAligning)
        return;
    TTemporaryChange aligning(FAligning, true);

    TRect area = AlignArea();
    auto place = [&](TAlign align) {
        for (TControl* child : FControls) {
            if (child->Align() != align || !child->Visible())
                continue;
            switch (align) {
            case alTop:
                child->SetBounds(area.Left, area.Top, area.Width(), child->Height());
                area.Top += child->Height();
                break;
            case alBottom:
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
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        auto* window = dynamic_cast<TWinControl*>(*it);
        if (window && window->Visible() && window->Enabled() && window->BoundsRect().Contains(point))
            return window->ControlAtPos({ point.X - window->Left(), point.Y - window->Top() });
    }
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* child = *it;
        if (!dynamic_cast<TWinControl*>(child) && child->Visible() && child->Enabled() && child->BoundsRect().Contains(point))
            return child;
    }
    return this;
}

void TWinControl::SetBounds(int left, int top, int width, int height)
{
    TControl::SetBounds(left, top, width, height);
    if (ClientWidth() != FSurface.Width() || ClientHeight() != FSurface.Height()) {
        ResizeSurface();
        Invalidate();
        AlignControls();
    }
}

void TWinControl::ResizeSurface()
{
    FSurface.Resize(std::max(ClientWidth(), 0), std::max(ClientHeight(), 0), PixelFromColor(Color()));
    FCanvas.SetSurface(&FSurface);
    FInvalid.Intersect(ClientRect());
}

void TWinControl::GetChildren(std::function<void(TComponent*)> const& visit) const
{
    for (TControl* child : FControls)
        visit(child);
}

void TWinControl::DefineProperties(TPropertyList& list) const
{
    TControl::DefineProperties(list);
}

void TWinControl::PublishTabOrder(TPropertyList& list)
{
    list.Value<TWinControl>("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder,
        TStoredWhen<TWinControl> { [](TWinControl const& c) { return c.Parent() != nullptr; } });
}

void TWinControl::PublishTabStop(TPropertyList& list)
{
    list.Value<TWinControl>("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop,
        TStoredWhen<TWinControl> { [](TWinControl const& c) { return c.TabStop() != c.FTabStopDefault; } });
}

void TWinControl::ColorChanged()
{
    Invalidate();
}

void TWinControl::FontChanged()
{
    Invalidate();
}
