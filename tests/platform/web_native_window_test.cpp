// A window's pixels reach its canvas in the canvas's byte order, opaque, and only the rectangles
// presented are copied into the mirror the canvas reads.

#include "platform/system/web/internal/WebNativeWindow.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

using namespace vork;

namespace {

// The mirror word as the canvas reads it: four bytes R, G, B, A in memory.
std::array<std::uint8_t, 4> Bytes(std::uint32_t word)
{
    std::array<std::uint8_t, 4> bytes {};
    std::memcpy(bytes.data(), &word, bytes.size());
    return bytes;
}

TEST(CanvasPixel, IsRedGreenBlueOpaqueInMemory)
{
    EXPECT_EQ(Bytes(CanvasPixel(0x123456)), (std::array<std::uint8_t, 4> { 0x12, 0x34, 0x56, 0xFF }));
    EXPECT_EQ(Bytes(CanvasPixel(0x000000)), (std::array<std::uint8_t, 4> { 0, 0, 0, 0xFF }));
    // The unused top byte of a frame-buffer pixel never reaches the alpha.
    EXPECT_EQ(Bytes(CanvasPixel(0xAAFF0080)), (std::array<std::uint8_t, 4> { 0xFF, 0x00, 0x80, 0xFF }));
}

TEST(CopyToMirror, CopiesTheRectangleAndNothingElse)
{
    TSurface frame(5, 4, 0x00FF00);
    frame.SetPixelAt(1, 1, 0x0000FF);
    frame.SetPixelAt(3, 2, 0xFF0000);
    std::vector<std::uint32_t> mirror(20, 0);
    CopyToMirror(frame, Rect(1, 1, 4, 3), mirror);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            std::uint32_t const word = mirror[static_cast<std::size_t>(y * 5 + x)];
            bool const inside = x >= 1 && x < 4 && y >= 1 && y < 3;
            EXPECT_EQ(word, inside ? CanvasPixel(frame.PixelAt(x, y)) : 0U) << "at " << x << ", " << y;
        }
}

} // namespace
