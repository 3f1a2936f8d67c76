#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vork {

// What a finished command left behind.
struct TCommandResult {
    int ExitStatus { -1 }; // the exit code; 128 + signal when it was killed; -1 when it did not end in time
    std::string Output;    // everything it wrote to its standard output
};

// A program started as a child of the test, in a process group of its own so that whatever it starts
// in turn is stopped with it. It inherits standard input, output and error and the descriptors named
// in its options, nothing else. The destructor stops a child that is still running (SIGTERM, then
// SIGKILL) and reaps it: no process outlives the object.
class TChildProcess {
public:
    struct TOptions {
        std::map<std::string, std::string> Environment; // added to (or replacing in) the test's environment
        bool CaptureOutput { false };                   // read standard output through ReadOutput()
        bool CaptureErrors { false };          // keep standard error for Errors() (in an unlinked file: never blocks)
        bool DiscardErrors { false };          // standard error goes to /dev/null
        bool DiscardOutput { false };          // standard output goes to /dev/null (unless captured)
        std::vector<int> InheritedDescriptors; // descriptors left open across exec (e.g. Xvfb -displayfd)
    };

    TChildProcess() = default;
    // Starts `program` (looked up in PATH) with `arguments`. Throws std::runtime_error if it cannot be
    // started (fork fails, or the program is not found: the child exits with 127 and this reports it).
    TChildProcess(std::string const& program, std::vector<std::string> const& arguments, TOptions const& options);
    TChildProcess(TChildProcess&& other) noexcept;
    TChildProcess& operator=(TChildProcess&& other) noexcept;
    TChildProcess(TChildProcess const&) = delete;
    TChildProcess& operator=(TChildProcess const&) = delete;
    ~TChildProcess();

    [[nodiscard]] int Pid() const { return FPid; }
    [[nodiscard]] bool Running();

    // Waits for the child to end, at most `timeout`. Returns its exit status (128 + signal when a signal
    // ended it), or nothing if it is still running. A child already reaped returns the same status again.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);

    // Reads standard output until the child closes it or `timeout` passes (CaptureOutput only).
    std::string ReadOutput(std::chrono::milliseconds timeout);
    // Everything the child (and its group) wrote to standard error so far (CaptureErrors only).
    [[nodiscard]] std::string Errors() const;

    // Stops the child's whole process group: SIGTERM, then SIGKILL after `grace`; reaps it.
    void Stop(std::chrono::milliseconds grace = std::chrono::milliseconds(2000));

    // Runs a command to its end (or kills it after `timeout`) and returns its status and output.
    static TCommandResult Run(std::string const& program, std::vector<std::string> const& arguments,
        std::map<std::string, std::string> const& environment = {},
        std::chrono::milliseconds timeout = std::chrono::milliseconds(20000), bool discardErrors = false);

    // True if `program` is found in PATH.
    [[nodiscard]] static bool Installed(std::string const& program);

private:
    void Reap(int status);
    void Release();

    int FPid { -1 };
    int FOutput { -1 };
    int FErrors { -1 };
    std::optional<int> FExitStatus;
};

} // namespace vork
