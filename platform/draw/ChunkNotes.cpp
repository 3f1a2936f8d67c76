/*
 * Keeps one row-major array of 64-bit words, one bit per chunk, plus a range of rows outside which
 * every word is zero. Reset sizes the array; Add and Unite set bits and widen the range; Clear and
 * Unite visit only the rows in it. Bits are never set beyond the columns, so readers need no check
 * for stray ones.
 */
#include "platform/draw/ChunkNotes.h"

namespace vork {

TChunkNotes::TChunkNotes(int columns, int rows) { Reset(columns, rows); }

void TChunkNotes::Reset(int columns, int rows)
{
    FColumns = std::max(columns, 0);
    FRows = std::max(rows, 0);
    // Both divisions round up: 1920 columns make 120 chunks, which take 2 words a row.
    int const chunks = (FColumns + ChunkPixels - 1) / ChunkPixels;
    FWordsPerRow = (chunks + WordChunks - 1) / WordChunks;
    FWords.assign(static_cast<std::size_t>(FWordsPerRow) * static_cast<std::size_t>(FRows), 0);
    FFirst = INT_MAX;
    FLast = INT_MIN;
}

void TChunkNotes::Clear()
{
    // Only the rows that may hold a note are written: a frame noting a few rows clears a few rows.
    if (!IsEmpty())
        std::fill(RowWords(FFirst), RowWords(FLast), TWord { 0 });
    FFirst = INT_MAX;
    FLast = INT_MIN;
}

void TChunkNotes::Add(TRect const& rect)
{
    int const left = std::max(rect.Left, 0);
    int const right = std::min(rect.Right, FColumns);
    int const top = std::max(rect.Top, 0);
    int const bottom = std::min(rect.Bottom, FRows);
    if (left >= right || top >= bottom)
        return;
    int const firstChunk = left / ChunkPixels;
    // The right edge is exclusive: a rect ending at 32 stops in chunk 1, one ending at 33 reaches
    // chunk 2.
    int const lastChunk = (right - 1) / ChunkPixels;
    int const firstWord = firstChunk / WordChunks;
    int const lastWord = lastChunk / WordChunks;
    if (firstWord == lastWord) {
        // The canvas notes every line it draws: one word a row for all but the widest.
        TWord const mask = ChunkMask(firstWord, firstChunk, lastChunk);
        for (int y = top; y < bottom; ++y)
            RowWords(y)[firstWord] |= mask;
    } else {
        for (int y = top; y < bottom; ++y)
            for (int word = firstWord; word <= lastWord; ++word)
                RowWords(y)[word] |= ChunkMask(word, firstChunk, lastChunk);
    }
    FFirst = std::min(FFirst, top);
    FLast = std::max(FLast, bottom);
}

void TChunkNotes::Unite(TChunkNotes const& other)
{
    int const top = other.FFirst;
    int const bottom = std::min(other.FLast, FRows);
    // An empty `other` has INT_MAX as its first row and leaves here. Without columns there is
    // nothing to note, and going on would still widen the row range and make IsEmpty false.
    if (top >= bottom || FColumns == 0)
        return;
    int const words = std::min(FWordsPerRow, other.FWordsPerRow);
    int const lastChunk = (FColumns - 1) / ChunkPixels;
    for (int y = top; y < bottom; ++y) {
        TWord const* from = other.RowWords(y);
        TWord* to = RowWords(y);
        // The other's chunks beyond these columns are left out.
        for (int word = 0; word < words; ++word)
            to[word] |= from[word] & ChunkMask(word, 0, lastChunk);
    }
    FFirst = std::min(FFirst, top);
    FLast = std::max(FLast, bottom);
}

bool TChunkNotes::IsNoted(int x, int y) const
{
    if (x < 0 || x >= FColumns || y < 0 || y >= FRows)
        return false;
    int const chunk = x / ChunkPixels;
    // Pixel 1125 lies in chunk 70, which is bit 6 of word 1.
    return (RowWords(y)[chunk / WordChunks] >> (chunk % WordChunks) & 1U) != 0;
}

} // namespace vork
