#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace vork::layoutview {

// Tells whether any of a set of files changed since it was last asked: written, replaced (an
// editor that saves under a new name and renames it over the old one), created or removed. It
// watches the folders that hold the files, so a file replaced by a rename stays watched. Asked
// from the message loop's timer, it never blocks.
//
// Linux: inotify. Windows: a directory change notification per folder (FindFirstChangeNotification),
// which says only that something in the folder changed; the files' write times then tell which.
class TFileWatch {
public:
    // Throws Exception "FOLDER: cannot watch: REASON" when a folder cannot be watched.
    explicit TFileWatch(std::vector<std::filesystem::path> const& files);
    ~TFileWatch();
    TFileWatch(TFileWatch const&) = delete;
    TFileWatch& operator=(TFileWatch const&) = delete;

    // True once for every batch of changes to the watched files.
    [[nodiscard]] bool Changed();

    class TSystemWatch;

private:
    std::unique_ptr<TSystemWatch> FSystem;
};

} // namespace vork::layoutview
