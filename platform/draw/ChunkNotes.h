#pragma once

#include "platform/core/Export.h"
#include "platform/draw/Rect.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <vector>

namespace VORK_API vork {

// For each row of a surface, which of its chunks of ChunkPixels columns hold a noted pixel: what was
// drawn into a window's frame buffer since it was last shown (TSurface::SetWriteNotes), so that a
// window system keeping two buffers copies across only those chunks and not whole rectangles. A
// chunk is one cache line of pixels where rows start on a line (a stride of a multiple of
// ChunkPixels): a copy costs by the lines it touches, and a starfield's streaks, a few pixels each,
// lie strewn over its rows, where one run per row from its leftmost note to its rightmost held about
// twice the lines they changed. The chunks noted always cover every pixel noted.
class TChunkNotes {
public:
    static constexpr int ChunkPixels = 16; // 64 bytes of 0x00RRGGBB pixels

    // `columns` x `rows` pixels (negative counts as 0).
    explicit TChunkNotes(int columns = 0, int rows = 0);

    // Forgets every note and holds `columns` x `rows` pixels.
    void Reset(int columns, int rows);
    void Clear();
    [[nodiscard]] int Columns() const { return FColumns; }
    [[nodiscard]] int Rows() const { return FRows; }
    [[nodiscard]] bool IsEmpty() const { return FFirst >= FLast; }

    // Notes `rect`; the part outside the columns and rows is left out.
    void Add(TRect const& rect);
    // Notes everything `other` holds in the columns and rows both have.
    void Unite(TChunkNotes const& other);
    // Whether the chunk holding pixel `x`, `y` is noted (false outside the columns and rows).
    [[nodiscard]] bool IsNoted(int x, int y) const;

    // Calls `run(TRect)` for each run of adjacent noted chunks within `rect`, cut to `rect`, one row
    // high, row by row from the top and from left to right within a row.
    template<class TRun>
    void ForEachRun(TRect const& rect, TRun&& run) const;

private:
    using TWord = std::uint64_t;
    static constexpr int WordChunks = 64;

    [[nodiscard]] TWord const* RowWords(int y) const
    {
        return FWords.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(FWordsPerRow);
    }
    [[nodiscard]] TWord* RowWords(int y)
    {
        return FWords.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(FWordsPerRow);
    }
    // The bits of word `word` that stand for chunks `first` to `last` (inclusive, counted from the
    // row's start); none when the word lies outside them.
    [[nodiscard]] static TWord ChunkMask(int word, int first, int last);

    // Bit c of a row's word w: chunk w * WordChunks + c. No bit stands beyond the columns.
    std::vector<TWord> FWords;
    int FColumns { 0 };
    int FRows { 0 };
    int FWordsPerRow { 0 };
    int FFirst { INT_MAX }; // the rows that may hold a note: FFirst to FLast - 1
    int FLast { INT_MIN };
};

inline TChunkNotes::TWord TChunkNotes::ChunkMask(int word, int first, int last)
{
    int const low = std::max(first - word * WordChunks, 0);
    int const high = std::min(last - word * WordChunks, WordChunks - 1);
    if (low > high)
        return 0;
    return (~TWord { 0 } << low) & (~TWord { 0 } >> (WordChunks - 1 - high));
}

template<class TRun>
void TChunkNotes::ForEachRun(TRect const& rect, TRun&& run) const
{
    int const left = std::max(rect.Left, 0);
    int const right = std::min(rect.Right, FColumns);
    int const top = std::max({ rect.Top, FFirst, 0 });
    int const bottom = std::min({ rect.Bottom, FLast, FRows });
    if (left >= right)
        return;
    int const firstChunk = left / ChunkPixels;
    int const lastChunk = (right - 1) / ChunkPixels;
    int const lastWord = lastChunk / WordChunks;
    for (int y = top; y < bottom; ++y) {
        TWord const* words = RowWords(y);
        // A run may go on from one word into the next: it is called once it ends.
        int runStart = -1;
        int runEnd = -1;
        auto const flush = [&] {
            if (runStart >= 0)
                run(TRect { std::max(runStart * ChunkPixels, left), y, std::min(runEnd * ChunkPixels, right), y + 1 });
            runStart = -1;
        };
        for (int word = firstChunk / WordChunks; word <= lastWord; ++word) {
            TWord bits = words[word] & ChunkMask(word, firstChunk, lastChunk);
            while (bits != 0) {
                int const start = std::countr_zero(bits);
                int const length = std::countr_one(bits >> start);
                int const chunk = word * WordChunks + start;
                if (chunk != runEnd)
                    flush();
                if (runStart < 0)
                    runStart = chunk;
                runEnd = chunk + length;
                bits = start + length >= WordChunks ? 0 : bits & (~TWord { 0 } << (start + length));
            }
        }
        flush();
    }
}

} // namespace vork
