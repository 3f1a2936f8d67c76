#include "banner/Banner.h"

#include "platform/core/ChangeValue.h"
#include "platform/core/Strings.h"
#include "platform/draw/Bitmap.h"
#include "platform/draw/DisjointRectSet.h"

#include <algorithm>

namespace vork {

// Building the strip image: from one text, from the lines, or from an assigned picture.

TCanvas& TBanner::StartNewImage()
{
    FBitmap = std::make_unique<TBitmap>();
    TCanvas& canvas = FBitmap->Canvas();
    canvas.SetFont(Font());
    canvas.Pen().SetColor(Color());
    canvas.Brush().SetColor(Color());
    return canvas;
}

void TBanner::FillWithColor(TCanvas& canvas, int width, int height) const
{
    canvas.Pen().SetColor(Color());
    canvas.Brush().SetColor(Color());
    canvas.Rectangle(0, 0, width, height);
}

void TBanner::FillWithColor(TCanvas& canvas, TDisjointRectSet const& parts) const
{
    canvas.Brush().SetColor(Color());
    canvas.Brush().SetStyle(bsSolid);
    for (TRect const& part : parts)
        canvas.FillRect(part);
}

void TBanner::SetScrollText(std::string text)
{
    SetEnabled(false);
    FLines->Clear();
    TCanvas& canvas = StartNewImage();
    FBitmap->SetWidth(canvas.TextWidth(text));
    FBitmap->SetHeight(canvas.TextHeight(text));
    FillWithColor(canvas, FBitmap->Width(), FBitmap->Height());
    canvas.TextOut(0, 0, text);
    FScrollText = std::move(text);
    if (FAutoEnable)
        SetEnabled(true);
}

void TBanner::BuildLinesImage()
{
    bool const wasEnabled = FEnabled;
    SetEnabled(false);
    FScrollText.clear();
    TCanvas& canvas = StartNewImage();

    int widest = 0;
    for (int i = 0; i < FLines->Count(); ++i)
        widest = std::max(widest, canvas.TextWidth((*FLines)[i]));
    // Every row is as tall as "Xj" whatever its own characters, so an empty line keeps its row.
    int const lineHeight = canvas.TextHeight("Xj");
    FBitmap->SetWidth(widest);
    FBitmap->SetHeight(FLines->Count() * lineHeight);
    FillWithColor(canvas, widest, FBitmap->Height());

    for (int i = 0; i < FLines->Count(); ++i) {
        std::string const& line = (*FLines)[i];
        int const width = canvas.TextWidth(line);
        int x = 0;
        if (FLinesAlign == taRightJustify)
            x = widest - width;
        else if (FLinesAlign == taCenter)
            x = (widest - width) / 2;
        canvas.TextOut(x, i * lineHeight, line);
    }

    if (wasEnabled || FAutoEnable)
        SetEnabled(true);
}

void TBanner::SetBitmap(TBitmap const* picture)
{
    if (!FBitmap)
        FBitmap = std::make_unique<TBitmap>();
    if (picture != FBitmap.get())
        FBitmap->Assign(picture);
    FScrollText.clear();
    FLines->Clear();
    // The write never disables on its own; but a scrolling banner left over an empty copy would tick
    // over nothing, so it stops, and the caller learns that there is nothing to show.
    if (FEnabled && ImageEmpty()) {
        SetEnabled(false);
        RaiseNothingToShow();
    }
    if (FAutoEnable && FBitmap->Width() != 0)
        SetEnabled(true);
}

void TBanner::SetLines(TStrings const& lines)
{
    if (!FLines)
        FLines = std::make_unique<TStringList>();
    // Writing the banner's own list back is no change; copying it onto itself could empty it.
    if (&lines != FLines.get())
        FLines->Assign(lines);
    BuildLinesImage();
}

void TBanner::SetLinesAlign(TAlignment align)
{
    if (!ChangeValue(FLinesAlign, align))
        return;
    if (FLines->Count() > 0)
        BuildLinesImage();
}

} // namespace vork
