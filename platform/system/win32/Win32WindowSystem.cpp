#include "platform/system/win32/internal/Win32Cursor.h"
#include "platform/system/win32/internal/Win32WindowSystemImpl.h"

#include "platform/system/win32/internal/Win32NativeWindow.h"

#include "platform/draw/gdi/Win32Api.h"
#include <mmsystem.h>

#include <algorithm>
#include <utility>

namespace vork {

TWin32WindowSystem::TWin32WindowSystem()
    : FQueue(std::make_shared<TWin32EventQueue>())
{
    RegisterWin32WindowClass();
    LARGE_INTEGER frequency {};
    QueryPerformanceFrequency(&frequency);
    FCounterFrequency = std::max<long long>(frequency.QuadPart, 1);
    // The system's timer period otherwise rounds every wait up to its next 15.6 ms tick.
    timeBeginPeriod(1);
}

TWin32WindowSystem::~TWin32WindowSystem() { timeEndPeriod(1); }

std::unique_ptr<TNativeWindow> TWin32WindowSystem::CreateNativeWindow(TWindowParams const& params)
{
    // Windows name their owner by id; a box is owned by the window it belongs to, and stays above it.
    std::pair<int, HWND> owner { params.OwnerWindowId, nullptr };
    if (params.OwnerWindowId != 0)
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM found) -> BOOL {
                auto* search = reinterpret_cast<std::pair<int, HWND>*>(found);
                auto const* native = reinterpret_cast<TWin32NativeWindow const*>(
                    GetWindowLongPtrW(window, GWLP_USERDATA));
                if (native && native->Handle() == window && native->Id() == search->first) {
                    search->second = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&owner));
    return std::make_unique<TWin32NativeWindow>(FQueue, FNextWindowId++, owner.second, params);
}

std::uint64_t TWin32WindowSystem::NowMicroseconds() const
{
    LARGE_INTEGER counter {};
    QueryPerformanceCounter(&counter);
    // Split so that the product cannot overflow in any uptime.
    auto const ticks = static_cast<std::uint64_t>(counter.QuadPart);
    auto const frequency = static_cast<std::uint64_t>(FCounterFrequency);
    return ticks / frequency * 1000000 + ticks % frequency * 1000000 / frequency;
}

std::uint64_t TWin32WindowSystem::NowMilliseconds() const { return NowMicroseconds() / 1000; }

bool TWin32WindowSystem::DispatchWaitingMessages()
{
    bool any = false;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        any = true;
        if (message.message == WM_QUIT) {
            FQueue->Push({ .Kind = TWindowEventKind::Quit });
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return any;
}

bool TWin32WindowSystem::SleepUntil(std::optional<std::uint64_t> deadline)
{
    DWORD timeout = INFINITE;
    if (deadline) {
        // Whole milliseconds, rounded up so that the wait never ends before the deadline; the due
        // times stay fixed, so a tick is at most a millisecond late and the periods do not drift.
        std::uint64_t const now = NowMicroseconds();
        std::uint64_t const until = *deadline * 1000;
        timeout = until > now ? static_cast<DWORD>((until - now + 999) / 1000) : 0;
    }
    // The wait's own timeout, not a waitable timer set anew each turn: under wine each call that
    // sets a timer is one more request to the server. MWMO_INPUTAVAILABLE: also wakes for messages
    // that were already waiting, not only new ones.
    return MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE) == WAIT_OBJECT_0;
}

std::optional<TWindowEvent> TWin32WindowSystem::WaitEvent(std::optional<std::uint64_t> deadline)
{
    // A deadline already past looks once; the look is a wait that ends at once.
    bool looked = false;
    for (;;) {
        if (!FQueue->Events.empty()) {
            TWindowEvent const event = FQueue->Events.front();
            FQueue->Events.pop_front();
            return event;
        }
        // Messages are taken only when a wait has said some arrived: an empty PeekMessage is a
        // request to wine's server (and a yield) for nothing. Taking them empties the queue.
        if (FMessagesWaiting) {
            FMessagesWaiting = false;
            if (DispatchWaitingMessages())
                continue;
        }
        bool const due = deadline && NowMilliseconds() >= *deadline;
        if (due && looked)
            return std::nullopt;
        FMessagesWaiting = SleepUntil(deadline);
        looked = true;
    }
}

void TWin32WindowSystem::Beep(unsigned type) { MessageBeep(type); }

TRect TWin32WindowSystem::WorkArea() const
{
    RECT area {};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0))
        return TWindowSystem::WorkArea();
    return { area.left, area.top, area.right, area.bottom };
}

void TWin32WindowSystem::SetCursor(TCursor cursor) { ShowWin32Cursor(cursor); }

std::unique_ptr<TWindowSystem> CreateWin32WindowSystem() { return std::make_unique<TWin32WindowSystem>(); }

} // namespace vork
