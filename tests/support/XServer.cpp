/*
 * Runs a private Xvfb, with openbox on request, and drives both through command-line tools. The
 * constructor makes the scratch folder first, because the window manager later signals its
 * readiness through a file there, then starts the server, whose reported number becomes the
 * DISPLAY handed to later children. Most queries and input go through RunTool, which turns a
 * missing tool or a non-zero exit into an exception; the two window searches poll
 * TChildProcess::Run instead, since finding no match is an ordinary answer for them. Tool reports
 * come back as text, which small local helpers parse.
 */
#include "tests/support/XServer.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace vork {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Reads the display number Xvfb writes to its -displayfd descriptor once it accepts connections.
std::string ReadDisplayNumber(int descriptor, milliseconds timeout)
{
    std::string text;
    auto const deadline = Clock::now() + timeout;
    // A pipe may deliver the number in pieces, so text is gathered until the newline that ends it.
    while (text.find('\n') == std::string::npos) {
        // Worked out afresh on each pass, so interrupted calls and partial reads do not stretch
        // the total wait beyond the timeout.
        auto const left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return {};
        pollfd request { descriptor, POLLIN, 0 };
        int const ready = poll(&request, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return {};
        char buffer[32];
        ssize_t const count = read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return {}; // Xvfb ended without a display
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return text.substr(0, text.find('\n'));
}

// Window 1293 becomes "0x50d", the form passed to xwininfo, xprop and wmctrl; the xdotool calls
// pass the id in decimal.
std::string Hex(TXWindowId window)
{
    std::ostringstream text;
    text << "0x" << std::hex << window;
    return text.str();
}

// The integer after `label` in a tool's report, e.g. "Absolute upper-left X:  213".
std::optional<int> FieldAfter(std::string const& report, std::string const& label)
{
    std::size_t const at = report.find(label);
    if (at == std::string::npos)
        return std::nullopt;
    // strtol skips the blanks that pad the value after the label and stops at the first character
    // that is not a digit.
    char const* start = report.c_str() + at + label.size();
    char* end = nullptr;
    long const value = std::strtol(start, &end, 10);
    // No digits were read, so the field counts as absent rather than as 0.
    if (end == start)
        return std::nullopt;
    return static_cast<int>(value);
}

// Expects one decimal id per line, as xdotool search prints them; std::stoul throws on a line that
// does not begin with a number.
std::vector<TXWindowId> WindowIds(std::string const& listing)
{
    std::vector<TXWindowId> ids;
    std::istringstream lines(listing);
    std::string line;
    while (std::getline(lines, line))
        if (!line.empty())
            ids.push_back(std::stoul(line));
    return ids;
}

} // namespace

bool TXServer::XvfbInstalled() { return TChildProcess::Installed("Xvfb"); }

TXServer::TXServer(TXServerOptions options)
{
    MakeScratchFolder();
    StartServer(options);
    if (options.WindowManager)
        StartWindowManager();
}

TXServer::~TXServer()
{
    // Clients go before the server they are connected to. This also destroys the objects Start()
    // returned references to.
    FPrograms.clear();
    FWindowManager.Stop();
    FServer.Stop();
    // rmdir removes only an empty folder, so openbox's marker file has to go first; without a
    // window manager there is none and the failed unlink does no harm.
    unlink((FScratchFolder + "/ready").c_str());
    rmdir(FScratchFolder.c_str());
    if (FExported) {
        // A DISPLAY that was unset before ExportDisplay is unset again, not left as an empty
        // string.
        if (FSavedDisplay)
            setenv("DISPLAY", FSavedDisplay->c_str(), 1);
        else
            unsetenv("DISPLAY");
    }
}

void TXServer::MakeScratchFolder()
{
    // A writable array, because mkdtemp replaces the X's in place with the name it chose.
    char directory[] = "/tmp/vork-xserver-XXXXXX";
    if (!mkdtemp(directory))
        throw std::runtime_error("cannot make a scratch folder for the X server");
    FScratchFolder = directory;
}

void TXServer::StartServer(TXServerOptions const& options)
{
    int report[2];
    // Close-on-exec keeps both ends out of unrelated children; the write end is passed to Xvfb
    // explicitly through InheritedDescriptors.
    if (pipe2(report, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe for Xvfb");
    TChildProcess::TOptions start;
    start.DiscardErrors = true; // Xvfb's start-up chatter is not the test's business
    start.DiscardOutput = true;
    start.InheritedDescriptors = { report[1] };
    // Width, height and depth, "1024x768x24" with the default options.
    std::string const screen = std::to_string(options.ScreenWidth) + "x" + std::to_string(options.ScreenHeight) + "x24";
    try {
        FServer = TChildProcess("Xvfb",
            { "-displayfd", std::to_string(report[1]), "-screen", "0", screen, "-nolisten", "tcp", "-noreset" }, start);
    } catch (...) {
        // The pipe ends are bare descriptors that nothing else would close when the start throws.
        close(report[0]);
        close(report[1]);
        throw;
    }
    // Our copy of the write end must go before reading: end of file arrives only when no writer is
    // left, so otherwise an Xvfb that died early would be noticed only after the full 20 seconds.
    close(report[1]);
    std::string const number = ReadDisplayNumber(report[0], milliseconds(20000));
    close(report[0]);
    if (number.empty()) {
        // An empty number can also mean a timeout, with Xvfb still running.
        FServer.Stop();
        throw std::runtime_error("Xvfb did not report a display");
    }
    FDisplay = ":" + number;
}

void TXServer::StartWindowManager()
{
    if (!TChildProcess::Installed("openbox"))
        throw std::runtime_error("openbox is not installed");
    std::string const ready = FScratchFolder + "/ready";

    TChildProcess::TOptions start;
    // Holds FDisplay, so StartServer must have finished before this.
    start.Environment = Environment();
    start.DiscardErrors = true;
    start.DiscardOutput = true;
    // Openbox announces itself on the root window before it has finished starting, and a window
    // mapped in that moment is never managed; the start-up command runs only once it is ready.
    std::vector<std::string> arguments { "--sm-disable", "--startup", "touch " + ready };
    // The stock configuration, not the user's: the same bindings (Alt+F4 closes) on every machine.
    if (access("/etc/xdg/openbox/rc.xml", R_OK) == 0)
        arguments.insert(arguments.end(), { "--config-file", "/etc/xdg/openbox/rc.xml" });
    FWindowManager = TChildProcess("openbox", arguments, start);

    auto const deadline = Clock::now() + milliseconds(20000);
    while (access(ready.c_str(), F_OK) != 0) {
        // Checking Running() as well ends the wait at once if openbox exits early.
        if (Clock::now() >= deadline || !FWindowManager.Running())
            throw std::runtime_error("openbox did not take over the display " + FDisplay);
        std::this_thread::sleep_for(milliseconds(10));
    }
}

void TXServer::ExportDisplay()
{
    // Only the first call saves the old value; a second would otherwise record this server's own
    // display as the one to restore.
    if (!FExported) {
        char const* previous = std::getenv("DISPLAY");
        if (previous)
            FSavedDisplay = previous;
        FExported = true;
    }
    setenv("DISPLAY", FDisplay.c_str(), 1);
}

TChildProcess& TXServer::Start(std::string const& program, std::vector<std::string> const& arguments,
    std::map<std::string, std::string> const& extraEnvironment, bool captureOutput, bool captureErrors)
{
    TChildProcess::TOptions start;
    start.CaptureOutput = captureOutput;
    start.Environment = extraEnvironment;
    start.CaptureErrors = captureErrors;
    // Set after extraEnvironment is copied, so a DISPLAY given there cannot send the program to
    // another screen.
    start.Environment["DISPLAY"] = FDisplay;
    // Held by pointer, so references returned earlier stay valid when the vector grows.
    FPrograms.push_back(std::make_unique<TChildProcess>(program, arguments, start));
    return *FPrograms.back();
}

std::string TXServer::RunTool(std::string const& program, std::vector<std::string> const& arguments) const
{
    if (!TChildProcess::Installed(program))
        throw std::runtime_error(program + " is not installed");
    TCommandResult const result = TChildProcess::Run(program, arguments, Environment());
    if (result.ExitStatus != 0)
        throw std::runtime_error(program + " failed with status " + std::to_string(result.ExitStatus));
    return result.Output;
}

// Searches before looking at the clock, so even a zero timeout gets one attempt; a failed or empty
// search is retried every 25 ms.
std::optional<TXWindowId> TXServer::FindWindow(std::string const& name, milliseconds timeout) const
{
    if (!TChildProcess::Installed("xdotool"))
        throw std::runtime_error("xdotool is not installed");
    auto const deadline = Clock::now() + timeout;
    for (;;) {
        TCommandResult const result = TChildProcess::Run(
            "xdotool", { "search", "--onlyvisible", "--name", name }, Environment(), milliseconds(5000), true);
        auto const ids = WindowIds(result.Output);
        if (result.ExitStatus == 0 && !ids.empty())
            return ids.front();
        if (Clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(milliseconds(25));
    }
}

bool TXServer::WaitForWindowGone(std::string const& name, milliseconds timeout) const
{
    auto const deadline = Clock::now() + timeout;
    for (;;) {
        TCommandResult const result = TChildProcess::Run(
            "xdotool", { "search", "--onlyvisible", "--name", name }, Environment(), milliseconds(5000), true);
        // The listing alone decides: xdotool search exits non-zero when nothing matches, which is
        // the success case here.
        if (WindowIds(result.Output).empty())
            return true;
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(milliseconds(25));
    }
}

TRect TXServer::ClientRect(TXWindowId window) const
{
    std::string const report = RunTool("xwininfo", { "-id", Hex(window) });
    auto const left = FieldAfter(report, "Absolute upper-left X:");
    auto const top = FieldAfter(report, "Absolute upper-left Y:");
    auto const width = FieldAfter(report, "Width:");
    auto const height = FieldAfter(report, "Height:");
    if (!left || !top || !width || !height)
        throw std::runtime_error("xwininfo gave no geometry for window " + Hex(window));
    return Bounds(*left, *top, *width, *height);
}

TRect TXServer::FrameRect(TXWindowId window) const
{
    TRect const client = ClientRect(window);
    std::string const report = RunTool("xprop", { "-id", Hex(window), "_NET_FRAME_EXTENTS" });
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"; absent without a window manager.
    std::size_t const equals = report.find('=');
    // Without the property xprop prints no '=', and the client area stands for the frame.
    if (equals == std::string::npos)
        return client;
    int left = 0, right = 0, top = 0, bottom = 0;
    if (std::sscanf(report.c_str() + equals + 1, " %d, %d, %d, %d", &left, &right, &top, &bottom) != 4)
        return client;
    // Extents are thicknesses, so each edge moves outwards: a client of 100, 100, 300, 200 with
    // extents 1, 1, 20, 5 gives 99, 80, 301, 205.
    return { client.Left - left, client.Top - top, client.Right + right, client.Bottom + bottom };
}

TPoint TXServer::PointerPosition() const
{
    // "X=300\nY=500\nSCREEN=0\nWINDOW=1293\n"
    std::string const report = RunTool("xdotool", { "getmouselocation", "--shell" });
    auto const x = FieldAfter(report, "X=");
    auto const y = FieldAfter(report, "Y=");
    if (!x || !y)
        throw std::runtime_error("xdotool gave no pointer position");
    return { *x, *y };
}

void TXServer::MoveMouse(int screenX, int screenY) const
{
    // With a window under the pointer, xdotool's --sync waits for a motion that never comes when the
    // pointer is already there, and gives up only after about 15 s.
    if (PointerPosition() == TPoint { screenX, screenY })
        return;
    RunTool("xdotool", { "mousemove", "--sync", std::to_string(screenX), std::to_string(screenY) });
}

// Acts wherever the pointer is now; a count of 2 sends two clicks 60 ms apart.
void TXServer::Click(int button, int count) const
{
    RunTool("xdotool", { "click", "--repeat", std::to_string(count), "--delay", "60", std::to_string(button) });
}

void TXServer::ClickAt(int screenX, int screenY, int button, int count) const
{
    MoveMouse(screenX, screenY);
    Click(button, count);
}

void TXServer::PressKeys(std::string const& keys) const { RunTool("xdotool", { "key", keys }); }

// The keys stay down across later calls until ReleaseKeys is given the same ones.
void TXServer::HoldKeys(std::string const& keys) const { RunTool("xdotool", { "keydown", keys }); }

void TXServer::ReleaseKeys(std::string const& keys) const { RunTool("xdotool", { "keyup", keys }); }

void TXServer::FocusWindow(TXWindowId window) const
{
    // windowactivate asks the window manager to activate the window, so without one the input
    // focus is set directly through the X server.
    if (HasWindowManager())
        RunTool("xdotool", { "windowactivate", "--sync", std::to_string(window) });
    else
        RunTool("xdotool", { "windowfocus", "--sync", std::to_string(window) });
}

// The -i flag makes wmctrl read the argument as a window id instead of a title.
void TXServer::RequestClose(TXWindowId window) const { RunTool("wmctrl", { "-i", "-c", Hex(window) }); }

} // namespace vork
