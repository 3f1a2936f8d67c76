#pragma once

#include "platform/draw/DisjointRectSet.h"
#include "platform/draw/LineLog.h"
#include "platform/draw/RowSpans.h"
#include "platform/system/WindowSystem.h"
#include "platform/system/wayland/internal/ShmBuffer.h"
#include "platform/system/wayland/internal/WaylandRole.h"

#include <cstdint>
#include <memory>
#include <vector>

struct wl_callback;
struct wl_surface;

namespace vork {

class TWaylandDisplay;

// A top-level window of the Wayland window system: an xdg_toplevel whose pictures are wl_shm
// buffers (ShmBuffer.h), no GPU.
//
// The frame buffer is the buffer the compositor does not hold: the program paints into it, and
// presenting attaches it, damages each changed rectangle and commits once. The other buffer then
// becomes the one painted into, after the latest picture's changes have been copied into it (the
// program repaints only what changed); a third is made only if the compositor still holds both.
// The frame buffer notes what the canvas draws into it (TSurface::SetWriteNotes), and only what
// was drawn is copied across, presented or not yet: a rectangle presented for a few streaks in it
// is mostly the same pixels in both buffers. A line batch's lines inside their clip are logged
// instead (TSurface::SetLineLog) and drawn again into the buffer painted next before the copy
// (ShmBuffer.h): a starfield's streaks are a few pixels of each row, where the copy of a row's
// noted run would read and write all the pixels between them in both buffers.
//
// The switch to the other buffer waits for the program's first write after the commit
// (TFirstWriteWatcher), whatever draws it (a paint, a control drawing by itself, a box), and the
// catch-up is made then: the rows it copies are the ones the paint right after draws over again,
// still in the caches, where a copy made at the commit would be cold again by the next paint. Until
// then the frame buffer is a view of the picture shown, which holds all of it, for reading; nothing
// is written there. A commit that comes first (a picture presented without drawing) switches first.
// At a scale the program paints into memory of its own, and the switch waits for the next commit.
//
// Presenting is paced by the compositor's frame callbacks: while the last picture asked for has not
// been called back for, changes gather and go in one commit when it is. A picture asks when it
// follows the last within PacedWithinMilliseconds (presenting at the output's pace), and at least
// every ProbeEveryMilliseconds; a window presenting more slowly needs no pacing, and a callback
// for every picture would wake it once more each. A window not called back for
// ConcealedAfterMilliseconds (hidden, minimised, on another workspace) posts Concealed, and
// Exposed when it is called back again: a window hidden just after a callback is found concealed
// within ConcealedAfterMilliseconds + ProbeEveryMilliseconds. A probe's callback comes some
// milliseconds after its picture, apart from every other wake-up: four a second cost the intro
// about a tenth of its CPU, one a second a quarter of that.
//
// On a dense output (integer scale N) the frame buffer is memory of the program's size, and each
// changed pixel is drawn once into the shared buffer as an N x N block when it is presented.
//
// Size rules as on X11: a dialog or fixed window keeps its size (minimum = maximum); a sizeable one
// takes the sizes the compositor configures (Resized), except when made full-screen (kiosk shells),
// where it keeps its own and the compositor centres it. The compositor places windows itself:
// Left and Top are not ours to choose on Wayland; a dialog is a toplevel whose parent is its owner.
// The frame is the compositor's (xdg-decoration) where it offers one, libdecor's where it does not
// (WaylandRole.h); popups have none.
class TWaylandNativeWindow : public TNativeWindow, private TFirstWriteWatcher {
public:
    static constexpr std::uint64_t ConcealedAfterMilliseconds = 1000;
    static constexpr std::uint64_t PacedWithinMilliseconds = 34; // two refreshes at 60 Hz
    static constexpr std::uint64_t ProbeEveryMilliseconds = 1000;
    static constexpr std::uint64_t ReleaseWaitMicroseconds = 2000;
    static constexpr int CommitsWithoutWaitingAfterALateRelease = 100;

    // `scale`: the outputs' integer scale; the buffers are that many times larger, each pixel of the
    // program an N x N block of them (wl_surface.set_buffer_scale), and everything else (sizes,
    // input) stays in the program's pixels, which are the compositor's logical ones.
    TWaylandNativeWindow(TWaylandDisplay& display, TWindowParams const& params, int id, int scale = 1);
    ~TWaylandNativeWindow() override;
    TWaylandNativeWindow(TWaylandNativeWindow const&) = delete;
    TWaylandNativeWindow& operator=(TWaylandNativeWindow const&) = delete;

    [[nodiscard]] int Id() const override { return FId; }
    void Show() override;
    void Hide() override;
    void SetCaption(std::string const& caption) override;
    [[nodiscard]] TSize ClientSize() const override { return FSize; }
    [[nodiscard]] TSurface& FrameBuffer() override;
    void PresentRects(std::span<TRect const> changed) override;
    void SetClientSize(int width, int height) override;

    [[nodiscard]] wl_surface* Surface() const { return FSurface; }
    // What makes it a desktop's window while it is shown; nothing while hidden.
    [[nodiscard]] TWaylandRole const* Role() const { return FRole.get(); }

    // Posts Concealed when the last picture has waited too long for its callback (`now`: the
    // system's clock); when that will be, or nothing when no picture waits.
    std::optional<std::uint64_t> CheckCallback(std::uint64_t now);

    // The compositor's side, from the role and the listeners. A configure is taken in two steps: the
    // size the compositor proposes (0 x 0: none) is taken or refused by the size rules, giving the
    // size of the pictures from now on; once the role has acknowledged it, Configured.
    [[nodiscard]] TSize TakeConfiguration(TSize proposed, bool fullScreen);
    void Configured();
    void OnClose();
    void OnFrameDone();

private:
    void CreateRole();
    void DestroyRole();
    // `mayWait`: called from the program's present, not from a dispatch, so the connection may be
    // read for the last picture's release.
    void Commit(bool mayWait);
    void WaitForRelease(TShmBuffer const& previous);
    [[nodiscard]] bool AsksForCallback(std::uint64_t now) const;
    // A buffer of the client size the compositor does not hold, `preferred` if it is one, made if
    // there is none.
    TShmBuffer& FreeBuffer(TShmBuffer const* preferred = nullptr);
    void PaintInto(TShmBuffer& buffer);
    // The program comes to draw: FNext is brought up to date with the picture shown and painted into.
    void BeforeFirstWrite(TSurface& surface) override;
    void SwitchToNext();
    [[nodiscard]] TSize BufferSize() const { return { FSize.Width * FScale, FSize.Height * FScale }; }
    [[nodiscard]] TRect Scaled(TRect const& area) const;

    TWaylandDisplay& FDisplay;
    int FId { 0 };
    std::string FCaption;
    bool FSizeable { true };
    bool FDialog { false };
    int FOwnerId { 0 };
    bool FPopup { false };
    int FScale { 1 };
    TSize FSize;
    wl_surface* FSurface { nullptr };
    std::unique_ptr<TWaylandRole> FRole;
    bool FConfigured { false };
    bool FAcknowledged { false }; // a configure acknowledged and not yet committed

    std::vector<std::unique_ptr<TShmBuffer>> FBuffers;
    TShmBuffer* FPainted { nullptr }; // the buffer FFrame shows (at scale 1), or its blocks go into
    TShmBuffer* FShown { nullptr };   // the latest picture committed
    TShmBuffer* FNext { nullptr };    // painted into from the program's first write on; none: FPainted is
    int FCommitsBeforeWaitingAgain { 0 };
    TSurface FFrame;                // a view of FPainted at scale 1; memory of the program's size else
    TRowSpans FDrawn;               // what was drawn into FPainted since its last commit (scale 1)
    TLineLog FLines;                // and the usual lines of a line batch among it, logged instead
    TDisjointRectSet FDamage { 8 }; // presented, not yet committed
    wl_callback* FFrameCallback { nullptr };
    std::uint64_t FCallbackAskedAt { 0 }; // 0: never
    std::uint64_t FCommittedAt { 0 };     // the last picture's commit; 0: none yet
    bool FConcealed { false };
};

// The system's monotonic clock in milliseconds, for the windows' callback deadlines.
[[nodiscard]] std::uint64_t WaylandClockMilliseconds();

} // namespace vork
