/*
 * Splits hint texts at the bar, and measures, places and paints the hint window. CalcHintRect
 * gives the size for a text, ActivateHint stores that text as the caption, and PaintWindow draws
 * it from there. Measuring and painting share the same padding constants and line splitting, so
 * they must change together.
 */
#include "platform/forms/HintWindow.h"

#include "platform/core/Strings.h"
#include "platform/draw/Canvas.h"
#include "platform/forms/Application.h"
#include "platform/system/WindowSystem.h"

#include <algorithm>

namespace vork {

namespace {
// The frame's pixel and the room between it and the text, on each side.
constexpr int FrameWidth = 1;
constexpr int PaddingX = 3;
constexpr int PaddingY = 2;
}

// Without a bar, find returns npos and substr keeps the whole text; "|long" gives an empty short
// hint, which HintShows rejects.
std::string_view GetShortHint(std::string_view hint) { return hint.substr(0, hint.find('|')); }

std::string_view GetLongHint(std::string_view hint)
{
    auto const bar = hint.find('|');
    return bar == std::string_view::npos ? hint : hint.substr(bar + 1);
}

THintWindow::THintWindow(TComponent* owner)
    : TForm(owner)
{
    FPopupKind = TPopupKind::Hint;
    SetBorderStyle(bsNone);
    if (Application)
        SetColor(Application->HintColor());
}

TRect THintWindow::CalcHintRect(std::string_view text)
{
    TCanvas measure;
    measure.SetFont(Font());
    auto const lines = TextLines(text);
    int width = 0;
    for (auto const& line : lines)
        width = std::max(width, measure.TextWidth(line));
    int const height = measure.TextHeight(" ") * static_cast<int>(lines.size());
    return { 0, 0, width + 2 * (FrameWidth + PaddingX), height + 2 * (FrameWidth + PaddingY) };
}

void THintWindow::ActivateHint(TRect const& rect, std::string const& text)
{
    SetCaption(text);
    SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
    if (NativeWindow())
        NativeWindow()->SetPosition(rect.Left, rect.Top);
    // A window that is already open is not shown again, so the new text appears only through this
    // repaint.
    InvalidateAll();
    if (!WindowShown())
        Show();
}

void THintWindow::PaintWindow(TCanvas& canvas)
{
    TRect const client = ClientRect();
    canvas.Brush().SetColor(clBlack);
    canvas.FillRect(client);
    // Filling one pixel further in leaves the black of the first fill as the frame.
    canvas.Brush().SetColor(Color());
    canvas.FillRect(client.Inflated(-FrameWidth, -FrameWidth));
    canvas.Brush().SetStyle(bsClear);
    canvas.Font().SetColor(clBlack);
    int const lineHeight = canvas.TextHeight(" ");
    int y = FrameWidth + PaddingY;
    for (auto const& line : TextLines(Caption())) {
        canvas.TextOut(FrameWidth + PaddingX, y, line);
        y += lineHeight;
    }
}

} // namespace vork
