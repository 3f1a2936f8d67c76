#pragma once

#include "platform/system/WindowSystem.h"

#include <deque>

namespace vork {

// The events the window procedures of one window system have translated and the loop has not yet
// taken. Shared by the system and its windows, so a window that outlives its system still has a
// queue to write to.
struct TWin32EventQueue {
    std::deque<TWindowEvent> Events;

    void Push(TWindowEvent const& event) { Events.push_back(event); }
    // Exposed once per window while one is still waiting.
    void PushExposed(int windowId);
};

} // namespace vork
