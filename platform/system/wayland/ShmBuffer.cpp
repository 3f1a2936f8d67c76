/*
 * Holds one picture of a window in memory shared with the compositor, and keeps note of what it
 * lacks against newer pictures. AddMissing gathers rows and lines drawn into another buffer,
 * CatchUpWith brings just those over from the latest one, and ForgetMissing empties the notes. The
 * busy mark is cleared when the compositor releases the buffer.
 */
#include "platform/system/wayland/internal/ShmBuffer.h"

#include "platform/core/Exception.h"

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace vork {

namespace {

void OnRelease(void* data, wl_buffer*) { static_cast<TShmBuffer*>(data)->SetBusy(false); }

wl_buffer_listener const BufferListener { OnRelease };

} // namespace

TShmBuffer::TShmBuffer(wl_shm* shm, int width, int height, wl_event_queue* queue)
    : FWidth(std::max(width, 1))
    , FHeight(std::max(height, 1))
    , FMissing(FHeight)
{
    int const stride = FWidth * static_cast<int>(sizeof(TPixel));
    FBytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(FHeight);
    int const file = memfd_create("vork-frame", MFD_CLOEXEC);
    if (file < 0 || ftruncate(file, static_cast<off_t>(FBytes)) != 0) {
        if (file >= 0)
            close(file);
        throw Exception("cannot make a window's frame buffer: no shared memory for it");
    }
    FMemory = mmap(nullptr, FBytes, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    if (FMemory == MAP_FAILED) {
        close(file);
        throw Exception("cannot make a window's frame buffer: the shared memory cannot be mapped");
    }
    wl_shm_pool* pool = wl_shm_create_pool(shm, file, static_cast<std::int32_t>(FBytes));
    FBuffer = wl_shm_pool_create_buffer(pool, 0, FWidth, FHeight, stride, WL_SHM_FORMAT_XRGB8888);
    // The buffer keeps the pool's memory; neither the pool nor the descriptor is needed any more.
    wl_shm_pool_destroy(pool);
    close(file);
    // No release can come before the buffer is attached and committed, so changing its queue here
    // misses none.
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(FBuffer), queue);
    wl_buffer_add_listener(FBuffer, &BufferListener, this);
}

TShmBuffer::~TShmBuffer()
{
    if (FBuffer)
        wl_buffer_destroy(FBuffer);
    if (FMemory && FMemory != MAP_FAILED)
        munmap(FMemory, FBytes);
}

TSurface TShmBuffer::View() const { return TSurface::Over(static_cast<TPixel*>(FMemory), FWidth, FHeight, FWidth); }

// One line log is kept to be drawn again as lines; while it holds any, later logs are noted as
// spans in FMissing. Once everything is missing, lines add nothing.
void TShmBuffer::AddMissing(TRowSpans const& drawn, TLineLog const& lines)
{
    FMissing.Unite(drawn);
    if (FMissingEverything)
        return;
    if (FMissingLines.IsEmpty())
        FMissingLines = lines;
    else
        lines.NoteInto(FMissing);
}

void TShmBuffer::ForgetMissing()
{
    FMissing.Clear();
    FMissingLines.Clear();
    FMissingEverything = false;
}

void TShmBuffer::CatchUpWith(TShmBuffer const& latest)
{
    TSurface const from = latest.View();
    TSurface to = View();
    TRect const bounds = from.Bounds().Intersected(to.Bounds());
    // The lines go first: rows copied after them lay the latest pixels over older lines where both
    // touch.
    if (!FMissingEverything)
        FMissingLines.DrawOnto(to);
    // The starfield presents its whole rectangle for the few streaks it moved, a banner repaints its
    // strip for a text moved by a pixel: what was drawn of them is about a third of their pixels.
    for (int y = bounds.Top; y < bounds.Bottom; ++y) {
        // With rows 0 to 9 shared and everything missing, ten full rows are copied; otherwise a
        // row without notes costs nothing.
        TRect const part = FMissingEverything ? TRect { bounds.Left, y, bounds.Right, y + 1 }
                                              : FMissing.NotedIn(bounds, y);
        if (!part.IsEmpty())
            std::memcpy(to.Scanline(y) + part.Left, from.Scanline(y) + part.Left,
                static_cast<std::size_t>(part.Width()) * sizeof(TPixel));
    }
    ForgetMissing();
}

} // namespace vork
