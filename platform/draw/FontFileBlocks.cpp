#include "platform/draw/internal/FontFileBlocks.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace vork {

namespace {

std::size_t ReadAt(int descriptor, std::size_t offset, unsigned char* buffer, std::size_t count)
{
    std::size_t done = 0;
    while (done < count) {
        ssize_t const got = pread(descriptor, buffer + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

} // namespace

std::size_t TFontFileBlocks::Read(
    void const* owner, int descriptor, std::size_t offset, unsigned char* buffer, std::size_t count)
{
    // Large reads (a table FreeType keeps) would only push out what the small ones come back to.
    if (count > BlockBytes / 2)
        return ReadAt(descriptor, offset, buffer, count);
    TBlock* block = Holding(owner, offset, count);
    if (!block)
        block = &Fill(owner, descriptor, offset, count);
    block->LastUse = ++FUses;
    std::size_t const from = offset - block->Offset;
    std::size_t const got = from < block->Size ? std::min(count, block->Size - from) : 0;
    std::memcpy(buffer, block->Bytes.data() + from, got);
    return got;
}

void TFontFileBlocks::Forget(void const* owner)
{
    for (TBlock& block : FBlocks)
        if (block.Owner == owner)
            block.Owner = nullptr;
}

TFontFileBlocks::TBlock* TFontFileBlocks::Holding(void const* owner, std::size_t offset, std::size_t count)
{
    for (TBlock& block : FBlocks) {
        if (block.Owner != owner || offset < block.Offset)
            continue;
        // A block shorter than its size ends where the file ends: it answers every read that begins
        // inside it, with the bytes up to the end.
        std::size_t const end = block.Offset + block.Size;
        bool const inside = offset + count <= end;
        bool const atFileEnd = block.Size < BlockBytes && offset <= end;
        if (inside || atFileEnd)
            return &block;
    }
    return nullptr;
}

TFontFileBlocks::TBlock& TFontFileBlocks::Fill(void const* owner, int descriptor, std::size_t offset, std::size_t count)
{
    TBlock& block = *std::min_element(
        FBlocks.begin(), FBlocks.end(), [](TBlock const& a, TBlock const& b) { return a.LastUse < b.LastUse; });
    // Aligned, so that reads around one place share a block; a read across the aligned end starts one.
    std::size_t start = offset - offset % BlockBytes;
    if (offset + count > start + BlockBytes)
        start = offset;
    block.Offset = start;
    block.Size = ReadAt(descriptor, start, block.Bytes.data(), BlockBytes);
    // Nothing read (an error, or past the end): nothing kept, so the next read asks the file again.
    block.Owner = block.Size > 0 ? owner : nullptr;
    return block;
}

} // namespace vork
