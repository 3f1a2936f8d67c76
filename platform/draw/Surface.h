#pragma once

#include "platform/core/Export.h"
#include "platform/draw/Color.h"
#include "platform/draw/Rect.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace VORK_API vork {

class TCanvas;
class TLineLog;
class TRowSpans;
class TSurface;

// Told once, before the first write into a surface it watches (TSurface::WatchFirstWrite). A window
// system that keeps several buffers switches its frame buffer to the buffer painted next there and
// brings that buffer up to date only when the program comes to draw: the buffer is then touched once
// a picture, just before the paint that writes into it, and a turn that draws nothing copies nothing.
class TFirstWriteWatcher {
public:
    TFirstWriteWatcher() = default;
    TFirstWriteWatcher(TFirstWriteWatcher const&) = delete;
    TFirstWriteWatcher& operator=(TFirstWriteWatcher const&) = delete;
    TFirstWriteWatcher(TFirstWriteWatcher&&) = delete;
    TFirstWriteWatcher& operator=(TFirstWriteWatcher&&) = delete;
    // May re-point `surface` (assign it a view of other memory of the same size): the write that
    // follows goes there.
    virtual void BeforeFirstWrite(TSurface& surface) = 0;

protected:
    ~TFirstWriteWatcher() = default;
};

// A block of 0x00RRGGBB pixels, row by row, `Stride()` pixels from one row to the next. Bitmaps own
// theirs; a window's frame buffer is a view of memory that belongs to the window system (Over);
// an off-screen frame made for one operation takes memory the thread reuses (Scratch).
// Copying a surface of any kind gives a surface that owns a copy of the pixels.
class TSurface {
public:
    TSurface() = default;
    // Negative sizes count as 0. Throws EOutOfResources for more than 2^26 pixels (as Resize does).
    TSurface(int width, int height, TPixel fill = 0);
    TSurface(TSurface const& other);
    TSurface& operator=(TSurface const& other);
    TSurface(TSurface&& other) noexcept;
    TSurface& operator=(TSurface&& other) noexcept;
    ~TSurface();

    // A view of `width` x `height` pixels at `pixels`, `stride` pixels apart from row to row; the
    // memory stays its owner's and must outlive the view.
    [[nodiscard]] static TSurface Over(TPixel* pixels, int width, int height, int stride);
    // A surface whose pixels are not initialised: memory that the thread keeps from one such surface
    // to the next, so a frame made and dropped on every paint allocates only when it grows. Throws
    // EOutOfResources for more than 2^26 pixels, as the other surfaces do.
    [[nodiscard]] static TSurface Scratch(int width, int height);

    [[nodiscard]] int Width() const { return FWidth; }
    [[nodiscard]] int Height() const { return FHeight; }
    [[nodiscard]] int Stride() const { return FStride; }
    [[nodiscard]] TRect Bounds() const { return { 0, 0, FWidth, FHeight }; }
    [[nodiscard]] bool IsEmpty() const { return FWidth <= 0 || FHeight <= 0; }

    // Changes the size; pixels that still fit keep their values, new ones are `fill`. The surface owns
    // its pixels afterwards (a view or scratch surface becomes one of its own).
    void Resize(int width, int height, TPixel fill = 0xFFFFFF);

    // Row `y`, for writing: on a surface that notes what is drawn (SetWriteNotes), the whole row
    // counts as drawn. Writing rows below it through this pointer is writing unnoted: take each row.
    [[nodiscard]] TPixel* Scanline(int y)
    {
        if (FNotes)
            NoteRow(y);
        return Row(y);
    }
    [[nodiscard]] TPixel const* Scanline(int y) const { return FData + static_cast<std::ptrdiff_t>(y) * FStride; }
    // Unchecked; callers clip.
    [[nodiscard]] TPixel PixelAt(int x, int y) const { return Scanline(y)[x]; }
    void SetPixelAt(int x, int y, TPixel pixel)
    {
        if (FNotes)
            NoteWritten({ x, y, x + 1, y + 1 });
        Row(y)[x] = pixel;
    }

    // Tells `watcher` before the next write through this object (a canvas's drawing, Scanline's or
    // SetPixelAt's; reading tells nothing), once: it is forgotten as it is told. nullptr stops
    // watching. Like the notes, the watcher stays with this object when another surface is assigned
    // to it (which is no write: it tells nothing); a copy or a surface moved from it has none.
    // `watcher` must outlive the watching.
    void WatchFirstWrite(TFirstWriteWatcher* watcher) { FWatcher = watcher; }
    [[nodiscard]] TFirstWriteWatcher* FirstWriteWatcher() const { return FWatcher; }

    // Notes of what is drawn: while `notes` is set, every write into the pixels through this object
    // is added to it: a canvas's to the rectangle of pixels it changed, Scanline's and SetPixelAt's
    // as above. A window system that keeps two buffers sets it on its frame buffer, so that it copies
    // across only what was drawn. The notes stay with this object when another surface is assigned to
    // it (a window re-points its frame buffer); a copy or a surface moved from it notes nothing.
    // `notes` must outlive the setting; nullptr stops noting.
    void SetWriteNotes(TRowSpans* notes) { FNotes = notes; }
    [[nodiscard]] TRowSpans* WriteNotes() const { return FNotes; }
    // Adds `area` to the notes, if there are any: for a writer that takes rows by their addresses.
    void NoteWritten(TRect const& area);
    // While `log` is set on a surface that notes what is drawn, a line batch logs there the lines one
    // pixel wide it draws wholly inside its clip, instead of noting them (LineLog.h). It stays with
    // this object as the notes do. `log` must outlive the setting; nullptr stops logging.
    void SetLineLog(TLineLog* log) { FLineLog = log; }
    [[nodiscard]] TLineLog* LineLog() const { return FLineLog; }

    // All pixels, row by row without padding, of a surface that owns them (empty for a view or scratch).
    [[nodiscard]] std::vector<TPixel> const& Pixels() const { return FPixels; }

private:
    // The canvas notes what it writes itself, to the pixel, and takes its rows unnoted. Every writer
    // takes its rows here (or notes first), so the watcher is told before any pixel is read or
    // written for the write; it may re-point the surface, hence FData is read only after it.
    friend class TCanvas;
    [[nodiscard]] TPixel* Row(int y)
    {
        if (FWatcher) [[unlikely]]
            TellWatcher();
        return FData + static_cast<std::ptrdiff_t>(y) * FStride;
    }
    void TellWatcher();
    void NoteRow(int y);
    void CopyFrom(TSurface const& other);
    void ReleaseScratch();

    int FWidth { 0 };
    int FHeight { 0 };
    int FStride { 0 };
    TPixel* FData { nullptr };
    std::vector<TPixel> FPixels;
    std::unique_ptr<TPixel[]> FScratch;
    std::size_t FScratchCapacity { 0 };
    TRowSpans* FNotes { nullptr };
    TLineLog* FLineLog { nullptr };
    TFirstWriteWatcher* FWatcher { nullptr };
};

} // namespace vork
