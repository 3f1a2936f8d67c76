/*
 * Strokes lists of starfield lines with cairo on an offscreen surface that starts black and keeps
 * its pixels from one Draw to the next, so a black streak erases an earlier one.
 */
#include "bench/CairoStreaks.h"

#include <stdexcept>

namespace vork {

TCairoStreaks::TCairoStreaks(int width, int height)
    : FSurface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height))
    , FContext(cairo_create(FSurface))
{
    // cairo_create on a failed surface returns a context already in an error state, so this one
    // check covers both calls.
    if (cairo_status(FContext) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cairo: cannot create the streak surface");
    cairo_set_antialias(FContext, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(FContext, 0, 0, 0);
    cairo_paint(FContext);
}

TCairoStreaks::~TCairoStreaks()
{
    cairo_destroy(FContext);
    cairo_surface_destroy(FSurface);
}

void TCairoStreaks::Draw(std::vector<TStreak> const& streaks)
{
    for (TStreak const& streak : streaks) {
        cairo_set_line_width(FContext, streak.PenWidth);
        // Red sits in the lowest byte: 0x000000FF becomes (1, 0, 0).
        cairo_set_source_rgb(FContext, (streak.Color & 0xFF) / 255.0, ((streak.Color >> 8) & 0xFF) / 255.0,
            ((streak.Color >> 16) & 0xFF) / 255.0);
        // Pixel centres, so a 1-pixel pen covers whole pixels without antialiasing.
        cairo_move_to(FContext, streak.X1 + 0.5, streak.Y1 + 0.5);
        cairo_line_to(FContext, streak.X2 + 0.5, streak.Y2 + 0.5);
        cairo_stroke(FContext);
    }
}

} // namespace vork
