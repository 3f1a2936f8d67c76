#include "app/capture/AtomicFile.h"

#include "platform/core/Exception.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vork {

TAtomicFile::TAtomicFile(std::string path)
    : FPath(std::move(path))
{
    // The same folder as the target, so the rename never crosses file systems; a dot-name so a
    // listing of the folder does not show it while it grows.
    auto slash = FPath.find_last_of('/');
    std::string folder = slash == std::string::npos ? std::string() : FPath.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? FPath : FPath.substr(slash + 1);
    std::string pattern = folder + "." + name + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    int descriptor = -1;
    {
        // No signal between making the file and naming it for removal.
        TSignalsHeld const held;
        descriptor = mkstemp(buffer.data());
        if (descriptor >= 0)
            FRemoveOnSignal.emplace(buffer.data());
    }
    if (descriptor < 0)
        Fail("cannot write", errno);
    FTemporaryPath = buffer.data();
    // mkstemp makes the file private (0600); the result should be an ordinary file (0666 less umask).
    mode_t mask = umask(0);
    umask(mask);
    fchmod(descriptor, 0666 & ~mask);
    FStream = fdopen(descriptor, "wb");
    if (!FStream) {
        int error = errno;
        close(descriptor);
        unlink(FTemporaryPath.c_str());
        Fail("cannot write", error);
    }
}

TAtomicFile::~TAtomicFile()
{
    if (FStream)
        std::fclose(FStream);
    if (!FCommitted && !FTemporaryPath.empty())
        unlink(FTemporaryPath.c_str());
    FRemoveOnSignal.reset();
}

void TAtomicFile::Commit()
{
    bool const written = std::fflush(FStream) == 0 && !std::ferror(FStream);
    int error = errno;
    bool const closed = std::fclose(FStream) == 0;
    if (!closed && written)
        error = errno;
    FStream = nullptr;
    if (!written || !closed)
        Fail("cannot write", error);
    {
        // No signal between the rename and forgetting the old name, which then names no file.
        TSignalsHeld const held;
        if (std::rename(FTemporaryPath.c_str(), FPath.c_str()) != 0)
            Fail("cannot write", errno);
        FRemoveOnSignal.reset();
    }
    FCommitted = true;
}

void TAtomicFile::Fail(std::string const& what, int error) const
{
    throw Exception(FPath + ": " + what + ": " + std::strerror(error));
}

} // namespace vork
