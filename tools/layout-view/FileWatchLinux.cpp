/*
 * Answers whether watched files changed by reading the events inotify has queued. The constructor
 * makes each path absolute and files its name under the watch descriptor of its folder. Changed()
 * then empties the queue and looks up each named event in that map.
 */
#include "FileWatch.h"

#include "platform/core/Exception.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace vork::layoutview {

// One inotify instance; a watch on each folder, and the names in it that matter.
class TFileWatch::TSystemWatch {
public:
    explicit TSystemWatch(std::vector<std::filesystem::path> const& files)
        : FDescriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (FDescriptor < 0)
            throw Exception(std::string("cannot watch files: ") + std::strerror(errno));
        for (std::filesystem::path const& file : files) {
            std::filesystem::path const absolute = std::filesystem::absolute(file);
            std::filesystem::path const folder = absolute.parent_path();
            // Adding a folder a second time returns the same descriptor, so two files in one
            // folder share one set in FNames.
            int const watch = inotify_add_watch(FDescriptor, folder.c_str(),
                IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MODIFY);
            if (watch < 0) {
                // Kept before close(), which may overwrite errno. The close is done by hand
                // because the destructor does not run when the constructor throws.
                int const error = errno;
                close(FDescriptor);
                throw Exception(folder.string() + ": cannot watch: " + std::strerror(error));
            }
            FNames[watch].insert(absolute.filename().string());
        }
    }
    ~TSystemWatch() { close(FDescriptor); }
    TSystemWatch(TSystemWatch const&) = delete;
    TSystemWatch& operator=(TSystemWatch const&) = delete;

    bool Changed()
    {
        bool changed = false;
        // Aligned because the events are read in place. read() returns whole events, so none is
        // split between two calls.
        alignas(inotify_event) std::array<char, 4096> buffer;
        for (;;) {
            ssize_t const length = read(FDescriptor, buffer.data(), buffer.size());
            if (length <= 0)
                return changed; // EAGAIN: nothing more for now
            for (ssize_t offset = 0; offset < length;) {
                auto const* event = reinterpret_cast<inotify_event const*>(buffer.data() + offset);
                // The padded name varies in length: with a 16-byte header and a len of 16, the
                // next event starts 32 bytes on.
                offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                if (event->len == 0)
                    continue;
                auto const names = FNames.find(event->wd);
                // A match does not end the loop, so the rest of the batch is consumed with it.
                changed = changed || (names != FNames.end() && names->second.contains(event->name));
            }
        }
    }

private:
    int FDescriptor;
    std::map<int, std::set<std::string>> FNames;
};

TFileWatch::TFileWatch(std::vector<std::filesystem::path> const& files)
    : FSystem(std::make_unique<TSystemWatch>(files))
{
}

TFileWatch::~TFileWatch() = default;

bool TFileWatch::Changed() { return FSystem->Changed(); }

} // namespace vork::layoutview
