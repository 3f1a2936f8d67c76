#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace vork {

// One line of a starfield step: its rounded end points, pen width and colour (0x00BBGGRR; the
// background colour for an erasing streak).
struct TStreak {
    int X1 { 0 };
    int Y1 { 0 };
    int X2 { 0 };
    int Y2 { 0 };
    int PenWidth { 1 };
    std::uint32_t Color { 0 };
};

// A cairo image surface of the starfield's size that draws streaks the way a peer would: no
// antialiasing, one cairo_move_to / cairo_line_to / cairo_stroke per streak with its pen.
class TCairoStreaks {
public:
    TCairoStreaks(int width, int height);
    ~TCairoStreaks();
    TCairoStreaks(TCairoStreaks const&) = delete;
    TCairoStreaks& operator=(TCairoStreaks const&) = delete;

    void Draw(std::vector<TStreak> const& streaks);
    [[nodiscard]] unsigned char const* Data() { return cairo_image_surface_get_data(FSurface); }

private:
    cairo_surface_t* FSurface;
    cairo_t* FContext;
};

} // namespace vork
