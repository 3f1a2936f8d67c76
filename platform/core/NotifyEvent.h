#pragma once

#include "platform/core/Event.h"

namespace vork {

// The plain event: called with the sender alone (OnClick, OnTimer, OnScroll).
using TNotifyEvent = TEvent<"TNotifyEvent">;

} // namespace vork
