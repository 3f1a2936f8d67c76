#pragma once

#include "FileWatch.h"

#include "platform/forms/Form.h"
#include "platform/forms/LayoutHandlers.h"
#include "platform/timers/Timer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace vork::layoutview {

// vork-layout-view --watch: the window of a layout file, made anew whenever the file is saved.
//
// A save that does not read (a typing error, a half-written file) keeps the last good window up and
// lays a bar across its top that names the fault as "file:line:column: what"; the same line goes to
// standard error. The next good save replaces the window and the bar with it. When the very first
// reading fails there is no good window yet: a plain one carries the bar until the file reads.
//
// The file is looked at every PollMs milliseconds from the message loop (a timer), so a save shows
// within about that time.
class TLivePreview {
public:
    static constexpr unsigned PollMs = 100;

    TLivePreview(std::filesystem::path file, TLayoutHandlers handlers);
    ~TLivePreview();
    TLivePreview(TLivePreview const&) = delete;
    TLivePreview& operator=(TLivePreview const&) = delete;

    // Reads the file and shows its window (or the fault). Called once at the start and on each change.
    void Reload();

    // The fault of the last reading, empty after a good one.
    [[nodiscard]] std::string const& Fault() const { return FFault; }

private:
    void ShowFault(std::string fault);
    void Replace(std::unique_ptr<TForm> form);

    std::filesystem::path FFile;
    TLayoutHandlers FHandlers;
    TFileWatch FWatch;
    std::unique_ptr<TTimer> FPoll;
    TForm* FWindow { nullptr };
    std::string FFault;
};

} // namespace vork::layoutview
