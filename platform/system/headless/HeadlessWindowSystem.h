#pragma once

// A window system in memory, for tests and for running without a display.
// Implements: native windows whose frame buffer is plain memory (what it holds when presented is
// what a screen would show), a virtual clock that only moves
// when asked, a queue of injected events (mouse, keys, close requests, resizes, exposures), the
// beeps, message boxes and pointer shapes that were asked for. Does not implement: screens beyond a work area
// a test may set, window positions beyond what was asked, real time.

#include "platform/core/Export.h"
#include "platform/core/TemporaryChange.h"
#include "platform/system/WindowSystem.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace VORK_API vork {

class THeadlessWindow;

class THeadlessWindowSystem : public TWindowSystem {
public:
    THeadlessWindowSystem();
    ~THeadlessWindowSystem() override;

    std::unique_ptr<TNativeWindow> CreateNativeWindow(TWindowParams const& params) override;
    [[nodiscard]] std::uint64_t NowMilliseconds() const override { return FNow; }
    // Returns the next queued event. With none queued: when a run target is set (RunUntil), the clock
    // moves to the deadline, or to the target when there is no deadline or it lies beyond; otherwise
    // the clock stays. Never blocks.
    std::optional<TWindowEvent> WaitEvent(std::optional<std::uint64_t> deadline) override;
    void Beep(unsigned type) override;
    void MessageBoxShown(TMessageBoxInfo const& info) override;
    // (0, 0, 1024, 768) unless a test gives another.
    [[nodiscard]] TRect WorkArea() const override { return FWorkArea; }
    void SetWorkArea(TRect const& area) { FWorkArea = area; }
    // Records the shape; nothing is drawn.
    void SetCursor(TCursor cursor) override { FCursor = cursor; }

    // The clock. Advance moves it at once, as a handler that takes that long would.
    void Advance(std::uint64_t milliseconds) { FNow += milliseconds; }
    // Lets WaitEvent move the clock up to `target` (nothing: it never moves by itself).
    void SetRunTarget(std::optional<std::uint64_t> target) { FRunTarget = target; }
    [[nodiscard]] std::optional<std::uint64_t> RunTarget() const { return FRunTarget; }
    // The run target for the length of a scope; the earlier one comes back when it ends.
    //     auto running = system.ScopedRunTarget(system.NowMilliseconds() + 250);
    [[nodiscard]] TTemporaryChange<std::optional<std::uint64_t>> ScopedRunTarget(std::optional<std::uint64_t> target)
    {
        return { FRunTarget, target };
    }

    // Event injection; events are delivered in the order posted.
    void Post(TWindowEvent const& event) { FEvents.push_back(event); }
    [[nodiscard]] bool HasEvents() const { return !FEvents.empty(); }
    void MouseDown(int windowId, int x, int y, TShiftState shift = {}, int clicks = 1, TMouseButton button = mbLeft);
    void MouseUp(int windowId, int x, int y, TShiftState shift = {}, TMouseButton button = mbLeft);
    void MouseMove(int windowId, int x, int y, TShiftState shift = {});
    void MouseLeave(int windowId);
    // A key with the modifiers held (a modifier's own key counts as held after its press, released
    // after its release); Alt+F4 also asks to close the window, as a desktop does.
    void KeyDown(int windowId, int key, TShiftState shift = {});
    void KeyUp(int windowId, int key, TShiftState shift = {});
    void RequestClose(int windowId);
    // Gives the window a new client size and posts Resized.
    void Resize(int windowId, int width, int height);
    void ExposeWindow(int windowId); // posts Exposed (not "Expose", which X11 defines as a macro)

    // The windows that exist now (shown or not).
    [[nodiscard]] THeadlessWindow* FindWindow(int windowId) const;
    [[nodiscard]] std::vector<THeadlessWindow*> Windows() const;

    // The pointer's shape last asked for (crArrow until a program asks).
    [[nodiscard]] TCursor Cursor() const { return FCursor; }
    [[nodiscard]] std::vector<unsigned> const& Beeps() const { return FBeeps; }
    [[nodiscard]] std::vector<TMessageBoxInfo> const& MessageBoxes() const { return FMessageBoxes; }
    // Called when a message box has been shown, before its modal loop. Without a handler (or when
    // the handler leaves the box open) the box is answered with Enter, which presses its default button.
    std::function<void(TMessageBoxInfo const&)> OnMessageBox;

private:
    friend class THeadlessWindow;
    void WindowDestroyed(int windowId);

    std::uint64_t FNow { 0 };
    std::optional<std::uint64_t> FRunTarget;
    std::deque<TWindowEvent> FEvents;
    std::map<int, THeadlessWindow*> FWindows;
    int FNextWindowId { 1 };
    TCursor FCursor { crArrow };
    TRect FWorkArea { 0, 0, 1024, 768 };
    std::vector<unsigned> FBeeps;
    std::vector<TMessageBoxInfo> FMessageBoxes;
};

class THeadlessWindow : public TNativeWindow {
public:
    THeadlessWindow(THeadlessWindowSystem& system, int id, TWindowParams params);
    ~THeadlessWindow() override;

    [[nodiscard]] int Id() const override { return FId; }
    void Show() override { FShown = true; }
    void Hide() override { FShown = false; }
    void SetCaption(std::string const& caption) override { FParams.Caption = caption; }
    [[nodiscard]] TSize ClientSize() const override { return FClientSize; }
    // Plain memory of the client size, grown or shrunk (keeping what fits) when the size changed.
    [[nodiscard]] TSurface& FrameBuffer() override;
    // Counts the presentation and remembers the rectangles' union; the pixels are already in place.
    void PresentRects(std::span<TRect const> changed) override;
    void SetClientSize(int width, int height) override { FClientSize = { width, height }; }
    // The place asked for at creation or by SetPosition (the frame, if any, is not counted).
    [[nodiscard]] TPoint ClientOrigin() const override { return { FParams.Left, FParams.Top }; }
    void SetPosition(int left, int top) override
    {
        FParams.Left = left;
        FParams.Top = top;
    }
    void SetPointerGrab(bool grab) override { FPointerGrabbed = grab; }
    [[nodiscard]] bool PointerGrabbed() const { return FPointerGrabbed; }

    [[nodiscard]] bool Shown() const { return FShown; }
    [[nodiscard]] TWindowParams const& Params() const { return FParams; }
    [[nodiscard]] std::string const& Caption() const { return FParams.Caption; }
    // The frame buffer (what was last presented, and what was painted since) and how many
    // presentations there were.
    [[nodiscard]] TSurface const& Frame() const { return FFrame; }
    [[nodiscard]] int PresentCount() const { return FPresentCount; }
    [[nodiscard]] TRect LastChangedRect() const { return FLastChanged; }

private:
    friend class THeadlessWindowSystem;
    THeadlessWindowSystem* FSystem;
    int FId;
    TWindowParams FParams;
    TSize FClientSize;
    bool FShown { false };
    bool FPointerGrabbed { false };
    TSurface FFrame;
    int FPresentCount { 0 };
    TRect FLastChanged;
};

} // namespace vork
