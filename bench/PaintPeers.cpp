/*
 * Replays a paint plan in two ways, through pixman and through plain memset and memcpy, over the
 * same kind of strip and window buffers. Each replay allocates a frame, fills it, copies the
 * plan's rectangles into it in order, copies the frame onto the window and frees it, so the
 * allocation is part of the paint. Neither clips: the rectangles must already lie inside strip and
 * frame, and the frame inside the window.
 */
#include "bench/PaintPeers.h"

#include <pixman.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace vork {

// The extra word keeps the strip buffer non-empty even when the strip has no pixels.
TPaintTargets::TPaintTargets(TPaintPlan const& plan, std::uint32_t const* strip)
    : FWindowWidth(plan.WindowWidth)
    , FStrip(static_cast<std::size_t>(plan.StripWidth) * plan.StripHeight + 1, 0x123456)
    , FWindow(static_cast<std::size_t>(plan.WindowWidth) * plan.WindowHeight, 0)
{
    // A pattern, so the copies move real data and a wrong source shows in a check.
    for (std::size_t i = 0; i < FStrip.size(); ++i)
        FStrip[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF;
    // Reads the pixels as one block, so the source rows must follow one another without padding.
    if (strip)
        std::memcpy(FStrip.data(), strip, static_cast<std::size_t>(plan.StripWidth) * plan.StripHeight * 4);
}

std::uint32_t TPaintTargets::WindowPixel(int x, int y) const
{
    return FWindow[static_cast<std::size_t>(y) * FWindowWidth + x];
}

void PixmanPaint(TPaintPlan const& plan, TPaintTargets& targets)
{
    int const frameStride = plan.FrameWidth * 4;
    // With null bits pixman allocates the pixels itself and frees them with the last unref.
    pixman_image_t* frame = pixman_image_create_bits(
        PIXMAN_x8r8g8b8, plan.FrameWidth, plan.FrameHeight, nullptr, frameStride);
    if (!frame)
        throw std::bad_alloc();
    std::uint32_t* bits = pixman_image_get_data(frame);
    // The stride is in bytes when the image is created but in 32-bit words for pixman_fill and
    // pixman_blt: a 417-pixel frame has 1668 bytes, 417 words.
    int const frameWords = frameStride / 4;
    pixman_fill(bits, frameWords, 32, 0, 0, plan.FrameWidth, plan.FrameHeight, plan.FillPixel);
    for (TPaintCopy const& copy : plan.Copies)
        pixman_blt(targets.Strip(), bits, plan.StripWidth, frameWords, 32, 32, copy.SourceX, copy.SourceY, copy.DestX,
            copy.DestY, copy.Width, copy.Height);
    pixman_blt(bits, targets.Window(), frameWords, plan.WindowWidth, 32, 32, 0, 0, plan.FrameLeft, plan.FrameTop,
        plan.FrameWidth, plan.FrameHeight);
    pixman_image_unref(frame);
}

void MemcpyPaint(TPaintPlan const& plan, TPaintTargets& targets)
{
    std::size_t const rowBytes = static_cast<std::size_t>(plan.FrameWidth) * 4;
    auto* frame = static_cast<std::uint32_t*>(std::malloc(rowBytes * plan.FrameHeight));
    if (!frame)
        throw std::bad_alloc();
    // 0xC0C0C0 is one repeated byte, which is what lets memset stand for the fill.
    std::memset(frame, static_cast<int>(plan.FillPixel & 0xFF), rowBytes * plan.FrameHeight);
    std::uint32_t const* strip = targets.Strip();
    for (TPaintCopy const& copy : plan.Copies)
        for (int row = 0; row < copy.Height; ++row)
            std::memcpy(frame + static_cast<std::size_t>(copy.DestY + row) * plan.FrameWidth + copy.DestX,
                strip + static_cast<std::size_t>(copy.SourceY + row) * plan.StripWidth + copy.SourceX,
                static_cast<std::size_t>(copy.Width) * 4);
    std::uint32_t* window = targets.Window();
    for (int row = 0; row < plan.FrameHeight; ++row)
        std::memcpy(window + static_cast<std::size_t>(plan.FrameTop + row) * plan.WindowWidth + plan.FrameLeft,
            frame + static_cast<std::size_t>(row) * plan.FrameWidth, rowBytes);
    std::free(frame);
}

} // namespace vork
