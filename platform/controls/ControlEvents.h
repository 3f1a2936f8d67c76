#pragma once

#include "platform/core/Event.h"
#include "platform/core/Export.h"
#include "platform/core/Input.h"
#include "platform/core/Types.h"

#include <span>

namespace VORK_API vork {

// The events of controls beyond the plain TNotifyEvent. Each is called with the sender first;
// positions are in the sender's client coordinates.

// A button pressed or released over the control (or the control holding the mouse capture).
using TMouseEvent = TEvent<"TMouseEvent", TMouseButton, TShiftState, int /*x*/, int /*y*/>;
using TMouseMoveEvent = TEvent<"TMouseMoveEvent", TShiftState, int /*x*/, int /*y*/>;

// A key pressed or released, by virtual-key code; a handler that sets the key to 0 stops it there.
using TKeyEvent = TEvent<"TKeyEvent", Word& /*key*/, TShiftState>;
// The character a key press types; a handler that sets it to 0 stops it there.
using TKeyPressEvent = TEvent<"TKeyPressEvent", char& /*key*/>;

// A drag of another control over this one: entering it, moving inside it, leaving it.
enum class TDragState { dsDragEnter, dsDragLeave, dsDragMove };
using enum TDragState;
std::span<char const* const> EnumNames(TDragState);

// How a drag of the control starts: by a call of BeginDrag, or by a left press moved past the threshold.
enum class TDragMode { dmManual, dmAutomatic };
using enum TDragMode;
std::span<char const* const> EnumNames(TDragMode);

// A drag starting from the control (sender: the control dragged).
using TStartDragEvent = TEvent<"TStartDragEvent">;
// The dragged `source` over the sender at (x, y): `accept` (True when the event comes) says whether
// it may be dropped there.
using TDragOverEvent
    = TEvent<"TDragOverEvent", TObject* /*source*/, int /*x*/, int /*y*/, TDragState, bool& /*accept*/>;
// `source` dropped on the sender at (x, y).
using TDragDropEvent = TEvent<"TDragDropEvent", TObject* /*source*/, int /*x*/, int /*y*/>;
// The drag of the sender ended: dropped on `target` at (x, y) in the target's coordinates, or
// cancelled (target null, x and y 0).
using TEndDragEvent = TEvent<"TEndDragEvent", TObject* /*target*/, int /*x*/, int /*y*/>;

} // namespace vork
