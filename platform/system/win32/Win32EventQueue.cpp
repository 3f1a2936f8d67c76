/*
 * Queues a window's exposure unless one is already waiting, so a burst of paints leaves one event.
 */
#include "platform/system/win32/internal/Win32EventQueue.h"

#include <algorithm>

namespace vork {

void TWin32EventQueue::PushExposed(int windowId)
{
    bool const waiting = std::any_of(Events.begin(), Events.end(), [windowId](TWindowEvent const& event) {
        return event.Kind == TWindowEventKind::Exposed && event.WindowId == windowId;
    });
    // A waiting exposure keeps its place, ahead of events queued after it.
    if (!waiting)
        Events.push_back({ .Kind = TWindowEventKind::Exposed, .WindowId = windowId });
}

} // namespace vork
