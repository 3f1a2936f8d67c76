#pragma once

#include "platform/draw/LineLog.h"
#include "platform/draw/Rect.h"
#include "platform/draw/RowSpans.h"
#include "platform/draw/Surface.h"

#include <cstddef>

struct wl_buffer;
struct wl_event_queue;
struct wl_shm;

namespace vork {

// One window-sized picture in memory shared with the compositor: a memfd mapped here and handed
// over as a wl_shm pool of one XRGB8888 buffer, whose little-endian words are exactly our 0x00RRGGBB
// pixels. While the compositor holds it (Busy, from its commit until wl_buffer.release) nothing may
// write into it.
class TShmBuffer {
public:
    // Throws Exception when the memory cannot be had. Its release comes on `queue` (the display's
    // queue for buffers, BufferQueue), so that it can be waited for alone.
    TShmBuffer(wl_shm* shm, int width, int height, wl_event_queue* queue);
    ~TShmBuffer();
    TShmBuffer(TShmBuffer const&) = delete;
    TShmBuffer& operator=(TShmBuffer const&) = delete;

    [[nodiscard]] wl_buffer* Buffer() const { return FBuffer; }
    [[nodiscard]] TSize Size() const { return { FWidth, FHeight }; }
    [[nodiscard]] TSurface View() const;
    [[nodiscard]] bool Busy() const { return FBusy; }
    void SetBusy(bool busy) { FBusy = busy; }

    // What the latest picture has and this buffer does not yet (drawn while it was not the one
    // painted into), as runs of columns per row; everything for a new buffer.
    [[nodiscard]] TRowSpans const& Missing() const { return FMissing; }
    [[nodiscard]] bool MissingEverything() const { return FMissingEverything; }
    // All of `area` changed.
    void AddMissing(TRect const& area) { FMissing.Add(area); }
    // The pixels `drawn` notes changed, and the lines `lines` logs were drawn: a picture painted by
    // the canvas, which notes what it writes (TSurface::SetWriteNotes) and logs a line batch's usual
    // lines (TSurface::SetLineLog), whether or not the program has presented them yet.
    void AddMissing(TRowSpans const& drawn, TLineLog const& lines);
    // The program paints all of it anew (new memory): nothing to copy.
    void ForgetMissing();
    // Draws the lines it misses again, then copies the rest of what it misses from `latest`, which
    // has the whole latest picture.
    void CatchUpWith(TShmBuffer const& latest);

private:
    wl_buffer* FBuffer { nullptr };
    void* FMemory { nullptr };
    std::size_t FBytes { 0 };
    int FWidth { 0 };
    int FHeight { 0 };
    bool FBusy { false };
    TRowSpans FMissing;
    // The lines of one picture, drawn again before the copy: the first picture it missed with lines
    // logged. Those of every later one are noted instead; the copy, which comes after and takes the
    // latest pixels, mends whatever a later write changed under an earlier line.
    TLineLog FMissingLines;
    bool FMissingEverything { true };
};

} // namespace vork
