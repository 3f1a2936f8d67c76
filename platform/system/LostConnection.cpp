/*
 * Prints a last line and ends the process through write and _exit, without streams or exit
 * handlers.
 */
#include "platform/system/LostConnection.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace vork {

void WriteWhole(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        ssize_t const written = write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        // Zero ends the loop too, or it could spin without progress.
        if (written <= 0)
            return;
        // A write may be partial: after 4 of 10 bytes, the next starts at the fifth.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void ExitOnLostConnection(std::string_view display)
{
    std::string line = program_invocation_short_name;
    line += ": lost the connection to the ";
    line += display;
    line += '\n';
    WriteWhole(STDERR_FILENO, line);
    _exit(1);
}

} // namespace vork
