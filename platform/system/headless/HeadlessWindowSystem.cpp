#include "platform/system/headless/HeadlessWindowSystem.h"

#include <algorithm>

namespace vork {

THeadlessWindowSystem::THeadlessWindowSystem() = default;

THeadlessWindowSystem::~THeadlessWindowSystem()
{
    // Windows that outlive the system (their forms are destroyed later) must not call back into it.
    for (auto& [id, window] : FWindows)
        window->FSystem = nullptr;
}

std::unique_ptr<TNativeWindow> THeadlessWindowSystem::CreateNativeWindow(TWindowParams const& params)
{
    int id = FNextWindowId++;
    auto window = std::make_unique<THeadlessWindow>(*this, id, params);
    FWindows[id] = window.get();
    return window;
}

std::optional<TWindowEvent> THeadlessWindowSystem::WaitEvent(std::optional<std::uint64_t> deadline)
{
    if (!FEvents.empty()) {
        TWindowEvent event = FEvents.front();
        FEvents.pop_front();
        return event;
    }
    if (FRunTarget) {
        std::uint64_t until = *FRunTarget;
        if (deadline && *deadline < until)
            until = *deadline;
        FNow = std::max(FNow, until);
    }
    return std::nullopt;
}

void THeadlessWindowSystem::Beep(unsigned type) { FBeeps.push_back(type); }

void THeadlessWindowSystem::MessageBoxShown(TMessageBoxInfo const& info)
{
    FMessageBoxes.push_back(info);
    // Called through a copy: a handler may let itself go (answer only the first box) while it runs.
    if (auto const handler = OnMessageBox)
        handler(info);
    // Still open after the handler: answer it, so no test waits on a box forever.
    if (THeadlessWindow* window = FindWindow(info.WindowId); window && window->Shown())
        KeyDown(info.WindowId, VK_RETURN);
}

void THeadlessWindowSystem::MouseDown(int windowId, int x, int y, TShiftState shift, int clicks, TMouseButton button)
{
    Post({ .Kind = TWindowEventKind::MouseDown,
        .WindowId = windowId,
        .X = x,
        .Y = y,
        .Button = button,
        .Clicks = clicks,
        .Shift = shift });
}

void THeadlessWindowSystem::MouseUp(int windowId, int x, int y, TShiftState shift, TMouseButton button)
{
    Post({ .Kind = TWindowEventKind::MouseUp, .WindowId = windowId, .X = x, .Y = y, .Button = button, .Shift = shift });
}

void THeadlessWindowSystem::MouseLeave(int windowId)
{
    Post({ .Kind = TWindowEventKind::MouseLeave, .WindowId = windowId });
}

void THeadlessWindowSystem::MouseMove(int windowId, int x, int y, TShiftState shift)
{
    Post({ .Kind = TWindowEventKind::MouseMove, .WindowId = windowId, .X = x, .Y = y, .Shift = shift });
}

namespace {
// The modifier a key is, if it is one; its own press and release change the state the event carries.
std::optional<TShiftStateFlag> ModifierOf(int key)
{
    switch (key) {
    case VK_SHIFT:
        return ssShift;
    case VK_CONTROL:
        return ssCtrl;
    case VK_MENU:
        return ssAlt;
    default:
        return std::nullopt;
    }
}
}

void THeadlessWindowSystem::KeyDown(int windowId, int key, TShiftState shift)
{
    if (auto modifier = ModifierOf(key))
        shift.Include(*modifier);
    Post({ .Kind = TWindowEventKind::KeyDown, .WindowId = windowId, .Key = key, .Shift = shift });
    // Alt+F4 asks to close the window, as a desktop's window manager (or the SDL backend without
    // one) does; the form itself never looks at the key.
    if (key == VK_F4 && shift.Contains(ssAlt) && !shift.Contains(ssCtrl))
        RequestClose(windowId);
}

void THeadlessWindowSystem::KeyUp(int windowId, int key, TShiftState shift)
{
    if (auto modifier = ModifierOf(key))
        shift.Exclude(*modifier);
    Post({ .Kind = TWindowEventKind::KeyUp, .WindowId = windowId, .Key = key, .Shift = shift });
}

void THeadlessWindowSystem::RequestClose(int windowId)
{
    Post({ .Kind = TWindowEventKind::CloseRequest, .WindowId = windowId });
}

void THeadlessWindowSystem::Resize(int windowId, int width, int height)
{
    if (THeadlessWindow* window = FindWindow(windowId))
        window->FClientSize = { width, height };
    Post({ .Kind = TWindowEventKind::Resized, .WindowId = windowId, .Width = width, .Height = height });
}

void THeadlessWindowSystem::ExposeWindow(int windowId)
{
    Post({ .Kind = TWindowEventKind::Exposed, .WindowId = windowId });
}

THeadlessWindow* THeadlessWindowSystem::FindWindow(int windowId) const
{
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

void THeadlessWindowSystem::WindowDestroyed(int windowId) { FWindows.erase(windowId); }

THeadlessWindow::THeadlessWindow(THeadlessWindowSystem& system, int id, TWindowParams params)
    : FSystem(&system)
    , FId(id)
    , FParams(std::move(params))
    , FClientSize { FParams.ClientWidth, FParams.ClientHeight }
{
}

THeadlessWindow::~THeadlessWindow()
{
    if (FSystem)
        FSystem->WindowDestroyed(FId);
}

TSurface& THeadlessWindow::FrameBuffer()
{
    if (FFrame.Width() != FClientSize.Width || FFrame.Height() != FClientSize.Height)
        FFrame.Resize(FClientSize.Width, FClientSize.Height);
    return FFrame;
}

void THeadlessWindow::PresentRects(std::span<TRect const> changed)
{
    TRect all;
    for (TRect const& part : changed)
        all.Unite(part);
    FLastChanged = all;
    ++FPresentCount;
}

} // namespace vork
