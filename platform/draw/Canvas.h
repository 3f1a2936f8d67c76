#pragma once

#include "platform/core/Badge.h"
#include "platform/core/Export.h"
#include "platform/draw/Brush.h"
#include "platform/draw/Font.h"
#include "platform/draw/Pen.h"
#include "platform/draw/Rect.h"
#include "platform/draw/Surface.h"

#include <string_view>

namespace VORK_API vork {

class TBitmap;
class TControl;
class TLineBatch;
struct TLineTarget;

// Draws on one surface. Coordinates are relative to the origin; nothing is drawn outside the clip
// rectangle (in surface coordinates).
// A canvas without a surface draws nothing and measures text as usual.
// Every primitive starts alike: translate by the origin, intersect with the clip, return if empty.
class TCanvas {
public:
    // The drawing state as one value. The clip is in surface coordinates; the pen position, like the
    // origin, in canvas coordinates.
    struct TState {
        TPen Pen;
        TBrush Brush;
        TFont Font;
        TPoint Origin;
        TRect Clip;
        TPoint PenPos;
    };

    explicit TCanvas(TSurface* surface = nullptr);

    [[nodiscard]] TSurface* Surface() const { return FSurface; }
    // Binds the canvas to another surface; origin and clip are reset to the whole surface.
    void SetSurface(TSurface* surface);

    [[nodiscard]] TPen& Pen() { return FState.Pen; }
    [[nodiscard]] TBrush& Brush() { return FState.Brush; }
    [[nodiscard]] TFont& Font() { return FState.Font; }
    void SetFont(TFont const& font) { FState.Font.Assign(font); }

    [[nodiscard]] TPoint Origin() const { return FState.Origin; }
    void SetOrigin(TPoint origin) { FState.Origin = origin; }
    // The clip in surface coordinates, never larger than the surface (empty without one).
    [[nodiscard]] TRect ClipRect() const { return FSurface ? FState.Clip.Intersected(FSurface->Bounds()) : TRect {}; }
    // Narrows the clip to `rect`, given in canvas coordinates (relative to the origin).
    void IntersectClipRect(TRect const& rect);
    // Sets the clip in surface coordinates, intersected with the surface's bounds. Only the control
    // layer calls it, to clip a paint to a control on its window's surface.
    void SetSurfaceClip(TBadge<TControl>, TRect const& surfaceRect);

    // Fills `rect` with the brush colour (right and bottom exclusive); with a bsClear brush nothing is filled.
    void FillRect(TRect const& rect);
    // Outline in the pen (one pen-width wide, inside the rectangle), interior in the brush (left alone
    // with a bsClear brush); covers exactly (left, top) to (right - 1, bottom - 1). Swapped corners are
    // put in order first. A pen at least half as wide as a side fills the whole rectangle in its colour.
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(TRect const& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }

    // Copies `sourceRect` of `source` (in its canvas coordinates) to `destRect` of this canvas, plain
    // source copy; clipped to both surfaces and to this canvas's clip (not to the source's clip).
    // Rectangles of different sizes are not stretched: the width and height they have in common are
    // copied from both top-left corners. Source and destination may be the same canvas and overlap.
    void CopyRect(TRect const& destRect, TCanvas const& source, TRect const& sourceRect);
    // Draws the whole bitmap with its top-left corner at (x, y): one CopyRect of all its pixels.
    void Draw(int x, int y, TBitmap const& bitmap);

    [[nodiscard]] TPoint PenPos() const { return FState.PenPos; }
    void MoveTo(int x, int y) { FState.PenPos = { x, y }; }
    // A line from the pen position to (x, y), the end point itself left out; the pen moves to (x, y).
    // The path is Bresenham's: along the longer axis one pixel per step, the other coordinate rounded
    // to nearest (halves away from the start). A pen of width w paints, at every path pixel (px, py),
    // the square from px - (w-1)/2 to px + w/2 and py - (w-1)/2 to py + w/2 inclusive.
    // The same call with the same coordinates always covers the same pixels (so a redraw in another
    // colour covers exactly the first), clipped or not. A line from a point to itself draws nothing.
    // Any int coordinates are safe; only the part of the path that reaches the clip is walked.
    void LineTo(int x, int y);

    // Draws `text` with its cell's top-left corner at (x, y): glyphs in the font colour, the cell
    // (TextWidth x TextHeight) in the brush colour unless the brush style is bsClear. Glyph pixels
    // that overhang the cell (italics, display faces) are drawn too, clipped as usual. The pen moves
    // to the end of the text, (x + TextWidth, y).
    // <windows.h> makes TextOut a macro naming its own TextOutA or TextOutW; the declaration keeps
    // its name whatever came first, and a program that included <windows.h> first calls it through
    // the forwarder its macro names.
#pragma push_macro("TextOut")
#undef TextOut
    void TextOut(int x, int y, std::string_view text);
#pragma pop_macro("TextOut")
#ifdef TextOut
    void TextOut(int x, int y, std::string_view text)
    {
#pragma push_macro("TextOut")
#undef TextOut
        TextOut(x, y, text);
#pragma pop_macro("TextOut")
    }
#endif
    // The advance width of `text` (kerning off) and the line height (ascent plus descent) of the
    // font, the same for every text. Text is UTF-8; a byte outside a valid sequence is its Latin-1
    // character. The font's family is found through fontconfig (never an error: an unknown family
    // gets the closest installed face), and glyphs are monochrome, so the same text gives the same pixels.
    [[nodiscard]] int TextWidth(std::string_view text);
    [[nodiscard]] int TextHeight(std::string_view text);
    [[nodiscard]] TSize TextExtent(std::string_view text) { return { TextWidth(text), TextHeight(text) }; }

    [[nodiscard]] TColor Pixel(int x, int y) const; // clBlack outside the clip
    void SetPixel(int x, int y, TColor color);      // nothing outside the clip

private:
    friend class TLineBatch;

    // `rect` or (x, y) moved by the origin into surface coordinates, clamped to the int range.
    [[nodiscard]] TRect ToSurface(TRect const& rect) const;
    [[nodiscard]] TPoint ToSurface(int x, int y) const;
    [[nodiscard]] TRect ClippedToSurface(TRect const& rect) const;
    void CopyFromSurface(TRect const& destRect, TSurface const& source, TRect const& sourceInSurface);
    // Callers clip. Fills `rect` of the surface and notes it written.
    void FillSurfaceRect(TRect const& rect, TPixel pixel);
    // Where lines clipped to `clip` (not empty, in surface coordinates) are drawn. Takes the surface's
    // rows for writing: the surface's first-write watcher is told.
    [[nodiscard]] TLineTarget LineTarget(TRect const& clip);

    TSurface* FSurface { nullptr };
    TState FState;
};

} // namespace vork
