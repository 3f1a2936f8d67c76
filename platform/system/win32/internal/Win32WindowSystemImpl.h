#pragma once

#include "platform/system/WindowSystem.h"
#include "platform/system/win32/Win32WindowSystem.h"
#include "platform/system/win32/internal/Win32EventQueue.h"

#include <memory>

namespace vork {

// The Win32 window system: windows through user32, pixels through GDI, the beep through MessageBeep.
//
// Implements: native windows (TWin32NativeWindow), a monotonic clock from the performance counter,
// a loop that sleeps in one MsgWaitForMultipleObjectsEx until a message arrives or the next deadline
// (its timeout, in whole milliseconds rounded up) and takes messages only when that wait says some
// came (no polling; the system's timer period is 1 ms while it runs, so 50 ms ticks come every 50 ms
// and not every 62), WM_QUIT and the end of the session as Quit, the system's
// sound for a message-box type, the pointer's shape (LoadCursor's stock cursors). Does not: the system's own message
// boxes (boxes are forms drawn with the platform's controls, run by the platform's loop, so the other windows' timers
// keep ticking and the boxes look and behave the same on every window system), tray, clipboard, drag and drop.
class TWin32WindowSystem : public TWindowSystem {
public:
    // Registers the window class. Throws Exception when it cannot.
    TWin32WindowSystem();
    ~TWin32WindowSystem() override;
    TWin32WindowSystem(TWin32WindowSystem const&) = delete;
    TWin32WindowSystem& operator=(TWin32WindowSystem const&) = delete;

    std::unique_ptr<TNativeWindow> CreateNativeWindow(TWindowParams const& params) override;
    [[nodiscard]] std::uint64_t NowMilliseconds() const override;
    // Deadline in the past: looks once. No deadline: sleeps until a message.
    std::optional<TWindowEvent> WaitEvent(std::optional<std::uint64_t> deadline) override;
    // MessageBeep(type): the desktop's sound for that type.
    void Beep(unsigned type) override;
    // SPI_GETWORKAREA: the desktop without its taskbar.
    [[nodiscard]] TRect WorkArea() const override;
    // LoadCursor's stock shape nearest to it (Win32Cursor.cpp), kept over the client areas.
    void SetCursor(TCursor cursor) override;

private:
    [[nodiscard]] std::uint64_t NowMicroseconds() const;
    bool DispatchWaitingMessages();
    // Until a message arrives (true) or the deadline passes (false); a deadline past looks once.
    bool SleepUntil(std::optional<std::uint64_t> deadline);

    std::shared_ptr<TWin32EventQueue> FQueue;
    // A wait has said messages arrived and they have not all been taken yet (true at first: the
    // window's creation may have queued some before any wait).
    bool FMessagesWaiting { true };
    long long FCounterFrequency { 1 };
    int FNextWindowId { 1 };
};

} // namespace vork
