#pragma once

#include "app/capture/RemoveOnSignal.h"

#include <cstdio>
#include <optional>
#include <string>

namespace vork {

// A file that appears whole or not at all: written under a temporary name in the same folder, then
// renamed over `path` by Commit. Destroyed without Commit (an error on the way), the temporary file
// is removed, so a failed run leaves nothing behind; so does a run stopped by SIGINT, SIGTERM or
// SIGHUP meanwhile (TRemoveOnSignal: one such file at a time).
class TAtomicFile {
public:
    // Creates the temporary file. Throws Exception "PATH: cannot write: REASON" when the folder does
    // not exist or is not writable.
    explicit TAtomicFile(std::string path);
    ~TAtomicFile();
    TAtomicFile(TAtomicFile const&) = delete;
    TAtomicFile& operator=(TAtomicFile const&) = delete;

    // The open temporary file, for the encoders.
    [[nodiscard]] std::FILE* Stream() const { return FStream; }
    [[nodiscard]] std::string const& Path() const { return FPath; }

    // Flushes, closes and renames the temporary file to the path. Throws Exception on a write error
    // (a full disk), leaving no file.
    void Commit();

private:
    [[noreturn]] void Fail(std::string const& what, int error) const;

    std::string FPath;
    std::string FTemporaryPath;
    std::FILE* FStream { nullptr };
    bool FCommitted { false };
    std::optional<TRemoveOnSignal> FRemoveOnSignal;
};

} // namespace vork
