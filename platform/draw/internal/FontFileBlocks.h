#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vork {

// The pieces of the font files read last, so that FreeType's many small reads of a face (two bytes
// of the glyph-location table for each glyph, then the glyph's outline, a few dozen bytes) each cost
// a system call only when they leave what was read before: starting the intro read its fonts in
// 780 calls, half of them two bytes long. Two blocks, since a glyph's location and its outline lie
// in tables far apart and each keeps its block while the other is read.
class TFontFileBlocks {
public:
    static constexpr std::size_t BlockBytes = 4096;

    // `count` bytes at `offset` of the file open as `descriptor`, which `owner` stands for: the bytes
    // read, fewer at the file's end or when it cannot be read.
    std::size_t Read(void const* owner, int descriptor, std::size_t offset, unsigned char* buffer, std::size_t count);
    // The file `owner` stands for is closed: its address may stand for another file next.
    void Forget(void const* owner);

private:
    struct TBlock {
        void const* Owner { nullptr };
        std::size_t Offset { 0 };
        std::size_t Size { 0 };
        std::uint64_t LastUse { 0 };
        std::array<unsigned char, BlockBytes> Bytes;
    };

    [[nodiscard]] TBlock* Holding(void const* owner, std::size_t offset, std::size_t count);
    TBlock& Fill(void const* owner, int descriptor, std::size_t offset, std::size_t count);

    std::array<TBlock, 2> FBlocks;
    std::uint64_t FUses { 0 };
};

} // namespace vork
