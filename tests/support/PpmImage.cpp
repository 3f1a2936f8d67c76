/*
 * Decodes a binary pixmap in two stages: a small reader walks the text header, then the remaining
 * bytes are copied as RGB triples. The reader's position links the stages, since the body starts
 * where the header ends. Every check on size comes before the surface is made, so malformed input
 * costs no allocation.
 */
#include "tests/support/PpmImage.h"

#include <cctype>
#include <cstdint>

namespace vork {

namespace {

class THeaderReader {
public:
    explicit THeaderReader(std::string_view data)
        : FData(data)
    {
    }

    // The next decimal field, skipping blanks and '#' comments; nothing when there is none.
    std::optional<long> Number()
    {
        SkipBlanksAndComments();
        long value = 0;
        std::size_t digits = 0;
        while (FAt < FData.size() && std::isdigit(static_cast<unsigned char>(FData[FAt]))) {
            value = value * 10 + (FData[FAt] - '0');
            ++FAt;
            // Seven digits pass and the eighth fails, which also keeps value far from overflowing.
            if (++digits > 7)
                return std::nullopt; // no sane screenshot is that large
        }
        if (digits == 0)
            return std::nullopt;
        return value;
    }

    // The header ends with exactly one blank after the maxval.
    bool EndOfHeader()
    {
        // Takes one blank only, because the first body byte may itself have the value of a blank.
        if (FAt >= FData.size() || !std::isspace(static_cast<unsigned char>(FData[FAt])))
            return false;
        ++FAt;
        return true;
    }

    [[nodiscard]] std::size_t Offset() const { return FAt; }

private:
    void SkipBlanksAndComments()
    {
        while (FAt < FData.size()) {
            char const c = FData[FAt];
            if (c == '#') {
                // Stops at the line break, which the next turn of the outer loop skips as a blank.
                while (FAt < FData.size() && FData[FAt] != '\n')
                    ++FAt;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++FAt;
            } else {
                return;
            }
        }
    }

    std::string_view FData;
    // Starts behind the two magic characters, which DecodePpm checks before it makes a reader.
    std::size_t FAt { 2 };
};

} // namespace

std::optional<TSurface> DecodePpm(std::string_view data)
{
    if (data.size() < 2 || data[0] != 'P' || data[1] != '6')
        return std::nullopt;
    THeaderReader header(data);
    auto const width = header.Number();
    auto const height = header.Number();
    auto const maxValue = header.Number();
    // EndOfHeader comes last because it advances the reader, and it must do so right after the
    // maxval.
    if (!width || !height || !maxValue || *maxValue != 255 || !header.EndOfHeader())
        return std::nullopt;
    // These limits let both sizes fit an int and keep the product below at most 16384 * 16384 * 3
    // = 805306368.
    if (*width <= 0 || *height <= 0 || *width > 16384 || *height > 16384)
        return std::nullopt;
    std::size_t const bodySize = static_cast<std::size_t>(*width) * static_cast<std::size_t>(*height) * 3;
    // The match must be exact: a 2 x 1 picture needs 6 bytes, and 5 or 7 are refused.
    if (data.size() - header.Offset() != bodySize)
        return std::nullopt;

    TSurface surface(static_cast<int>(*width), static_cast<int>(*height));
    auto const* body = reinterpret_cast<unsigned char const*>(data.data() + header.Offset());
    for (int y = 0; y < surface.Height(); ++y) {
        TPixel* row = surface.Scanline(y);
        for (int x = 0; x < surface.Width(); ++x, body += 3)
            row[x] = (TPixel(body[0]) << 16) | (TPixel(body[1]) << 8) | TPixel(body[2]);
    }
    return surface;
}

} // namespace vork
