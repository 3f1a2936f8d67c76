#include "platform/draw/Canvas.h"

#include "platform/core/HotPath.h"
#include "platform/draw/Bitmap.h"
#include "platform/draw/internal/LineDrawing.h"
#include "platform/draw/internal/PixelFill.h"
#include "platform/draw/internal/PixelRows.h"
#include "platform/draw/internal/TextRenderer.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

namespace vork {

namespace {

// The clip of a canvas that was never narrowed: everything, cut down to the surface when used, so a
// bitmap that grows after its canvas was bound still draws on all of its pixels.
constexpr TRect Unbounded { INT_MIN, INT_MIN, INT_MAX, INT_MAX };

// `value` moved by `offset`, clamped to the int range, so that far-out coordinates never wrap around.
int Moved(int value, long long offset)
{
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(value) + offset, INT_MIN, INT_MAX));
}

// The run of the `count` pixels in which `to` differs from `from`, as [first, last): first == last
// when they are equal. Eight pixels (32 bytes) are compared at a time, a fixed-size memcmp the
// compiler turns into two vector compares.
std::pair<std::size_t, std::size_t> DifferingRun(TPixel const* to, TPixel const* from, std::size_t count)
{
    constexpr std::size_t Block = 8;
    constexpr std::size_t BlockBytes = Block * sizeof(TPixel);
    std::size_t first = 0;
    while (first + Block <= count && std::memcmp(to + first, from + first, BlockBytes) == 0)
        first += Block;
    while (first < count && to[first] == from[first])
        ++first;
    if (first == count)
        return { count, count };
    std::size_t last = count;
    while (last - first >= Block && std::memcmp(to + last - Block, from + last - Block, BlockBytes) == 0)
        last -= Block;
    while (to[last - 1] == from[last - 1]) // stops at `first`, which differs
        --last;
    return { first, last };
}

TRect Normalized(int left, int top, int right, int bottom)
{
    return { std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom) };
}

} // namespace

TCanvas::TCanvas(TSurface* surface)
    : FSurface(surface)
{
    FState.Clip = Unbounded;
}

VORK_HOT_PATH void TCanvas::SetSurface(TSurface* surface)
{
    FSurface = surface;
    FState.Origin = {};
    FState.Clip = Unbounded;
}

TRect TCanvas::ToSurface(TRect const& rect) const
{
    TPoint const origin = FState.Origin;
    return { Moved(rect.Left, origin.X), Moved(rect.Top, origin.Y), Moved(rect.Right, origin.X),
        Moved(rect.Bottom, origin.Y) };
}

TPoint TCanvas::ToSurface(int x, int y) const { return { Moved(x, FState.Origin.X), Moved(y, FState.Origin.Y) }; }

TRect TCanvas::ClippedToSurface(TRect const& rect) const { return ToSurface(rect).Intersected(ClipRect()); }

void TCanvas::IntersectClipRect(TRect const& rect) { FState.Clip.Intersect(ToSurface(rect)); }

void TCanvas::SetSurfaceClip(TBadge<TControl>, TRect const& surfaceRect)
{
    FState.Clip = FSurface ? surfaceRect.Intersected(FSurface->Bounds()) : TRect {};
}

void TCanvas::FillSurfaceRect(TRect const& rect, TPixel pixel)
{
    TSurface& surface = *FSurface;
    surface.NoteWritten(rect);
    auto const columns = static_cast<std::size_t>(rect.Width());
    if (rect.Left == 0 && rect.Right == surface.Width() && surface.Stride() == surface.Width()) {
        // Whole rows with nothing between them are one run of memory: fill them in one go. (A view
        // may lie over rows longer than its width, TSurface::Over.)
        FillPixels(surface.Row(rect.Top), columns * static_cast<std::size_t>(rect.Height()), pixel);
        return;
    }
    TPixel* first = surface.Row(rect.Top) + rect.Left;
    FillPixels(first, columns, pixel);
    for (int y = rect.Top + 1; y < rect.Bottom; ++y)
        std::memcpy(surface.Row(y) + rect.Left, first, columns * sizeof(TPixel));
}

void TCanvas::FillRect(TRect const& rect)
{
    if (FState.Brush.Style() == bsClear)
        return;
    TRect target = ClippedToSurface(rect);
    if (target.IsEmpty())
        return;
    FillSurfaceRect(target, PixelFromColor(FState.Brush.Color()));
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    TRect outer = Normalized(left, top, right, bottom);
    TRect visible = ClippedToSurface(outer);
    if (visible.IsEmpty())
        return;
    // The outline lies inside the rectangle: four bands one pen width thick, each clipped on its own.
    int width = FState.Pen.Width();
    TPixel pen = PixelFromColor(FState.Pen.Color());
    auto band = [&](TRect const& part) {
        TRect target = ClippedToSurface(part);
        if (!target.IsEmpty())
            FillSurfaceRect(target, pen);
    };
    if (2LL * width >= static_cast<long long>(outer.Right) - outer.Left
        || 2LL * width >= static_cast<long long>(outer.Bottom) - outer.Top) {
        band(outer);
        return;
    }
    band({ outer.Left, outer.Top, outer.Right, outer.Top + width });
    band({ outer.Left, outer.Bottom - width, outer.Right, outer.Bottom });
    band({ outer.Left, outer.Top + width, outer.Left + width, outer.Bottom - width });
    band({ outer.Right - width, outer.Top + width, outer.Right, outer.Bottom - width });
    if (FState.Brush.Style() == bsClear)
        return;
    TRect inner = ClippedToSurface(
        { outer.Left + width, outer.Top + width, outer.Right - width, outer.Bottom - width });
    if (!inner.IsEmpty())
        FillSurfaceRect(inner, PixelFromColor(FState.Brush.Color()));
}

void TCanvas::CopyRect(TRect const& destRect, TCanvas const& source, TRect const& sourceRect)
{
    if (!FSurface || !source.FSurface)
        return;
    CopyFromSurface(destRect, *source.FSurface, source.ToSurface(sourceRect));
}

void TCanvas::Draw(int x, int y, TBitmap const& bitmap)
{
    if (bitmap.Empty())
        return;
    CopyFromSurface(Bounds(x, y, bitmap.Width(), bitmap.Height()), bitmap.Surface(), bitmap.Surface().Bounds());
}

void TCanvas::CopyFromSurface(TRect const& destRect, TSurface const& source, TRect const& sourceInSurface)
{
    if (!FSurface)
        return;
    // Different sizes are not stretched: the size both rectangles have in common is copied from their
    // top-left corners.
    TRect dest = ToSurface(destRect);
    long long width = std::min<long long>(static_cast<long long>(dest.Right) - dest.Left,
        static_cast<long long>(sourceInSurface.Right) - sourceInSurface.Left);
    long long height = std::min<long long>(static_cast<long long>(dest.Bottom) - dest.Top,
        static_cast<long long>(sourceInSurface.Bottom) - sourceInSurface.Top);
    if (width <= 0 || height <= 0)
        return;
    // Clipping works on the source position and the destination position together: whatever one
    // rectangle loses at an edge, the other loses too.
    long long dx = dest.Left, dy = dest.Top, sx = sourceInSurface.Left, sy = sourceInSurface.Top;
    TRect clip = ClipRect();
    TRect sourceBounds = source.Bounds();
    long long cutLeft = std::max({ 0LL, clip.Left - dx, sourceBounds.Left - sx });
    long long cutTop = std::max({ 0LL, clip.Top - dy, sourceBounds.Top - sy });
    long long right = std::min({ dx + width, static_cast<long long>(clip.Right), sourceBounds.Right - sx + dx });
    long long bottom = std::min({ dy + height, static_cast<long long>(clip.Bottom), sourceBounds.Bottom - sy + dy });
    dx += cutLeft;
    dy += cutTop;
    sx += cutLeft;
    sy += cutTop;
    if (right <= dx || bottom <= dy)
        return;
    auto columns = static_cast<std::size_t>(right - dx);
    int rows = static_cast<int>(bottom - dy);
    bool sameSurface = &source == FSurface;
    // On one surface, rows are copied away from the side the copy moves to, so no source row is
    // overwritten before it is read; memmove takes care of overlap inside a row.
    bool bottomUp = sameSurface && dy > sy;
    if (FSurface->WriteNotes() && !sameSurface) {
        // A surface that notes what is drawn (a window's frame buffer that is copied across to a
        // second buffer) gets only the run of each row that changes, and notes that run: a banner
        // repaints its whole strip for a text moved by a pixel or two.
        for (int row = 0; row < rows; ++row) {
            int const y = static_cast<int>(dy) + row;
            TPixel const* from = source.Scanline(static_cast<int>(sy) + row) + sx;
            TPixel* to = FSurface->Row(y) + dx;
            auto const [first, last] = DifferingRun(to, from, columns);
            if (first == last)
                continue;
            std::memcpy(to + first, from + first, (last - first) * sizeof(TPixel));
            FSurface->NoteWritten({ static_cast<int>(dx + static_cast<long long>(first)), y,
                static_cast<int>(dx + static_cast<long long>(last)), y + 1 });
        }
        return;
    }
    FSurface->NoteWritten(
        { static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(right), static_cast<int>(bottom) });
    for (int i = 0; i < rows; ++i) {
        int row = bottomUp ? rows - 1 - i : i;
        TPixel const* from = source.Scanline(static_cast<int>(sy) + row) + sx;
        TPixel* to = FSurface->Row(static_cast<int>(dy) + row) + dx;
        if (sameSurface)
            std::memmove(to, from, columns * sizeof(TPixel));
        else
            std::memcpy(to, from, columns * sizeof(TPixel));
    }
}

void TCanvas::LineTo(int x, int y)
{
    TPoint from = FState.PenPos;
    FState.PenPos = { x, y };
    if (!FSurface)
        return;
    TRect clip = ClipRect();
    if (clip.IsEmpty())
        return;
    TLinePoint start { static_cast<long long>(from.X) + FState.Origin.X,
        static_cast<long long>(from.Y) + FState.Origin.Y };
    TLinePoint end { static_cast<long long>(x) + FState.Origin.X, static_cast<long long>(y) + FState.Origin.Y };
    TLineTarget const target = LineTarget(clip);
    DrawLine(target.Pixels, target.Stride, target.Clip, target.Notes, start, end, FState.Pen.Width(),
        PixelFromColor(FState.Pen.Color()));
}

TLineTarget TCanvas::LineTarget(TRect const& clip)
{
    // The first pixel and the stride in the target, not read through the surface: stores through a
    // pixel pointer could otherwise be taken to change the surface's own fields, which would then be
    // read again for every pixel.
    TPixel* const pixels = FSurface->Row(0);
    return { pixels, FSurface->Stride(), clip, FSurface->FNotes ? FSurface : nullptr };
}

void TCanvas::TextOut(int x, int y, std::string_view text)
{
    TRect clip = ClipRect();
    if (clip.IsEmpty() || text.empty()) {
        FState.PenPos = { Moved(x, MeasureTextWidth(FState.Font, text)), y };
        return;
    }
    TPoint origin = ToSurface(x, y);
    std::optional<TPixel> cell;
    if (FState.Brush.Style() != bsClear)
        cell = PixelFromColor(FState.Brush.Color());
    TRect written;
    int width = RenderText({ FSurface->Row(0), FSurface->Stride() }, clip, origin, FState.Font, text,
        PixelFromColor(FState.Font.Color()), cell, written);
    FSurface->NoteWritten(written);
    FState.PenPos = { Moved(x, width), y };
}

int TCanvas::TextWidth(std::string_view text) { return MeasureTextWidth(FState.Font, text); }

int TCanvas::TextHeight(std::string_view) { return MeasureTextHeight(FState.Font); }

TColor TCanvas::Pixel(int x, int y) const
{
    TPoint at = ToSurface(x, y);
    if (!ClipRect().Contains(at))
        return clBlack;
    return RGBFromPixel(FSurface->PixelAt(at.X, at.Y));
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    TPoint at = ToSurface(x, y);
    if (!ClipRect().Contains(at))
        return;
    FSurface->SetPixelAt(at.X, at.Y, PixelFromColor(color)); // noted there
}

} // namespace vork
