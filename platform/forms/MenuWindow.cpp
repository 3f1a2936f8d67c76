/*
 * Shows one level of a menu as a borderless form. The constructor measures the visible items once,
 * filling FShown and FRects and fixing the window's size; painting, hit testing and selection then
 * all work with indices into those two parallel lists. OpenAt places and shows the window, and
 * Select changes the highlighted index and asks for a repaint.
 */
#include "platform/forms/internal/MenuWindow.h"

#include "platform/controls/AccelText.h"
#include "platform/controls/MenuItem.h"
#include "platform/controls/StylePainter.h"
#include "platform/draw/Canvas.h"
#include "platform/system/WindowSystem.h"

#include <algorithm>
#include <string>

namespace vork {

namespace {

constexpr int FrameWidth = 3;      // the raised edge's two pixels and one of the menu's colour
constexpr int MarkColumn = 17;     // room for a check or radio mark before the caption
constexpr int ArrowColumn = 17;    // room for a sub-menu's arrow after the caption
constexpr int ShortCutGap = 12;    // between the longest caption and the shortcuts
constexpr int ItemPadding = 5;     // an item is this much taller than its text
constexpr int SeparatorHeight = 8; // the etched line sits in its middle

// Measure and PaintItem both go through here, so a bold default item is given the width that it is
// drawn with.
void SetItemFont(TCanvas& canvas, TFont const& font, TMenuItem const& item)
{
    canvas.SetFont(font);
    canvas.Font().SetStyle(item.Default() ? TFontStyles { fsBold } : TFontStyles {});
}

void DrawCaption(TCanvas& canvas, int x, int y, TAccelText const& caption, TColor color)
{
    canvas.Font().SetColor(color);
    DrawAccelText(canvas, x, y, caption);
}

// A check mark 7 pixels wide, its lowest point at (x + 2, y + 6).
void DrawCheck(TCanvas& canvas, int x, int y, TColor color)
{
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(color);
    static constexpr int drops[] = { 2, 3, 4, 3, 2, 1, 0 };
    // Each column is three pixels tall and starts drops[i] below y: column 2, with a drop of 4,
    // fills rows y + 4 to y + 6.
    for (int i = 0; i < 7; ++i)
        canvas.FillRect({ x + i, y + drops[i], x + i + 1, y + drops[i] + 3 });
    // PaintItem draws captions with a clear brush, so each mark puts the brush back after filling.
    canvas.Brush().SetStyle(bsClear);
}

// A round dot 6 pixels across.
void DrawRadioDot(TCanvas& canvas, int x, int y, TColor color)
{
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(color);
    static constexpr int insets[] = { 2, 1, 0, 0, 1, 2 };
    // The insets cut both ends of a row: row 0 fills only x + 2 and x + 3, rows 2 and 3 all six
    // pixels.
    for (int row = 0; row < 6; ++row)
        canvas.FillRect({ x + insets[row], y + row, x + 6 - insets[row], y + row + 1 });
    canvas.Brush().SetStyle(bsClear);
}

// A solid triangle pointing right, 4 pixels wide and 7 high, its tip at (x + 3, y + 3).
void DrawArrow(TCanvas& canvas, int x, int y, TColor color)
{
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(color);
    // Each column loses a pixel at both ends: column 0 is 7 high, column 3 a single pixel at y +
    // 3.
    for (int column = 0; column < 4; ++column)
        canvas.FillRect({ x + column, y + column, x + column + 1, y + 7 - column });
    canvas.Brush().SetStyle(bsClear);
}

} // namespace

TMenuWindow::TMenuWindow(TMenuItem& parent)
    : TForm(nullptr)
    , FParentItem(&parent)
{
    FPopupKind = TPopupKind::Menu;
    SetBorderStyle(bsNone);
    SetColor(clMenu);
    // Must come before SetClientSize, since it computes FSize.
    Measure();
    SetClientSize(FSize.Width, FSize.Height);
}

void TMenuWindow::Measure()
{
    TCanvas measure;
    int captionWidth = 0;
    int shortCutWidth = 0;
    int lineHeight = 0;
    // Hidden items are left out of FShown, so an index here can differ from the item's place in
    // the parent's Items().
    for (TMenuItem* item : FParentItem->Items()) {
        if (!item->Visible())
            continue;
        FShown.push_back(item);
        SetItemFont(measure, Font(), *item);
        // The tallest font among the visible items sets one height for all text rows.
        lineHeight = std::max(lineHeight, measure.TextHeight(" "));
        if (item->IsLine())
            continue;
        captionWidth = std::max(captionWidth, measure.TextWidth(TAccelText::Parse(item->Caption()).Text));
        shortCutWidth = std::max(shortCutWidth, measure.TextWidth(ShortCutToText(item->ShortCut())));
    }
    int y = FrameWidth;
    for (TMenuItem* item : FShown) {
        int const height = item->IsLine() ? SeparatorHeight : lineHeight + ItemPadding;
        // The right edge stays 0 until the full width is known below.
        FRects.push_back({ FrameWidth, y, 0, y + height });
        y += height;
    }
    // Captions 100 wide and shortcuts 40 wide give 17 + 100 + 17 + 12 + 40 = 186, or 192 with both
    // frames; the rows then run from 3 to 189. Without shortcuts their gap is dropped as well.
    int width = MarkColumn + captionWidth + ArrowColumn;
    if (shortCutWidth > 0)
        width += ShortCutGap + shortCutWidth;
    // A menu with no visible items still gets one pixel row between its frames, 7 in all.
    FSize = { width + 2 * FrameWidth, std::max(y, FrameWidth + 1) + FrameWidth };
    for (TRect& rect : FRects)
        rect.Right = FSize.Width - FrameWidth;
}

void TMenuWindow::OpenAt(TPoint place)
{
    SetBounds(place.X, place.Y, FSize.Width, FSize.Height);
    Show();
    if (NativeWindow())
        NativeWindow()->SetPosition(place.X, place.Y);
}

TRect TMenuWindow::ScreenRect() const { return Bounds(Left(), Top(), FSize.Width, FSize.Height); }

int TMenuWindow::ItemAt(TPoint screenPoint) const
{
    // The window has no border, so subtracting its position is enough to reach the coordinates of
    // FRects.
    TPoint const client { screenPoint.X - Left(), screenPoint.Y - Top() };
    for (std::size_t i = 0; i < FRects.size(); ++i) {
        if (FRects[i].Contains(client))
            return static_cast<int>(i);
    }
    return -1;
}

void TMenuWindow::Select(int index)
{
    // Pointer moves can select the same row over and over; only a real change repaints.
    if (index == FSelected)
        return;
    FSelected = index;
    InvalidateAll();
}

void TMenuWindow::PaintWindow(TCanvas& canvas)
{
    TRect rect = ClientRect();
    // Two one-pixel frames, the outer drawn first, make the raised edge; the rest is filled with
    // the menu's colour before the items go on top.
    TStylePainter::Frame3D(canvas, rect, clBtnFace, cl3DDkShadow, 1);
    TStylePainter::Frame3D(canvas, rect, clBtnHighlight, clBtnShadow, 1);
    canvas.Brush().SetColor(Color());
    canvas.FillRect(rect);
    for (std::size_t i = 0; i < FShown.size(); ++i)
        PaintItem(canvas, static_cast<int>(i));
}

void TMenuWindow::PaintItem(TCanvas& canvas, int index)
{
    TMenuItem const& item = *FShown[static_cast<std::size_t>(index)];
    TRect const rect = ItemRect(index);
    if (item.IsLine()) {
        // The dark and light lines meet at the middle of the separator: with Top 10 they fill rows
        // 13 and 14.
        int const middle = rect.Top + SeparatorHeight / 2 - 1;
        canvas.Brush().SetColor(clBtnShadow);
        canvas.FillRect({ rect.Left, middle, rect.Right, middle + 1 });
        canvas.Brush().SetColor(clBtnHighlight);
        canvas.FillRect({ rect.Left, middle + 1, rect.Right, middle + 2 });
        return;
    }
    bool const selected = index == FSelected;
    canvas.Brush().SetColor(selected ? clHighlight : Color());
    canvas.FillRect(rect);
    SetItemFont(canvas, Font(), item);
    canvas.Brush().SetStyle(bsClear);
    int const textTop = rect.Top + (rect.Height() - canvas.TextHeight(" ")) / 2;
    // The check mark and the arrow are both 7 pixels high; the radio dot, 6 high, starts one pixel
    // lower.
    int const markTop = rect.Top + (rect.Height() - 7) / 2;
    TAccelText const caption = TAccelText::Parse(item.Caption());
    std::string const shortCut = ShortCutToText(item.ShortCut());
    // Shortcuts are aligned on the right, ending where the arrow column begins.
    int const shortCutLeft = rect.Right - ArrowColumn - canvas.TextWidth(shortCut);

    // Disabled text is etched: a white copy one pixel down and right under the grey, except on the bar.
    auto drawAll = [&](int dx, int dy, TColor color) {
        // A radio item that is not checked gets no mark at all.
        if (item.Checked() && item.RadioItem())
            DrawRadioDot(canvas, rect.Left + 6 + dx, markTop + 1 + dy, color);
        else if (item.Checked())
            DrawCheck(canvas, rect.Left + 5 + dx, markTop + dy, color);
        DrawCaption(canvas, rect.Left + MarkColumn + dx, textTop + dy, caption, color);
        if (!shortCut.empty()) {
            canvas.Font().SetColor(color);
            canvas.TextOut(shortCutLeft + dx, textTop + dy, shortCut);
        }
        if (!item.Items().empty())
            DrawArrow(canvas, rect.Right - 10 + dx, markTop + dy, color);
    };
    // The light copy goes first so that the grey text covers it, leaving only its shifted edge
    // visible.
    if (!item.Enabled()) {
        if (!selected)
            drawAll(1, 1, clBtnHighlight);
        drawAll(0, 0, clBtnShadow);
        return;
    }
    drawAll(0, 0, selected ? clHighlightText : clMenuText);
}

} // namespace vork
