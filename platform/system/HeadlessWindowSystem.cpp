/*
 * Keeps a window system in memory, fed by hand. The input methods fill a TWindowEvent and post it,
 * and WaitEvent takes events from the front of the queue. Time is the counter FNow, which
 * WaitEvent moves only when no event is queued and a run target is set. Whoever creates a window
 * owns it, while the system keeps a plain pointer by id; each destructor cuts its side of that
 * link, so either object may go first.
 */
#include "platform/system/HeadlessWindowSystem.h"

#include <algorithm>

namespace {
constexpr int EnterKey = 0x0D;
}

THeadlessWindowSystem::THeadlessWindowSystem() = default;

THeadlessWindowSystem::~THeadlessWindowSystem()
{
    // Windows that outlive the system (their forms are destroyed later) must not call back into it.
    for (auto& [id, window] : FWindows)
        window->FSystem = nullptr;
}

std::unique_ptr<TNativeWindow> THeadlessWindowSystem::CreateNativeWindow(TWindowParams const& params)
{
    // The counter only goes up here, so an event still queued for a destroyed window cannot reach
    // a newer one by its id.
    int id = FNextWindowId++;
    auto window = std::make_unique<THeadlessWindow>(*this, id, params);
    // This pointer does not own the window; the window's destructor removes the entry through
    // WindowDestroyed.
    FWindows[id] = window.get();
    return window;
}

std::optional<TWindowEvent> THeadlessWindowSystem::WaitEvent(std::optional<std::uint64_t> deadline)
{
    // A queued event comes back without touching the clock, even when the deadline has already
    // passed.
    if (!FEvents.empty()) {
        TWindowEvent event = FEvents.front();
        FEvents.pop_front();
        return event;
    }
    // Without a run target the clock stays where it is and the caller gets nothing at once.
    if (FRunTarget) {
        // The earlier of target and deadline wins: with a target of 350, a deadline of 200 gives
        // 200, while 400 or none gives 350.
        std::uint64_t until = *FRunTarget;
        if (deadline && *deadline < until)
            until = *deadline;
        // The maximum keeps the clock from running backwards: at 100, a deadline of 80 leaves it
        // at 100.
        FNow = std::max(FNow, until);
    }
    return std::nullopt;
}

void THeadlessWindowSystem::Beep(unsigned type)
{
    FBeeps.push_back(type);
}

void THeadlessWindowSystem::MessageBoxShown(TMessageBoxInfo const& info)
{
    // Recorded before the handler runs, so the handler already finds this box in the list.
    FMessageBoxes.push_back(info);
    if (OnMessageBox)
        OnMessageBox(info);
    // Still open after the handler: answer it, so no test waits on a box forever.
    if (THeadlessWindow* window = FindWindow(info.WindowId); window && window->Shown())
        KeyDown(info.WindowId, EnterKey);
}

void THeadlessWindowSystem::MouseDown(int windowId, int x, int y, TShiftState shift, int clicks, TMouseButton button)
{
    TWindowEvent event;
    event.Kind = TWindowEventKind::MouseDown;
    event.WindowId = windowId;
    event.X = x;
    event.Y = y;
    event.Shift = shift;
    event.Clicks = clicks;
    event.Button = button;
    Post(event);
}

void THeadlessWindowSystem::MouseUp(int windowId, int x, int y, TShiftState shift, TMouseButton button)
{
    TWindowEvent event;
    event.Kind = TWindowEventKind::MouseUp;
    event.WindowId = windowId;
    event.X = x;
    event.Y = y;
    event.Shift = shift;
    event.Button = button;
    Post(event);
}

void THeadlessWindowSystem::MouseMove(int windowId, int x, int y, TShiftState shift)
{
    TWindowEvent event;
    event.Kind = TWindowEventKind::MouseMove;
    event.WindowId = windowId;
    event.X = x;
    event.Y = y;
    event.Shift = shift;
    Post(event);
}

void THeadlessWindowSystem::KeyDown(int windowId, int key, TShiftState shift)
{
    TWindowEvent event;
    event.Kind = TWindowEventKind::KeyDown;
    event.WindowId = windowId;
    event.Key = key;
    event.Shift = shift;
    Post(event);
}

void THeadlessWindowSystem::KeyUp(int windowId, int key, TShiftState shift)
{
    TWindowEvent event;
    event.Kind = TWindowEventKind::KeyUp;
    event.WindowId = windowId;
    event.Key = key;
    event.Shift = shift;
    Post(event);
}

void THeadlessWindowSystem::RequestClose(int windowId)
{
    TWindowEvent event;
    event.Kind = TWindowEventKind::CloseRequest;
    event.WindowId = windowId;
    Post(event);
}

void THeadlessWindowSystem::Resize(int windowId, int width, int height)
{
    // The size changes now, before the event is taken from the queue; for an unknown id only the
    // event is posted.
    if (THeadlessWindow* window = FindWindow(windowId))
        window->FClientSize = { width, height };
    TWindowEvent event;
    event.Kind = TWindowEventKind::Resized;
    event.WindowId = windowId;
    event.Width = width;
    event.Height = height;
    Post(event);
}

void THeadlessWindowSystem::Expose(int windowId)
{
    TWindowEvent event;
    event.Kind = TWindowEventKind::Exposed;
    event.WindowId = windowId;
    Post(event);
}

THeadlessWindow* THeadlessWindowSystem::FindWindow(int windowId) const
{
    // Gives null for an id never handed out or a window already destroyed, so callers must check.
    auto found = FWindows.find(windowId);
    return found == FWindows.end() ? nullptr : found->second;
}

std::vector<THeadlessWindow*> THeadlessWindowSystem::Windows() const
{
    std::vector<THeadlessWindow*> windows;
    for (auto const& [id, window] : FWindows)
        windows.push_back(window);
    return windows;
}

void THeadlessWindowSystem::WindowDestroyed(int windowId)
{
    FWindows.erase(windowId);
}

THeadlessWindow::THeadlessWindow(THeadlessWindowSystem& system, int id, TWindowParams params)
    : FSystem(&system)
    , FId(id)
    , FParams(std::move(params))
    , FClientSize { FParams.ClientWidth, FParams.ClientHeight }
{
}

THeadlessWindow::~THeadlessWindow()
{
    // FSystem is null once the system has been destroyed, and then there is no entry left to
    // remove.
    if (FSystem)
        FSystem->WindowDestroyed(FId);
}

void THeadlessWindow::Present(TSurface const& frame)
{
    FFrame = frame;
    FLastChanged = frame.Bounds();
    ++FPresentCount;
}

void THeadlessWindow::PresentRect(TSurface const& frame, TRect const& changed)
{
    // Only what changed is copied, as a screen would be updated; a new size takes the whole frame.
    if (FFrame.Width() != frame.Width() || FFrame.Height() != frame.Height()) {
        Present(frame);
        // Present has just set this to the whole frame and counted the call, so the caller's
        // rectangle is put back and the return avoids a second count.
        FLastChanged = changed;
        return;
    }
    // Clipping keeps the row copies inside both surfaces, which have equal sizes here: in a frame
    // 100 wide, a change from 90 to 120 copies columns 90 to 99.
    TRect area = changed.Intersected(frame.Bounds());
    for (int y = area.Top; y < area.Bottom; ++y) {
        TPixel const* source = frame.Scanline(y) + area.Left;
        std::copy(source, source + area.Width(), FFrame.Scanline(y) + area.Left);
    }
    // Keeps the rectangle as it was passed, not the clipped one.
    FLastChanged = changed;
    ++FPresentCount;
}
