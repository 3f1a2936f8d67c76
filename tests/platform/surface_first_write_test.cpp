// A surface that tells its watcher before the first write (a Wayland window's frame buffer, which
// switches to the buffer painted next only when the program comes to draw): every kind of write
// tells it before a pixel is read or written for it, once; reading tells nothing; and a watcher that
// re-points the surface gets the whole write in the new memory and none of it in the old.
#include "platform/draw/Bitmap.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/RowSpans.h"
#include "platform/draw/Surface.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace vork;

namespace {

constexpr int Width = 40;
constexpr int Height = 30;

// Every pixel its own value: a write that lands in the wrong memory, or reads a pixel the new
// memory lacks, shows.
TPixel Background(int x, int y)
{
    return 0x010000U * static_cast<TPixel>(x + 1) + 0x000100U * static_cast<TPixel>(y + 3);
}

std::vector<TPixel> NumberedPixels()
{
    std::vector<TPixel> pixels(static_cast<std::size_t>(Width) * Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            pixels[static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x)] = Background(x, y);
    return pixels;
}

// As the window does: at the first write, the surface becomes a view of the other memory, which
// is brought up to date with the picture first.
class TSwitchingWatcher final : public TFirstWriteWatcher {
public:
    TSwitchingWatcher(std::vector<TPixel> const& shown, std::vector<TPixel>& next)
        : FShown(shown)
        , FNext(next)
    {
    }
    void BeforeFirstWrite(TSurface& surface) override
    {
        ++Told;
        FNext = FShown;
        surface = TSurface::Over(FNext.data(), Width, Height, Width);
    }
    int Told { 0 };

private:
    std::vector<TPixel> const& FShown;
    std::vector<TPixel>& FNext;
};

struct TWriteCase {
    char const* Name;
    std::function<void(TSurface&)> Write;
};

void PrintTo(TWriteCase const& c, std::ostream* out) { *out << c.Name; }

TCanvas CanvasOn(TSurface& surface)
{
    TCanvas canvas(&surface);
    canvas.Font().SetName("DejaVu Sans");
    canvas.Font().SetHeight(-13);
    canvas.Font().SetColor(clRed);
    canvas.Brush().SetColor(clLime);
    canvas.Pen().SetColor(clBlue);
    return canvas;
}

std::vector<TWriteCase> WriteCases()
{
    return {
        { "fill",
            [](TSurface& s) {
                CanvasOn(s).FillRect({ 3, 4, 12, 9 });
            } },
        { "fill of whole rows",
            [](TSurface& s) {
                CanvasOn(s).FillRect({ 0, 5, Width, 8 });
            } },
        { "line",
            [](TSurface& s) {
                TCanvas canvas = CanvasOn(s);
                canvas.MoveTo(2, 1);
                canvas.LineTo(37, 28);
            } },
        { "line through a clip with a wide pen",
            [](TSurface& s) {
                TCanvas canvas = CanvasOn(s);
                canvas.Pen().SetWidth(3);
                canvas.IntersectClipRect({ 8, 6, 32, 24 });
                canvas.MoveTo(-980, -735);
                canvas.LineTo(1020, 765);
            } },
        // Text blends into the pixels under it: it must read the new memory's.
        { "text without a cell",
            [](TSurface& s) {
                TCanvas canvas = CanvasOn(s);
                canvas.Brush().SetStyle(bsClear);
                canvas.TextOut(2, 3, "Wave");
            } },
        { "copy of a bitmap",
            [](TSurface& s) {
                TBitmap source;
                source.SetSize(20, 10);
                TCanvas(&source.Surface()).FillRect({ 0, 0, 20, 10 });
                source.Surface().SetPixelAt(4, 4, 0x123456);
                CanvasOn(s).Draw(28, 24, source);
            } },
        // A scroll within the surface reads what it copies from the new memory too.
        { "copy within the surface",
            [](TSurface& s) {
                TCanvas canvas = CanvasOn(s);
                canvas.CopyRect({ 5, 7, 25, 20 }, canvas, { 2, 3, 22, 16 });
            } },
        { "pixel", [](TSurface& s) { s.SetPixelAt(17, 12, 0xABCDEF); } },
        { "row taken for writing", [](TSurface& s) { s.Scanline(9)[3] = 0xABCDEF; } },
    };
}

class FirstWriteTest : public testing::TestWithParam<TWriteCase> { };

TEST_P(FirstWriteTest, TellsOnceBeforeAndTheWholeWriteGoesWhereItRepointed)
{
    std::vector<TPixel> const shown = NumberedPixels();
    std::vector<TPixel> const shownBefore = NumberedPixels();
    std::vector<TPixel> next(shown.size(), 0);
    TSwitchingWatcher watcher(shown, next);
    // The shown picture is only read through a view: the window never writes into it.
    TSurface surface = TSurface::Over(const_cast<TPixel*>(shown.data()), Width, Height, Width);
    TRowSpans notes(Height);
    surface.SetWriteNotes(&notes);
    surface.WatchFirstWrite(&watcher);

    EXPECT_EQ(std::as_const(surface).PixelAt(5, 5), Background(5, 5));
    EXPECT_EQ(watcher.Told, 0) << "reading tells nothing";

    GetParam().Write(surface);
    GetParam().Write(surface); // a second write of the same picture tells nothing more
    EXPECT_EQ(watcher.Told, 1);
    EXPECT_EQ(surface.FirstWriteWatcher(), nullptr);
    EXPECT_EQ(surface.WriteNotes(), &notes) << "re-pointing keeps the notes";
    EXPECT_EQ(shown, shownBefore) << "a pixel was written into the memory watched";

    // The same two writes on plain memory holding the same picture: what the new memory must hold.
    std::vector<TPixel> expectedPixels = NumberedPixels();
    TSurface expected = TSurface::Over(expectedPixels.data(), Width, Height, Width);
    GetParam().Write(expected);
    GetParam().Write(expected);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            ASSERT_EQ(next[static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x)], expected.PixelAt(x, y))
                << "at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Writes, FirstWriteTest, testing::ValuesIn(WriteCases()), NameOfCase);

TEST(FirstWrite, AnUnwatchedOrCopiedSurfaceTellsNothing)
{
    std::vector<TPixel> const shown = NumberedPixels();
    std::vector<TPixel> next(shown.size(), 0);
    TSwitchingWatcher watcher(shown, next);
    std::vector<TPixel> memory = NumberedPixels();
    TSurface surface = TSurface::Over(memory.data(), Width, Height, Width);
    surface.WatchFirstWrite(&watcher);
    TSurface copy = surface;
    copy.SetPixelAt(1, 1, 0);
    EXPECT_EQ(watcher.Told, 0) << "a copy is not the surface watched";
    surface.WatchFirstWrite(nullptr);
    surface.SetPixelAt(1, 1, 0);
    EXPECT_EQ(watcher.Told, 0);
    EXPECT_EQ(memory[static_cast<std::size_t>(Width) + 1], 0U);
}

} // namespace
