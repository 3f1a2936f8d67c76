#pragma once

#include "app/capture/GifPalette.h"
#include "platform/draw/Rect.h"
#include "platform/draw/Surface.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

struct GifFileType;

namespace vork {

// Writes an animated GIF89a (giflib) that loops for ever, one screen picture at a time.
//
// Each picture that differs from the one before becomes a frame that holds only the rectangle in
// which they differ, drawn over what was there (disposal: leave in place); a picture equal to the one
// before only lengthens that frame's delay. Delays are the time between pictures in hundredths of a
// second, as GIF keeps them (times are rounded to the nearest 10 ms, so a 50 ms step is exactly 5).
//
// Colours: with a global palette (every colour of the recording, made by the caller) frames use it;
// without one, each frame gets its own table from the colours of its rectangle, exact while they are
// 256 or fewer (TGifPalette says how more are reduced).
//
//     TGifWriter gif(stream, { 432, 345 }, 1, palette);
//     gif.AddPicture(0, screen);   // ... every picture, in time order
//     gif.Finish(6000);            // the last frame lasts until the end of the span
class TGifWriter {
public:
    // Writes the header, the screen (`screen` pixels, each drawn `scale` x `scale`), the global
    // table when `global` is given, and the loop extension. Throws Exception on a write error.
    TGifWriter(std::FILE* stream, TSize screen, int scale, std::optional<TGifPalette> global);
    ~TGifWriter();
    TGifWriter(TGifWriter const&) = delete;
    TGifWriter& operator=(TGifWriter const&) = delete;

    // The screen as it is from `timeMs` on (of the screen's size, later than the picture before).
    void AddPicture(std::uint64_t timeMs, TSurface const& screen);
    // Writes the last frame, lasting until `endMs`, and the trailer; nothing may be added after.
    void Finish(std::uint64_t endMs);

    // How many frames were written so far.
    [[nodiscard]] int FrameCount() const { return FFrameCount; }

private:
    void WritePending(std::uint64_t untilMs);
    void WriteDelay(std::uint64_t untilMs);
    void WriteImage(TGifPalette const& palette, bool local);
    void Check(int result, char const* what) const;

    GifFileType* FGif { nullptr };
    TSize FScreen;
    int FScale;
    std::optional<TGifPalette> FGlobal;
    // The picture shown from FPendingMs on, not yet written, and what changed in it.
    TSurface FShown;
    std::optional<std::uint64_t> FPendingMs;
    TRect FPendingArea;
    int FFrameCount { 0 };
    std::vector<std::uint8_t> FLine;
};

} // namespace vork
