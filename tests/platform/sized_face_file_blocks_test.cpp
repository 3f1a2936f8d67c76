// The blocks font files are read through: every read answers the file's own bytes, wherever it
// falls (inside a block, across a block's end, at the file's end, larger than a block), for each
// file apart, and a file forgotten is read again.

#include "platform/draw/internal/FontFileBlocks.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace vork;

namespace {

constexpr std::size_t Block = TFontFileBlocks::BlockBytes;

class FontFileBlocks : public testing::Test {
protected:
    ~FontFileBlocks() override
    {
        for (auto const& [path, descriptor] : FFiles) {
            close(descriptor);
            std::remove(path.c_str());
        }
    }

    // A file of `size` bytes that differ from one offset to the next, and from `seed` to seed; open.
    int OpenFile(std::string const& name, std::size_t size, int seed)
    {
        std::string const path = testing::TempDir() + name;
        WriteFile(path, size, seed);
        int const descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        FFiles.emplace_back(path, descriptor);
        return descriptor;
    }

    static void WriteFile(std::string const& path, std::size_t size, int seed)
    {
        std::vector<char> bytes(size);
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(ByteAt(i, seed));
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(size));
    }

    static unsigned char ByteAt(std::size_t offset, int seed)
    {
        return static_cast<unsigned char>(offset * 7 + offset / 251 + static_cast<std::size_t>(seed) * 31);
    }

    // What the blocks answer, beside what the file holds there.
    static void ExpectFileBytes(TFontFileBlocks& blocks, void const* owner, int descriptor, std::size_t fileSize,
        int seed, std::size_t offset, std::size_t count)
    {
        std::vector<unsigned char> got(count, 0xEE);
        std::size_t const read = blocks.Read(owner, descriptor, offset, got.data(), count);
        std::size_t const expected = offset >= fileSize ? 0 : std::min(count, fileSize - offset);
        ASSERT_EQ(read, expected) << "at " << offset << ", " << count << " bytes";
        for (std::size_t i = 0; i < read; ++i)
            ASSERT_EQ(got[i], ByteAt(offset + i, seed)) << "byte " << offset + i;
    }

    std::vector<std::pair<std::string, int>> FFiles;
};

TEST_F(FontFileBlocks, EveryReadAnswersTheFilesBytesWhereverItFalls)
{
    std::size_t const size = 3 * Block + 100;
    int const descriptor = OpenFile("blocks-one.bin", size, 1);
    TFontFileBlocks blocks;
    int const owner = 0;
    struct TCase {
        std::size_t Offset, Count;
    };
    // In the order FreeType's reads go: a table's entry, an outline far away, back to the table, and
    // the places where a block ends.
    TCase const cases[] = {
        { 616, 2 },
        { 29, 88 },
        { 618, 2 },
        { 2 * Block + 17, 200 },
        { 640, 4 },
        { Block - 3, 8 },  // across the aligned end of a block
        { Block + 2, 30 }, // inside the block that read began
        { 0, Block / 2 },
        { 5, Block / 2 + 1 }, // the largest read kept, and one past it
        { 10, 3 * Block },    // larger than a block
        { size - 10, 4 },
        { size - 10, 40 }, // at the file's end: the bytes up to it
        { size, 4 },
        { size + 50, 4 }, // past the end: nothing
        { 3 * Block + 10, 20 },
        { 616, 2 },
    };
    for (TCase const& read : cases)
        ExpectFileBytes(blocks, &owner, descriptor, size, 1, read.Offset, read.Count);
}

TEST_F(FontFileBlocks, TwoFilesReadInTurnEachAnswerTheirOwnBytes)
{
    std::size_t const size = 2 * Block;
    int const first = OpenFile("blocks-first.bin", size, 2);
    int const second = OpenFile("blocks-second.bin", size, 3);
    TFontFileBlocks blocks;
    int const firstOwner = 0;
    int const secondOwner = 0;
    for (std::size_t const offset : std::vector<std::size_t> { 100, 102, 3000, 104, Block + 7 }) {
        ExpectFileBytes(blocks, &firstOwner, first, size, 2, offset, 16);
        ExpectFileBytes(blocks, &secondOwner, second, size, 3, offset, 16);
    }
}

TEST_F(FontFileBlocks, AFileForgottenIsReadAgain)
{
    std::size_t const size = Block;
    int const descriptor = OpenFile("blocks-forgotten.bin", size, 4);
    TFontFileBlocks blocks;
    int const owner = 0;
    ExpectFileBytes(blocks, &owner, descriptor, size, 4, 64, 32);
    // The same address standing for another file's bytes, as a closed file's may.
    WriteFile(FFiles.back().first, size, 5);
    blocks.Forget(&owner);
    ExpectFileBytes(blocks, &owner, descriptor, size, 5, 64, 32);
}

TEST_F(FontFileBlocks, AFileThatCannotBeReadAnswersNothingAndKeepsNothing)
{
    std::size_t const size = Block;
    int const descriptor = OpenFile("blocks-unreadable.bin", size, 6);
    TFontFileBlocks blocks;
    int const owner = 0;
    unsigned char byte = 0;
    EXPECT_EQ(blocks.Read(&owner, -1, 10, &byte, 1), 0U);
    ExpectFileBytes(blocks, &owner, descriptor, size, 6, 10, 1);
}

} // namespace
