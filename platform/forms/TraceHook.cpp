#include "platform/forms/internal/TraceHook.h"

namespace vork {

namespace TraceDetail {
// Process-wide by nature: one message loop, one measurement at a time.
TTraceHook Hook = nullptr;
}

void SetTraceHook(TTraceHook hook) { TraceDetail::Hook = hook; }

TTraceHook TraceHook() { return TraceDetail::Hook; }

} // namespace vork
