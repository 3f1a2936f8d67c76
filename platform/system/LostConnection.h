#pragma once

#include "platform/core/Export.h"

#include <string_view>

namespace VORK_API vork {

// Ends the program when its display connection is gone, as the Linux backends do: one line on the
// standard error, "<program>: lost the connection to the <display>", then status 1 at once. It
// touches nothing of the dead connection and runs no exit handler (they could still reach it), so
// it is safe inside a window system's I/O error handler.
[[noreturn]] void ExitOnLostConnection(std::string_view display);

// Writes the whole text to the descriptor with write(2) alone, going on after an interruption and
// giving up quietly on an error: for the last words of a process that cannot trust its streams.
void WriteWhole(int descriptor, std::string_view text);

} // namespace vork
