/*
 * Decodes a whole GIF and rebuilds the picture after each frame. ReadGifFile paints the stored
 * images onto one surface that carries over from frame to frame, and copies that surface into each
 * frame's record. Disposal modes are reported, not applied. An image with no colour table, or a
 * pixel outside the table or the screen, makes the whole result empty.
 */
#include "tests/support/GifImage.h"

#include <gif_lib.h>

#include <cstring>

namespace vork {

namespace {

// Looks for the application block and the data block right after it, hence the bound on i + 1. The
// count is stored low byte first: data bytes 1, 44, 1 give 44 + 256 = 300.
std::optional<int> LoopCount(SavedImage const& image)
{
    for (int i = 0; i + 1 < image.ExtensionBlockCount; ++i) {
        ExtensionBlock const& block = image.ExtensionBlocks[i];
        ExtensionBlock const& data = image.ExtensionBlocks[i + 1];
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11
            && std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount == 3 && data.Bytes[0] == 1)
            return data.Bytes[1] | (data.Bytes[2] << 8);
    }
    return std::nullopt;
}

TPixel PixelOf(GifColorType const& color)
{
    return (static_cast<TPixel>(color.Red) << 16) | (static_cast<TPixel>(color.Green) << 8) | color.Blue;
}

} // namespace

std::optional<TGifImage> ReadGifFile(std::string const& path)
{
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif)
        return std::nullopt;
    // Closes the file on every return below, the early ones included.
    struct TClose {
        GifFileType* Gif;
        ~TClose() { DGifCloseFile(Gif, nullptr); }
    } close { gif };
    if (DGifSlurp(gif) != GIF_OK)
        return std::nullopt;

    TGifImage result;
    result.Screen = { gif->SWidth, gif->SHeight };
    result.GlobalTable = gif->SColorMap != nullptr;
    TSurface screen(gif->SWidth, gif->SHeight);
    for (int i = 0; i < gif->ImageCount; ++i) {
        SavedImage const& image = gif->SavedImages[i];
        if (i == 0)
            result.Loops = LoopCount(image);
        TGifFrame frame;
        GifImageDesc const& desc = image.ImageDesc;
        frame.Area = Bounds(desc.Left, desc.Top, desc.Width, desc.Height);
        frame.LocalTable = desc.ColorMap != nullptr;
        GraphicsControlBlock control {};
        // Without a graphics control block the call fails, and delay and disposal keep their zero
        // defaults.
        if (DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK) {
            frame.DelayCs = control.DelayTime;
            frame.Disposal = control.DisposalMode;
        }
        ColorMapObject const* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        if (!map)
            return std::nullopt;
        for (int y = 0; y < desc.Height; ++y)
            for (int x = 0; x < desc.Width; ++x) {
                int index = image.RasterBits[y * desc.Width + x];
                if (index >= map->ColorCount || !screen.Bounds().Contains({ desc.Left + x, desc.Top + y }))
                    return std::nullopt;
                screen.SetPixelAt(desc.Left + x, desc.Top + y, PixelOf(map->Colors[index]));
            }
        frame.Screen = screen;
        result.Frames.push_back(std::move(frame));
    }
    return result;
}

} // namespace vork
