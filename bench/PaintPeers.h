#pragma once

#include "bench/PaintPlan.h"

#include <cstdint>
#include <vector>

namespace vork {

// The strip image and the window's surface that a replayed paint reads and writes; they outlive
// the benchmark loop, as the banner's strip image and the form's surface do.
class TPaintTargets {
public:
    // The strip holds a fixed pattern, or a copy of `strip` (StripWidth x StripHeight pixels) when given.
    explicit TPaintTargets(TPaintPlan const& plan, std::uint32_t const* strip = nullptr);

    [[nodiscard]] std::uint32_t* Strip() { return FStrip.data(); }
    [[nodiscard]] std::uint32_t* Window() { return FWindow.data(); }
    [[nodiscard]] std::uint32_t WindowPixel(int x, int y) const;

private:
    int FWindowWidth;
    std::vector<std::uint32_t> FStrip;
    std::vector<std::uint32_t> FWindow;
};

// The paint done by pixman: pixman_image_create_bits for the frame, pixman_fill, one pixman_blt per
// copy, pixman_blt of the frame onto the window, pixman_image_unref.
void PixmanPaint(TPaintPlan const& plan, TPaintTargets& targets);

// The same bytes moved by hand: malloc, memset, memcpy per row of every copy, memcpy per row of the
// frame onto the window, free. What no drawing library can beat by much.
void MemcpyPaint(TPaintPlan const& plan, TPaintTargets& targets);

} // namespace vork
