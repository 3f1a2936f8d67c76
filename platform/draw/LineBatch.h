#pragma once

#include "platform/core/Export.h"
#include "platform/draw/Color.h"
#include "platform/draw/Rect.h"

#include <cstddef>

namespace VORK_API vork {

class TCanvas;
class TLineLog;
class TRowSpans;
class TSurface;

// Lines drawn one after another on one canvas, each exactly as
//     canvas.Pen().SetWidth(width); canvas.Pen().SetColor(color); canvas.MoveTo(...); canvas.LineTo(...);
// would draw it (the same pixels, noted alike), with what the lines share read once instead of for
// each: the surface's first row and stride, the origin, the clip, whether the surface notes what is
// drawn. A starfield draws some 500 lines of three or four pixels a step, where setting up a line
// cost more than walking it.
// Lines are held back and drawn in their order a few dozen at a time, the last of them when the
// batch ends: a call per line, and its stack frame, cost as much as drawing the line. So while a
// batch lives, nothing else draws on its canvas or reads the pixels it draws on, and the canvas's
// surface, origin and clip stay as they are. When it ends, the canvas's pen (width and colour) and
// position are what the last line's calls would have left; a batch that drew no line leaves them
// alone.
class TLineBatch {
public:
    // Inline, as the end is: a starfield makes one in every step, also when it draws nothing (its
    // window minimised), and that step's code is best kept in few places.
    explicit TLineBatch(TCanvas& canvas)
        : FCanvas(canvas)
    {
    }
    // A batch not ended (an exception on its way out of the drawing) draws what it holds and leaves
    // the pen; a failure to do so (a line log that cannot grow) is not raised from a destructor.
    ~TLineBatch()
    {
        if (FHeld != 0 || FLastWidth != 0) {
            try {
                Finish();
            } catch (...) {
            }
        }
    }
    TLineBatch(TLineBatch const&) = delete;
    TLineBatch& operator=(TLineBatch const&) = delete;
    TLineBatch(TLineBatch&&) = delete;
    TLineBatch& operator=(TLineBatch&&) = delete;

    // The line from `from` to `to` (canvas coordinates, `to` left out) with a pen `width` wide (1 for
    // less) in `color`, clipped as the canvas clips. Inline: it only holds the line back.
    void Line(TPoint from, TPoint to, int width, TColor color)
    {
        FHeldLines[FHeld] = { from, to, width, color };
        if (++FHeld == HeldLimit)
            DrawHeld();
    }

    // Draws the lines still held back and leaves the canvas's pen and position as the last line's
    // calls would have: what drawing raises (a line log that cannot grow) reaches the caller here.
    void End()
    {
        if (FHeld != 0 || FLastWidth != 0)
            Finish();
        FLastWidth = 0;
    }

private:
    struct THeldLine {
        TPoint From;
        TPoint To;
        int Width;
        TColor Color;
    };
    // A few hundred bytes of the stack, which a step's lines pass through while they are warm.
    static constexpr int HeldLimit = 32;

    // Draws the lines held back, in order, and leaves the canvas the pen and position the last
    // line's calls would have left.
    void Finish();
    // Draws the lines held back, in order.
    void DrawHeld();
    // Reads the surface and the clip at the first line drawn, so a batch that draws nothing tells
    // the surface's first-write watcher nothing. False when there is nothing to draw on.
    bool TakeTarget();
    // Any line, drawn as TCanvas::LineTo draws it: out of line, apart from the usual one.
    void DrawAnyLine(TPoint from, TPoint to, int penWidth, TPixel pen) const;

    TCanvas& FCanvas;
    TPixel* FPixels { nullptr }; // the surface's first row once taken; nullptr before
    std::ptrdiff_t FStride { 0 };
    TRect FClip;
    TSurface* FNotes { nullptr };
    TRowSpans* FRowNotes { nullptr }; // FNotes's, where the usual line notes its box itself
    TLineLog* FLog { nullptr };       // FNotes's, where the usual line is logged instead
    long long FOriginX { 0 };
    long long FOriginY { 0 };
    // The usual line, one pixel wide, is drawn straight when both ends lie in the clip, tested in
    // canvas coordinates: x - FInsideLeft < FInsideWidth as unsigned numbers, and the same for y;
    // on a surface that notes what is drawn it notes the box of its path as LineTo does, or goes into
    // the surface's line log if it has one.
    long long FInsideLeft { 0 };
    long long FInsideTop { 0 };
    unsigned long long FInsideWidth { 0 };
    unsigned long long FInsideHeight { 0 };
    std::ptrdiff_t FOriginOffset { 0 }; // from the first pixel to the origin's
    int FLastWidth { 0 };               // 0 until a line is drawn
    TColor FLastColor { 0 };
    TPoint FLastTo;
    int FHeld { 0 }; // lines held back, the first FHeld of FHeldLines
    THeldLine FHeldLines[HeldLimit];
};

} // namespace vork
