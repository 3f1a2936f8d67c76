/*
 * Answers whether watched files changed in two steps, folder notifications first and file times
 * second. The constructor opens one handle for each distinct folder and records a starting stamp
 * for each file. Changed() returns early while no handle has signalled; otherwise it compares the
 * stamps of all the files and stores the new ones.
 */
#include "FileWatch.h"

#include "platform/core/Exception.h"

#include <windows.h>

#include <map>
#include <string>
#include <system_error>

namespace vork::layoutview {

// A change notification per folder; it only says that the folder changed, so each watched file's
// write time (or its absence) is compared with what it was.
class TFileWatch::TSystemWatch {
public:
    explicit TSystemWatch(std::vector<std::filesystem::path> const& files)
    {
        for (std::filesystem::path const& file : files) {
            std::filesystem::path const absolute = std::filesystem::absolute(file);
            std::filesystem::path const folder = absolute.parent_path();
            if (!FFolders.contains(folder)) {
                HANDLE const handle = FindFirstChangeNotificationW(folder.c_str(), FALSE,
                    FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_SIZE);
                if (handle == INVALID_HANDLE_VALUE) {
                    Close();
                    throw Exception(folder.string()
                        + ": cannot watch: " + std::system_category().message(static_cast<int>(GetLastError())));
                }
                FFolders[folder] = handle;
            }
            // Taken once the folder's notification is open, so that a write after the stamp
            // signals the handle. In the other order a write between the two could go unnoticed.
            FStamps[absolute] = Stamp(absolute);
        }
    }
    ~TSystemWatch() { Close(); }
    TSystemWatch(TSystemWatch const&) = delete;
    TSystemWatch& operator=(TSystemWatch const&) = delete;

    bool Changed()
    {
        bool folderChanged = false;
        for (auto& [folder, handle] : FFolders)
            while (WaitForSingleObject(handle, 0) == WAIT_OBJECT_0) {
                folderChanged = true;
                // Re-arms the handle before the stamps are read, so a write during the comparison
                // signals for the next call.
                FindNextChangeNotification(handle);
            }
        if (!folderChanged)
            return false;
        bool changed = false;
        for (auto& [file, stamp] : FStamps) {
            auto const now = Stamp(file);
            changed = changed || now != stamp;
            // Stored even after a change is found; an old stamp left here would report the same
            // change again.
            stamp = now;
        }
        return changed;
    }

private:
    using TStamp = std::pair<bool, std::filesystem::file_time_type>;

    static TStamp Stamp(std::filesystem::path const& file)
    {
        std::error_code error;
        auto const time = std::filesystem::last_write_time(file, error);
        // A missing file gives false and a default time, so two absences compare equal, while
        // creation or removal flips the first member.
        return { !error, error ? std::filesystem::file_time_type() : time };
    }

    // The constructor calls this before it throws, as no destructor follows then.
    void Close()
    {
        for (auto& [folder, handle] : FFolders)
            FindCloseChangeNotification(handle);
        FFolders.clear();
    }

    std::map<std::filesystem::path, HANDLE> FFolders;
    std::map<std::filesystem::path, TStamp> FStamps;
};

TFileWatch::TFileWatch(std::vector<std::filesystem::path> const& files)
    : FSystem(std::make_unique<TSystemWatch>(files))
{
}

TFileWatch::~TFileWatch() = default;

bool TFileWatch::Changed() { return FSystem->Changed(); }

} // namespace vork::layoutview
