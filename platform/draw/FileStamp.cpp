/*
 * Condenses a path's modification time and size into text that can be compared later.
 */
#include "platform/draw/internal/FileStamp.h"

#include <sys/stat.h>

namespace vork {

std::string FileStampOf(std::string const& path)
{
    struct stat status { };
    // Any failure reads as missing, a folder without search permission included.
    if (::stat(path.c_str(), &status) != 0)
        return "missing " + path;
    long long const modified = static_cast<long long>(status.st_mtim.tv_sec) * 1'000'000'000LL + status.st_mtim.tv_nsec;
    return "stamp " + std::to_string(modified) + " " + std::to_string(static_cast<long long>(status.st_size)) + " "
        + path;
}

} // namespace vork
