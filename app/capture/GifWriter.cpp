/*
 * Encodes one picture behind its input. AddPicture holds the newest changed picture in FShown, and
 * only the next different one, or Finish, supplies the end time that WritePending needs to write
 * its delay and then its image. Pixels become palette indices, are widened by the scale in FLine
 * and go to giflib row by row, whose bytes reach the caller's stream through WriteToStream. Finish
 * must be the last call, as it gives up the giflib handle.
 */
#include "app/capture/GifWriter.h"

#include "app/capture/ChangedBounds.h"
#include "app/capture/WriteError.h"
#include "platform/core/Exception.h"

#include <gif_lib.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>

namespace vork {

namespace {

// A short count makes giflib report a failed write, which Check turns into a TWriteError from
// errno.
int WriteToStream(GifFileType* gif, GifByteType const* bytes, int length)
{
    auto* stream = static_cast<std::FILE*>(gif->UserData);
    return static_cast<int>(std::fwrite(bytes, 1, static_cast<std::size_t>(length), stream));
}

struct TColorMapFree {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using TColorMap = std::unique_ptr<ColorMapObject, TColorMapFree>;

TColorMap MapOf(TGifPalette const& palette)
{
    std::vector<GifColorType> colors;
    for (TPixel pixel : palette.Colors())
        colors.push_back({ static_cast<GifByteType>(pixel >> 16), static_cast<GifByteType>(pixel >> 8),
            static_cast<GifByteType>(pixel) });
    // giflib takes only a power-of-two count here, so this relies on Colors() being padded.
    TColorMap map(GifMakeMapObject(static_cast<int>(colors.size()), colors.data()));
    if (!map)
        throw Exception("GIF encoder: out of memory");
    return map;
}

// Hundredths of a second, from the nearest 10 ms.
std::uint64_t Centiseconds(std::uint64_t ms) { return (ms + 5) / 10; }

} // namespace

TGifWriter::TGifWriter(std::FILE* stream, TSize screen, int scale, std::optional<TGifPalette> global)
    : FScreen(screen)
    , FScale(std::max(scale, 1))
    , FGlobal(std::move(global))
{
    int error = 0;
    FGif = EGifOpen(stream, WriteToStream, &error);
    if (!FGif)
        throw Exception(std::string("GIF encoder: ") + GifErrorString(error));
    // Must precede the screen descriptor, because the version goes out in the header written with
    // it.
    EGifSetGifVersion(FGif, true);
    TColorMap map = FGlobal ? MapOf(*FGlobal) : nullptr;
    Check(EGifPutScreenDesc(FGif, screen.Width * FScale, screen.Height * FScale, 8, 0, map.get()), "screen");
    // The application extension that browsers read as "loop for ever" (a count of 0).
    static GifByteType const Netscape[] = "NETSCAPE2.0";
    static GifByteType const LoopForEver[] = { 1, 0, 0 };
    Check(EGifPutExtensionLeader(FGif, APPLICATION_EXT_FUNC_CODE), "loop");
    Check(EGifPutExtensionBlock(FGif, 11, Netscape), "loop");
    Check(EGifPutExtensionBlock(FGif, 3, LoopForEver), "loop");
    Check(EGifPutExtensionTrailer(FGif), "loop");
}

TGifWriter::~TGifWriter()
{
    // Still set only if Finish never ran; the held picture is then not written, and a close error
    // is dropped.
    if (FGif)
        EGifCloseFile(FGif, nullptr);
}

void TGifWriter::AddPicture(std::uint64_t timeMs, TSurface const& screen)
{
    // With nothing held there is no picture to compare with, so the first frame covers the whole
    // screen.
    TRect changed = FPendingMs ? ChangedBounds(FShown, screen) : screen.Bounds();
    if (changed.IsEmpty())
        return;
    // Has to come before the assignments below: it reads the old picture, its start time and its
    // area.
    if (FPendingMs)
        WritePending(timeMs);
    FShown = screen;
    FPendingMs = timeMs;
    FPendingArea = changed;
}

void TGifWriter::Finish(std::uint64_t endMs)
{
    // An end before the held picture's start gives a delay of 0 instead of an unsigned
    // wrap-around.
    if (FPendingMs)
        WritePending(std::max(endMs, *FPendingMs));
    FPendingMs.reset();
    int error = 0;
    // Cleared before closing, so that the destructor does not close the handle again when this
    // throws.
    GifFileType* gif = FGif;
    FGif = nullptr;
    if (EGifCloseFile(gif, &error) != GIF_OK)
        throw Exception(std::string("GIF encoder: ") + GifErrorString(error));
}

void TGifWriter::WritePending(std::uint64_t untilMs)
{
    WriteDelay(untilMs);
    if (FGlobal) {
        WriteImage(*FGlobal, false);
    } else {
        // Counts the same rectangle of FShown that WriteImage looks up, so IndexOf knows every
        // colour it meets.
        TColorCounts counts;
        CountColors(FShown, FPendingArea, counts);
        WriteImage(TGifPalette(counts), true);
    }
    ++FFrameCount;
}

void TGifWriter::WriteDelay(std::uint64_t untilMs)
{
    GraphicsControlBlock control {};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    // Subtracts rounded times rather than rounding the difference, so errors do not add up:
    // pictures at 0, 33, 66 and 99 ms get delays of 3, 4 and 3, ending at 10. The field has 16
    // bits, so longer delays are capped.
    control.DelayTime = static_cast<int>(
        std::min<std::uint64_t>(Centiseconds(untilMs) - Centiseconds(*FPendingMs), 0xFFFF));
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    Check(EGifPutExtension(FGif, GRAPHICS_EXT_FUNC_CODE, 4, extension), "frame delay");
}

void TGifWriter::WriteImage(TGifPalette const& palette, bool local)
{
    TRect const area = FPendingArea;
    TColorMap map = local ? MapOf(palette) : nullptr;
    Check(EGifPutImageDesc(FGif, area.Left * FScale, area.Top * FScale, area.Width() * FScale, area.Height() * FScale,
              false, map.get()),
        "frame");
    FLine.resize(static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(FScale));
    for (int y = area.Top; y < area.Bottom; ++y) {
        TPixel const* row = FShown.Scanline(y);
        // One lookup per run of a colour: the pictures are mostly flat areas.
        std::size_t out = 0;
        int x = area.Left;
        while (x < area.Right) {
            int end = x + 1;
            while (end < area.Right && row[end] == row[x])
                ++end;
            // A run of 3 pixels at scale 2 fills 6 indices; the same line is then written twice.
            std::fill_n(FLine.begin() + static_cast<std::ptrdiff_t>(out), (end - x) * FScale, palette.IndexOf(row[x]));
            out += static_cast<std::size_t>((end - x) * FScale);
            x = end;
        }
        for (int copy = 0; copy < FScale; ++copy)
            Check(EGifPutLine(FGif, FLine.data(), static_cast<int>(FLine.size())), "frame");
    }
}

void TGifWriter::Check(int result, char const* what) const
{
    if (result == GIF_OK)
        return;
    // giflib's words for a refused write ("Failed to write to given file") give no reason.
    if (FGif->Error == E_GIF_ERR_WRITE_FAILED)
        throw TWriteError(errno != 0 ? errno : EIO);
    throw Exception(std::string("GIF encoder: cannot write the ") + what + ": " + GifErrorString(FGif->Error));
}

} // namespace vork
