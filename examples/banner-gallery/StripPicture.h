#pragma once

#include <memory>

namespace vork {
class TBitmap;
}

namespace gallery {

using namespace vork;

// The picture the gallery's Bitmap banner scrolls, drawn in code: four coloured bands with a white
// chevron across them, `height` pixels high; its ends meet, so a seamless band of copies shows no seam.
[[nodiscard]] std::unique_ptr<TBitmap> DrawStripPicture(int height);

} // namespace gallery
