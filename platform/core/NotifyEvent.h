#pragma once

#include "platform/core/Event.h"
#include "platform/core/Export.h"

namespace VORK_API vork {

// The plain event: called with the sender alone (OnClick, OnTimer, OnScroll).
using TNotifyEvent = TEvent<"TNotifyEvent">;

} // namespace vork
