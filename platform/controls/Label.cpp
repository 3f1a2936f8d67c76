/*
 * Draws a caption of one or more lines on the parent's surface and, with AutoSize on, sizes the
 * label to the measured text. The setters do nothing when the value stays the same; otherwise they
 * repaint, resize through AdjustBounds, or both. TextSize and Paint take their lines and widths
 * from the same helpers, so measuring and drawing agree. Nothing is resized while the label is
 * loading; Loaded catches up afterwards.
 */
#include "platform/controls/Label.h"

#include "platform/controls/AccelText.h"
#include "platform/core/ChangeValue.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vork {

std::span<char const* const> EnumNames(TTextLayout)
{
    static constexpr std::array<char const*, 3> names { "tlTop", "tlCenter", "tlBottom" };
    return names;
}

TLabel::TLabel(TComponent* owner)
    : TGraphicControl(owner)
{
    // SetTransparent touches csOpaque only when its value changes, so the flag has to be set here
    // for a new label.
    SetControlStyle(ControlStyle().Include(csOpaque));
    SetBounds(0, 0, 65, 17);
}

void TLabel::SetCaption(std::string caption)
{
    if (!ChangeValue(FCaption, std::move(caption)))
        return;
    // A new caption can measure the same as the old one, so the repaint cannot be left to a change
    // of bounds.
    Invalidate();
    AdjustBounds();
}

void TLabel::SetAutoSize(bool autoSize)
{
    if (!ChangeValue(FAutoSize, autoSize))
        return;
    // Switching it off keeps the present size, as AdjustBounds then returns at once.
    AdjustBounds();
}

void TLabel::SetTransparent(bool transparent)
{
    if (!ChangeValue(FTransparent, transparent))
        return;
    // Repaint paints an opaque control directly, without the parent's background. A transparent
    // label must drop csOpaque, or its old text would stay visible under the new.
    TControlStyle style = ControlStyle();
    if (transparent)
        style.Exclude(csOpaque);
    else
        style.Include(csOpaque);
    SetControlStyle(style);
    Invalidate();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    if (!ChangeValue(FAlignment, alignment))
        return;
    Invalidate();
}

void TLabel::SetLayout(TTextLayout layout)
{
    if (!ChangeValue(FLayout, layout))
        return;
    Invalidate();
}

void TLabel::SetShowAccelChar(bool show)
{
    if (!ChangeValue(FShowAccelChar, show))
        return;
    Invalidate();
    AdjustBounds();
}

std::vector<std::string> TLabel::Lines() const { return TextLines(FCaption); }

namespace {
TAccelText Shown(std::string const& line, bool showAccelChar)
{
    // With accelerators off the line is taken literally, and -1 says that it has no accelerator
    // character.
    return showAccelChar ? TAccelText::Parse(line) : TAccelText { line, -1 };
}
}

TSize TLabel::TextSize() const
{
    // A separate canvas lets the label be measured without a parent, and leaves the state of its
    // own canvas alone.
    TCanvas measure;
    measure.SetFont(Font());
    // An empty caption measures as a blank, as on the classic platform.
    if (FCaption.empty())
        return measure.TextExtent(" ");
    auto lines = Lines();
    int width = 0;
    for (auto const& line : lines)
        width = std::max(width, AccelTextWidth(measure, Shown(line, FShowAccelChar)));
    // Every line gets the height of a blank, so empty lines count too: three lines at 13 make 39.
    int lineHeight = measure.TextHeight(" ");
    return { width, lineHeight * static_cast<int>(lines.size()) };
}

void TLabel::AdjustBounds()
{
    if (!FAutoSize || IsLoading())
        return;
    // The caption's size, kept to what a layout can store: a long caption in a huge font measures
    // wider than that, and the label's own layout would then be refused when read back.
    auto keepInside = [](int value, TRange range) {
        return static_cast<int>(std::clamp<std::int64_t>(value, range.Min, range.Max));
    };
    TSize size = TextSize();
    size.Width = keepInside(size.Width, SizeRange);
    size.Height = keepInside(size.Height, SizeRange);
    int left = Left();
    // Right-justified text keeps its right edge: with Left 100 and Width 65, a new width of 40
    // moves Left to 125.
    if (FAlignment == taRightJustify)
        left = keepInside(Left() + Width() - size.Width, CoordinateRange);
    SetBounds(left, Top(), size.Width, size.Height);
}

void TLabel::Loaded()
{
    TGraphicControl::Loaded();
    AdjustBounds();
}

void TLabel::FontChanged()
{
    TGraphicControl::FontChanged();
    AdjustBounds();
}

void TLabel::Paint()
{
    TCanvas& canvas = Canvas();
    if (!FTransparent) {
        canvas.Brush().SetColor(Color());
        canvas.FillRect(ClientRect());
    }
    canvas.Brush().SetStyle(bsClear);
    auto lines = Lines();
    int lineHeight = canvas.TextHeight(" ");
    int textHeight = lineHeight * static_cast<int>(lines.size());
    int y = 0;
    // In a height of 40, two lines of 13 start at 7 when centred and at 14 at the bottom. Text
    // taller than the label gives a negative y, and the clip cuts off what lies above.
    if (FLayout == tlCenter)
        y = (Height() - textHeight) / 2;
    else if (FLayout == tlBottom)
        y = Height() - textHeight;
    for (auto const& line : lines) {
        TAccelText shown = Shown(line, FShowAccelChar);
        int width = AccelTextWidth(canvas, shown);
        // Each line is aligned by its own width: 40 wide in a label of 65, it starts at 25
        // right-justified and at 12 centred.
        int x = 0;
        if (FAlignment == taRightJustify)
            x = Width() - width;
        else if (FAlignment == taCenter)
            x = (Width() - width) / 2;
        DrawAccelText(canvas, x, y, shown);
        y += lineHeight;
    }
}

// While loading, the setters only store and invalidate, so the order in which caption, font and
// AutoSize are read does not affect the final size.
void TLabel::DefineProperties(TPropertyList& list) const
{
    TControl::DefineProperties(list);
    PublishAlign(list);
    list.Value<TLabel>("Alignment", &TLabel::Alignment, &TLabel::SetAlignment, TDefault { taLeftJustify });
    list.Value<TLabel>("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize, TDefault { true });
    list.Value<TLabel>("Caption", &TLabel::Caption, &TLabel::SetCaption);
    PublishColor(list);
    PublishDragCursor(list);
    PublishDragMode(list);
    PublishEnabled(list);
    PublishFont(list);
    PublishParentColor(list);
    PublishParentFont(list);
    PublishParentShowHint(list);
    list.Value<TLabel>("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar, TDefault { true });
    PublishPopupMenu(list);
    PublishShowHint(list);
    list.Value<TLabel>("Transparent", &TLabel::Transparent, &TLabel::SetTransparent, TDefault { false });
    list.Value<TLabel>("Layout", &TLabel::Layout, &TLabel::SetLayout, TDefault { tlTop });
    PublishVisible(list);
    PublishClickEvents(list);
    PublishDragEvents(list);
    PublishMouseEvents(list);
    PublishStartDrag(list);
}

} // namespace vork
