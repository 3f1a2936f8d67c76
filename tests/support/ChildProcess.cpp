/*
 * Starts programs for tests with fork and exec, gathers what they write and ends them with their
 * process group. The constructor prepares the argument and environment arrays, forks, and waits on
 * a close-on-exec pipe that tells a successful exec from a failed one. After that the pid, the
 * output pipe and the error file are the object's state, and WaitForExit fills in FExitStatus, on
 * which Running, Stop and Run rely. Destruction and assignment call Stop before Release, so the
 * child is dealt with before its descriptors are closed.
 */
#include "tests/support/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace vork {

namespace {

using Clock = std::chrono::steady_clock;

// An inherited variable named in the overrides is dropped before the overrides are appended, so
// the new entry is the only one of its name and getenv in the child cannot find the old value
// first.
std::vector<std::string> MergedEnvironment(std::map<std::string, std::string> const& overrides)
{
    std::vector<std::string> merged;
    for (char** entry = environ; *entry; ++entry) {
        std::string const text = *entry;
        std::string const name = text.substr(0, text.find('='));
        if (!overrides.contains(name))
            merged.push_back(text);
    }
    for (auto const& [name, value] : overrides)
        merged.push_back(name + "=" + value);
    return merged;
}

std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (auto& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Follows the shell's convention: exit code 3 stays 3, death by SIGKILL (9) becomes 137.
int StatusOf(int waitStatus)
{
    if (WIFEXITED(waitStatus))
        return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus))
        return 128 + WTERMSIG(waitStatus);
    return -1;
}

// Runs in the child between fork and exec: only async-signal-safe calls from here on.
[[noreturn]] void ExecChild(char const* file, char* const* argv, char* const* envp, int outputWrite, int errorsWrite,
    bool discardOutput, bool discardErrors, std::vector<int> const& inherited, int errorReport)
{
    setpgid(0, 0);
    // A test that crashes or is killed takes its X server and programs with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (outputWrite >= 0)
        dup2(outputWrite, STDOUT_FILENO);
    if (errorsWrite >= 0)
        dup2(errorsWrite, STDERR_FILENO);
    if (discardOutput || discardErrors) {
        int const null = open("/dev/null", O_WRONLY);
        if (null >= 0 && discardOutput && outputWrite < 0)
            dup2(null, STDOUT_FILENO);
        if (null >= 0 && discardErrors)
            dup2(null, STDERR_FILENO);
    }
    // Only standard input, output and error cross exec, and what the caller names: a child starts
    // with the descriptors a shell would give it, whatever the test runner left open in the test.
    close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    // This has to follow close_range, which marks these descriptors too. The error report pipe
    // stays marked, so a successful exec closes it and the parent reads end of file.
    for (int descriptor : inherited)
        fcntl(descriptor, F_SETFD, 0);
    // An ignored signal stays ignored across exec, so a runner that ignores SIGPIPE would
    // otherwise pass that on to the program.
    signal(SIGPIPE, SIG_DFL);
    execvpe(file, argv, envp);
    // Reached only when exec failed. The errno goes to the parent through the pipe, and _exit
    // leaves without running the test process's exit handlers or flushing its copied stdio
    // buffers.
    int const error = errno;
    [[maybe_unused]] auto written = write(errorReport, &error, sizeof error);
    _exit(127);
}

// A file with no name that collects a child's standard error: unlike a pipe it never fills up, so a
// child that writes a lot (a sanitizer's report) never blocks on a test that reads only at the end.
int AnonymousFile()
{
    char path[] = "/tmp/vork-child-errors-XXXXXX";
    int const descriptor = mkostemp(path, O_CLOEXEC);
    if (descriptor < 0)
        throw std::runtime_error("cannot make a file for a child's standard error");
    unlink(path);
    return descriptor;
}

} // namespace

TChildProcess::TChildProcess(
    std::string const& program, std::vector<std::string> const& arguments, TOptions const& options)
{
    std::vector<std::string> argumentStrings { program };
    argumentStrings.insert(argumentStrings.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environmentStrings = MergedEnvironment(options.Environment);
    // Everything the child needs is built before fork: the test process may have other threads.
    std::vector<char*> argv = Pointers(argumentStrings);
    std::vector<char*> envp = Pointers(environmentStrings);

    int output[2] { -1, -1 };
    if (options.CaptureOutput && pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe for " + program);
    if (options.CaptureErrors)
        FErrors = AnonymousFile();
    int errorReport[2];
    if (pipe2(errorReport, O_CLOEXEC) != 0) {
        Release();
        throw std::runtime_error("cannot make a pipe for " + program);
    }

    FPid = fork();
    if (FPid < 0) {
        Release();
        throw std::runtime_error("cannot fork for " + program);
    }
    if (FPid == 0)
        ExecChild(program.c_str(), argv.data(), envp.data(), output[1], FErrors, options.DiscardOutput,
            options.DiscardErrors && FErrors < 0, options.InheritedDescriptors, errorReport[1]);

    // Set here as well, so a Stop() right after the start never misses the group.
    setpgid(FPid, FPid);
    // The parent's copies of the write ends must go: while one is open, neither the read below nor
    // ReadOutput could see end of file.
    close(errorReport[1]);
    if (output[1] >= 0)
        close(output[1]);
    FOutput = output[0];

    int execError = 0;
    // Blocks until the child execs or fails to: zero bytes means the program was started, a whole
    // int is the errno of the failed exec.
    ssize_t const reported = read(errorReport[0], &execError, sizeof execError);
    close(errorReport[0]);
    if (reported == sizeof execError) {
        // The destructor does not run for an object whose constructor throws, so the failed child
        // is reaped and the descriptors are closed here.
        WaitForExit(std::chrono::milliseconds(5000));
        Release();
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(execError));
    }
}

TChildProcess::TChildProcess(TChildProcess&& other) noexcept
    : FPid(other.FPid)
    , FOutput(other.FOutput)
    , FErrors(other.FErrors)
    , FExitStatus(other.FExitStatus)
{
    other.FPid = -1;
    other.FOutput = -1;
    other.FErrors = -1;
}

TChildProcess& TChildProcess::operator=(TChildProcess&& other) noexcept
{
    if (this != &other) {
        Stop();
        Release();
        FPid = other.FPid;
        FOutput = other.FOutput;
        FErrors = other.FErrors;
        FExitStatus = other.FExitStatus;
        other.FPid = -1;
        other.FOutput = -1;
        other.FErrors = -1;
    }
    return *this;
}

TChildProcess::~TChildProcess()
{
    Stop();
    Release();
}

void TChildProcess::Release()
{
    if (FOutput >= 0)
        close(FOutput);
    FOutput = -1;
    if (FErrors >= 0)
        close(FErrors);
    FErrors = -1;
}

void TChildProcess::Reap(int waitStatus) { FExitStatus = StatusOf(waitStatus); }

// The wait of zero is a single check that also reaps a child that has ended. FPid is tested
// because a default-constructed object gets no status either.
bool TChildProcess::Running() { return !WaitForExit(std::chrono::milliseconds(0)).has_value() && FPid > 0; }

std::optional<int> TChildProcess::WaitForExit(std::chrono::milliseconds timeout)
{
    if (FExitStatus || FPid <= 0)
        return FExitStatus;
    auto const deadline = Clock::now() + timeout;
    for (;;) {
        int waitStatus = 0;
        pid_t const result = waitpid(FPid, &waitStatus, WNOHANG);
        if (result == FPid) {
            Reap(waitStatus);
            return FExitStatus;
        }
        if (result < 0 && errno != EINTR) {
            FExitStatus = -1; // not ours to wait for any more
            return FExitStatus;
        }
        if (Clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string TChildProcess::ReadOutput(std::chrono::milliseconds timeout)
{
    std::string text;
    if (FOutput < 0)
        return text;
    auto const deadline = Clock::now() + timeout;
    char buffer[65536];
    for (;;) {
        // The time left is worked out anew on each pass, so interrupted calls and output in small
        // pieces do not extend the deadline. End of file comes only when every process holding the
        // write end has closed it, so a grandchild can keep the read waiting.
        auto const left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        pollfd request { FOutput, POLLIN, 0 };
        int const ready = poll(&request, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        ssize_t const count = read(FOutput, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
}

std::string TChildProcess::Errors() const
{
    std::string text;
    if (FErrors < 0)
        return text;
    char buffer[65536];
    for (off_t offset = 0;;) {
        // pread leaves the file offset alone. The child shares this open file through fork, so a
        // plain read would move the place where its next message lands.
        ssize_t const count = pread(FErrors, buffer, sizeof buffer, offset);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(count));
        offset += count;
    }
    return text;
}

void TChildProcess::Stop(std::chrono::milliseconds grace)
{
    if (FPid <= 0 || FExitStatus)
        return;
    kill(-FPid, SIGTERM);
    if (!WaitForExit(grace)) {
        kill(-FPid, SIGKILL);
        WaitForExit(std::chrono::milliseconds(5000));
    }
    // Whatever the child left in its group goes too.
    kill(-FPid, SIGKILL);
}

TCommandResult TChildProcess::Run(std::string const& program, std::vector<std::string> const& arguments,
    std::map<std::string, std::string> const& environment, std::chrono::milliseconds timeout, bool discardErrors)
{
    TOptions options;
    options.DiscardErrors = discardErrors;
    options.Environment = environment;
    options.CaptureOutput = true;
    TChildProcess child(program, arguments, options);
    auto const start = Clock::now();
    TCommandResult result;
    // Output is read before waiting, because a child blocked on a full pipe would never exit. Both
    // steps share one budget: with 20000 ms allowed and 12000 spent reading, 8000 remain for the
    // exit. On a timeout the status is -1 and the destructor of `child` stops the process.
    result.Output = child.ReadOutput(timeout);
    auto const spent = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    auto const status = child.WaitForExit(spent < timeout ? timeout - spent : std::chrono::milliseconds(0));
    result.ExitStatus = status.value_or(-1);
    return result;
}

bool TChildProcess::Installed(std::string const& program)
{
    char const* path = std::getenv("PATH");
    std::string const directories = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= directories.size()) {
        // Without a further colon find returns npos, which is cut to the size. For "/usr/bin:/bin"
        // (13 characters) the pieces end at 8 and 13, then start becomes 14 and the loop ends.
        std::size_t const end = std::min(directories.find(':', start), directories.size());
        std::string const candidate = directories.substr(start, end - start) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace vork
