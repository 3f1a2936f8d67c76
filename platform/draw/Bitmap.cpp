/*
 * Keeps a picture's pixels in a surface, with a canvas bound to that same surface for drawing.
 * Resizing, assigning and loading all change the surface in place, so the canvas's pointer to it
 * stays valid throughout. For layouts the pixels travel as one block of bytes, which is checked
 * against its own header before a surface is made from it.
 */
#include "platform/draw/Bitmap.h"

#include "platform/core/Exception.h"
#include "platform/core/PropertyList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vork {

namespace {

constexpr TPixel White = 0xFFFFFF;
// The longest side a stored picture may have: that of the largest control.
constexpr std::uint32_t MaxSide = 32767;

void PutWord(std::vector<std::uint8_t>& bytes, std::uint32_t word)
{
    // Lowest byte first, whatever the machine's own order: 0x00112233 is written as 33 22 11 00.
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(word >> shift));
}

std::uint32_t GetWord(std::vector<std::uint8_t> const& bytes, std::size_t offset)
{
    // The caller makes sure that four bytes exist from `offset` on. Each byte is widened before
    // its shift, since a byte of 0x80 or more moved up by 24 would not fit a signed int.
    return static_cast<std::uint32_t>(bytes[offset]) | static_cast<std::uint32_t>(bytes[offset + 1]) << 8
        | static_cast<std::uint32_t>(bytes[offset + 2]) << 16 | static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

std::vector<std::uint8_t> EncodePixels(TSurface const& surface)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(8 + surface.Pixels().size() * 4);
    PutWord(bytes, static_cast<std::uint32_t>(surface.Width()));
    PutWord(bytes, static_cast<std::uint32_t>(surface.Height()));
    for (TPixel pixel : surface.Pixels())
        PutWord(bytes, pixel & 0x00FFFFFF);
    return bytes;
}

// The sizes are checked against the number of bytes actually present before anything is allocated,
// so a damaged or hostile layout cannot ask for a huge picture.
TSurface DecodePixels(std::vector<std::uint8_t> const& bytes)
{
    // The two size words take bytes 0 to 7, so they can be read only after this check.
    if (bytes.size() < 8)
        throw Exception("bitmap data too short");
    std::uint32_t width = GetWord(bytes, 0);
    std::uint32_t height = GetWord(bytes, 4);
    // A side no control could show is refused at once: a picture of 0 x 2^31-1 holds no byte, yet
    // walking its rows took seconds.
    if (width > MaxSide || height > MaxSide)
        throw Exception("bitmap size " + std::to_string(width) + " x " + std::to_string(height)
            + " out of range (sides up to " + std::to_string(MaxSide) + ")");
    // Computed in 64 bits, and the match must be exact: a 2 x 3 picture needs 24 bytes after the
    // header, 32 in all, and surplus bytes are refused just as missing ones are.
    std::uint64_t pixelBytes = static_cast<std::uint64_t>(width) * height * 4;
    if (pixelBytes != bytes.size() - 8)
        throw Exception("bitmap data does not match its size");
    TSurface surface(static_cast<int>(width), static_cast<int>(height));
    std::size_t offset = 8;
    // `offset` runs on from row to row without padding, so after the size check the last pixel
    // read ends exactly at the end of `bytes`.
    for (int y = 0; y < surface.Height(); ++y) {
        TPixel* row = surface.Scanline(y);
        for (int x = 0; x < surface.Width(); ++x, offset += 4)
            row[x] = GetWord(bytes, offset) & 0x00FFFFFF;
    }
    return surface;
}

} // namespace

TBitmap::TBitmap()
    : FCanvas(&FSurface)
{
}

TBitmap::TBitmap(int width, int height, TScratch)
    : FSurface(TSurface::Scratch(width, height))
    , FCanvas(&FSurface)
{
}

TBitmap::~TBitmap() = default;

void TBitmap::SetWidth(int width) { SetSize(width, Height()); }

void TBitmap::SetHeight(int height) { SetSize(Width(), height); }

void TBitmap::SetSize(int width, int height) { FSurface.Resize(width, height, White); }

void TBitmap::Assign(TBitmap const* source)
{
    if (source == this)
        return;
    // Only the pixels and size are taken over; this bitmap's canvas keeps its own pen, brush and
    // font.
    FSurface = source ? source->FSurface : TSurface();
}

void TBitmap::DefineProperties(TPropertyList& list) const
{
    TPersistent::DefineProperties(list);
    TPublishedProperty data;
    data.Name = "Data";
    data.Store = [](TPersistent const& object) -> std::optional<TLayoutValue> {
        auto const& bitmap = static_cast<TBitmap const&>(object);
        if (bitmap.Empty())
            return std::nullopt;
        return TLayoutBinary { EncodePixels(bitmap.FSurface) };
    };
    data.Restore = [](TPersistent& object, TLayoutValue const& value, TLayoutContext const&) {
        auto const* binary = std::get_if<TLayoutBinary>(&value);
        if (!binary)
            throw Exception("binary data expected");
        // Decoding finishes before the assignment, so data that is refused with an exception
        // leaves the earlier picture as it was.
        static_cast<TBitmap&>(object).FSurface = DecodePixels(binary->Bytes);
    };
    list.Add(std::move(data));
}

} // namespace vork
