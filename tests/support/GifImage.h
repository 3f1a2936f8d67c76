#pragma once

#include "platform/draw/Rect.h"
#include "platform/draw/Surface.h"

#include <optional>
#include <string>
#include <vector>

namespace vork {

// A GIF read back with giflib, for tests of what the encoder wrote.
struct TGifFrame {
    TRect Area;         // the rectangle the frame stores
    int DelayCs { 0 };  // its delay in hundredths of a second
    int Disposal { 0 }; // giflib's DISPOSE_* value
    bool LocalTable { false };
    TSurface Screen; // the whole screen once this frame is drawn over the ones before
};

struct TGifImage {
    TSize Screen;
    bool GlobalTable { false };
    std::optional<int> Loops; // the NETSCAPE2.0 count (0: for ever); nothing without that extension
    std::vector<TGifFrame> Frames;
};

// Nothing when the file is missing or giflib cannot read it.
[[nodiscard]] std::optional<TGifImage> ReadGifFile(std::string const& path);

} // namespace vork
