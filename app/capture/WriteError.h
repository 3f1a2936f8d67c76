#pragma once

#include "platform/core/Exception.h"

#include <cstring>
#include <string>

namespace vork {

// The stream an encoder writes to refused its bytes (a full disk, a quota, an I/O error). The
// encoders do not know the file's name; the program adds it: "intro.png: cannot write: No space
// left on device".
class TWriteError : public Exception {
public:
    explicit TWriteError(int error)
        : Exception(std::string("cannot write: ") + std::strerror(error))
        , FError(error)
    {
    }
    // The errno of the failed write.
    [[nodiscard]] int Error() const { return FError; }

private:
    int FError;
};

} // namespace vork
