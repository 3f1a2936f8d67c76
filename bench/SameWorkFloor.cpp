/*
 * Moves and draws a starfield and a scrolling strip straight into 32-bit pixels. TBareStarfield
 * keeps its stars as offsets from the centre and erases a streak by repainting it in colour 0, so
 * the area must keep its pixels between steps. TBareBanner advances an offset on each Tick and
 * rewrites its whole control, so it needs nothing from the previous picture. It does not check the
 * area's size, which must be at least the control's.
 */
#include "bench/SameWorkFloor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace vork::samework {

// A span of at least 10 lets Spawn's loop end: its draws then reach -5, and (-5, -5) has a squared
// length of 50, beyond the 36 it must exceed.
TBareStarfield::TBareStarfield(int width, int height)
    : FWidth(width)
    , FHeight(height)
    , FCenterX(static_cast<float>(width) * 0.5f)
    , FCenterY(static_cast<float>(height) * 0.5f)
    , FSpan(std::max(10, std::min(width, height) / 4))
{
    for (TStar& star : FStars)
        Spawn(star);
}

// The state must not be 0, which xorshift would keep forever; from a non-zero seed it cannot get
// there.
std::uint32_t TBareStarfield::NextRandom()
{
    // xorshift32: cheaper than any library generator, and enough for placing stars.
    FRandomState ^= FRandomState << 13;
    FRandomState ^= FRandomState >> 17;
    FRandomState ^= FRandomState << 5;
    return FRandomState;
}

// Here distance is the squared length, so the loop rejects points within 6 pixels of the centre. A
// tail of (6, 8) gives 100 and a growth of 3 / (100 / 28 * 5) + 1 = 1.168.
void TBareStarfield::Spawn(TStar& star)
{
    float distance = 0;
    int const half = FSpan / 2;
    do {
        star.TailX = static_cast<float>(static_cast<int>(NextRandom() % static_cast<unsigned>(FSpan)) - half);
        star.TailY = static_cast<float>(static_cast<int>(NextRandom() % static_cast<unsigned>(FSpan)) - half);
        distance = star.TailX * star.TailX + star.TailY * star.TailY;
    } while (distance <= 36.0f);
    // Stars born near the centre grow faster, as the intro's do: (speed + 1) / (d^2 / scale * 5) + 1 at the normal
    // speed.
    star.Growth = 3.0f / (distance / 28.0f * 5.0f) + 1.0f;
    // The head starts 1% beyond where the tail will be after one step. Both then grow by the same
    // factor, so the streak lengthens as it flies out.
    star.HeadX = star.TailX * star.Growth * 1.01f;
    star.HeadY = star.TailY * star.Growth * 1.01f;
    std::uint32_t const shade = 96 + NextRandom() % 64;
    star.Color = shade << 16 | (96 + NextRandom() % 64) << 8 | (96 + NextRandom() % 64);
    star.PenWidth = 1 + (NextRandom() % 20 == 0 ? 1 : 0) + (NextRandom() % 20 == 0 ? 1 : 0);
    star.Live = true;
}

// Bresenham's walk for all directions, with dy kept negative. The head's own pixel is not drawn,
// so a streak whose ends truncate to one pixel draws nothing. From (0, 0) to (3, 1) a 1-pixel pen
// fills (0, 0), (1, 0) and (2, 1).
void TBareStarfield::DrawStreak(TPixelArea const& area, TStar const& star, std::uint32_t color) const
{
    int x = static_cast<int>(FCenterX + star.TailX);
    int y = static_cast<int>(FCenterY + star.TailY);
    int const x2 = static_cast<int>(FCenterX + star.HeadX);
    int const y2 = static_cast<int>(FCenterY + star.HeadY);
    int const dx = std::abs(x2 - x), dy = -std::abs(y2 - y);
    int const sx = x < x2 ? 1 : -1, sy = y < y2 ? 1 : -1;
    int error = dx + dy;
    // Pen 2 adds one pixel to the right and below, pen 3 one on each side.
    int const before = (star.PenWidth - 1) / 2, after = star.PenWidth / 2;
    while (x != x2 || y != y2) {
        for (int py = y - before; py <= y + after; ++py)
            for (int px = x - before; px <= x + after; ++px)
                if (px >= 0 && px < area.Width && py >= 0 && py < area.Height)
                    area.Origin[py * area.Pitch + px] = color;
        int const twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void TBareStarfield::Brighten(TStar& star)
{
    // Each channel grows by a draw below Growth^4, capped at 255, as the intro's stars brighten.
    float const g2 = star.Growth * star.Growth;
    auto const range = static_cast<std::uint32_t>(std::lround(g2 * g2));
    std::uint32_t color = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        std::uint32_t const channel = ((star.Color >> shift) & 0xFF) + (range > 1 ? NextRandom() % range : 0);
        // Capping before the shift keeps an overflowing channel from carrying into the next.
        color |= std::min<std::uint32_t>(255, channel) << shift;
    }
    star.Color = color;
}

void TBareStarfield::Step(TPixelArea const& area)
{
    float const marginX = static_cast<float>(FWidth) / 2 + 5, marginY = static_cast<float>(FHeight) / 2 + 5;
    for (TStar& star : FStars) {
        // As in the intro, a star that left the field last step is born now and has nothing to erase.
        if (star.Live)
            DrawStreak(area, star, 0);
        else
            Spawn(star);
        star.TailX *= star.Growth;
        star.TailY *= star.Growth;
        star.HeadX *= star.Growth;
        star.HeadY *= star.Growth;
        Brighten(star);
        DrawStreak(area, star, star.Color);
        // The head lies farther out on the same ray, so once the tail is more than 5 pixels
        // outside, a pen of at most 3 has left nothing on the field to erase.
        star.Live = std::abs(star.TailX) <= marginX && std::abs(star.TailY) <= marginY;
    }
}

TBareBanner::TBareBanner(TAxis axis, int width, int height, int imageWidth, int imageHeight, int pixelsPerTick)
    : FAxis(axis)
    , FWidth(width)
    , FHeight(height)
    , FImageWidth(imageWidth)
    , FImageHeight(imageHeight)
    , FPixelsPerTick(pixelsPerTick)
    , FImage(static_cast<std::size_t>(imageWidth) * static_cast<std::size_t>(imageHeight))
{
    // Some picture of text: stripes, so that no copy can be skipped as unchanged.
    for (std::size_t i = 0; i < FImage.size(); ++i)
        FImage[i] = (i / 3) % 5 == 0 ? 0x000000u : FBackground;
}

void TBareBanner::Fill(TPixelArea const& area, int left, int top, int right, int bottom) const
{
    for (int y = top; y < bottom; ++y) {
        std::uint32_t* const row = area.Origin + static_cast<std::ptrdiff_t>(y) * area.Pitch;
        std::fill(row + left, row + right, FBackground);
    }
}

void TBareBanner::Copy(
    TPixelArea const& area, int imageLeft, int imageTop, int left, int top, int right, int bottom) const
{
    auto const bytes = static_cast<std::size_t>(right - left) * sizeof(std::uint32_t);
    for (int y = top; y < bottom; ++y)
        std::memcpy(area.Origin + static_cast<std::ptrdiff_t>(y) * area.Pitch + left,
            FImage.data() + static_cast<std::ptrdiff_t>(imageTop + y - top) * FImageWidth + imageLeft, bytes);
}

// Writes each pixel of the control once: the visible strip, then what lies before, after and
// beside it. With control 100, image 40 and P = 120 the strip spans [-20, 20), so image columns 20
// to 39 land at 0 to 19. P = 0 and P = 140 both show no strip.
void TBareBanner::Tick(TPixelArea const& area)
{
    bool const horizontal = FAxis == TAxis::Horizontal;
    int const control = horizontal ? FWidth : FHeight;
    int const image = horizontal ? FImageWidth : FImageHeight;
    FPosition += FPixelsPerTick;
    if (FPosition > image + control)
        FPosition = 0;
    // The strip enters at the far edge (right or bottom) and moves towards the near one: in control
    // coordinates it spans [control - P, control - P + image) along the axis, clipped to the control.
    int const first = std::max(0, control - FPosition);
    int const end = std::min(control, control - FPosition + image);
    int const imageFirst = first - (control - FPosition);
    if (horizontal) {
        int const cross = std::min(FHeight, FImageHeight);
        if (end > first) {
            Copy(area, imageFirst, 0, first, 0, end, cross);
            Fill(area, 0, 0, first, cross);
            Fill(area, end, 0, FWidth, cross);
        } else {
            Fill(area, 0, 0, FWidth, cross);
        }
        Fill(area, 0, cross, FWidth, FHeight);
    } else {
        int const cross = std::min(FWidth, FImageWidth);
        if (end > first) {
            Copy(area, 0, imageFirst, 0, first, cross, end);
            Fill(area, 0, 0, cross, first);
            Fill(area, 0, end, cross, FHeight);
        } else {
            Fill(area, 0, 0, cross, FHeight);
        }
        Fill(area, cross, 0, FWidth, FHeight);
    }
}

} // namespace vork::samework
