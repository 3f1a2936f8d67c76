#include "tests/support/WestonServer.h"

#include "tests/support/PngImage.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace vork {

using namespace std::chrono_literals;

namespace {

// The newest file of `folder` whose name begins with `prefix`, or nothing.
std::optional<std::string> FileStartingWith(std::string const& folder, std::string const& prefix)
{
    std::optional<std::string> found;
    for (auto const& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix))
            found = entry.path().string();
    return found;
}

} // namespace

bool TWestonServer::Installed()
{
    return TChildProcess::Installed("weston") && TChildProcess::Installed("weston-screenshooter")
        && TXServer::XvfbInstalled();
}

TWestonServer::TWestonServer(TWestonOptions options)
{
    char folder[] = "/tmp/vork-weston-XXXXXX";
    if (!mkdtemp(folder)) // mode 0700, as a runtime folder must be
        throw std::runtime_error("cannot make a runtime folder for weston");
    FRuntimeDir = folder;
    FSocketName = "vork-" + std::to_string(getpid()) + "-" + FRuntimeDir.substr(FRuntimeDir.size() - 6);
    std::vector<std::string> arguments { "--use-pixman",
        options.DesktopShell ? "--shell=desktop-shell.so" : "--shell=kiosk-shell.so", "--debug", "--idle-time=0",
        "--socket=" + FSocketName, "--width=" + std::to_string(OutputWidth / options.Scale),
        "--height=" + std::to_string(OutputHeight / options.Scale), "--scale=" + std::to_string(options.Scale) };
    if (options.DesktopShell) {
        // No panel, no lock screen, no animations: the output shows our windows on black at once.
        std::string const config = FRuntimeDir + "/weston.ini";
        std::ofstream(config) << "[shell]\nbackground-color=0xff000000\npanel-position=none\nlocking=false\n"
                                 "animation=none\nstartup-animation=none\nclose-animation=none\n"
                                 "focus-animation=none\n";
        arguments.push_back("--config=" + config);
    }
    TChildProcess::TOptions start;
    start.Environment["XDG_RUNTIME_DIR"] = FRuntimeDir;
    start.CaptureErrors = true;
    start.DiscardOutput = true;
    if (options.Headless) {
        arguments.insert(arguments.begin(), "--backend=headless-backend.so");
        start.Environment["DISPLAY"] = "";
    } else {
        // A strip below the output, where the pointer waits: weston takes the pointer's first entry
        // into its window as the seat's entry into the output, and a pointer already inside when the
        // window appears may never enter it.
        FX = std::make_unique<TXServer>(
            TXServerOptions { .ScreenWidth = OutputWidth, .ScreenHeight = OutputHeight + ParkingHeight });
        FX->MoveMouse(OutputWidth / 2, OutputHeight + ParkingHeight / 2);
        arguments.insert(arguments.begin(), "--backend=x11-backend.so");
        start.Environment["DISPLAY"] = FX->Display();
    }
    FWeston = TChildProcess("weston", arguments, start);
    std::string const socket = FRuntimeDir + "/" + FSocketName;
    for (auto const end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;) {
        // weston makes its socket once its output and shell are up.
        if (access(socket.c_str(), F_OK) == 0)
            return;
        if (!FWeston.Running())
            throw std::runtime_error("weston ended at start");
        std::this_thread::sleep_for(20ms);
    }
    throw std::runtime_error("weston did not come up: " + FWeston.Errors());
}

TWestonServer::~TWestonServer()
{
    FPrograms.clear();
    FWeston.Stop();
    FX.reset();
    std::error_code ignored;
    std::filesystem::remove_all(FRuntimeDir, ignored);
}

std::map<std::string, std::string> TWestonServer::Environment() const
{
    std::map<std::string, std::string> environment { { "WAYLAND_DISPLAY", FSocketName },
        { "XDG_RUNTIME_DIR", FRuntimeDir } };
    environment["DISPLAY"] = FX ? FX->Display() : "";
    return environment;
}

TChildProcess& TWestonServer::Start(std::string const& program, std::vector<std::string> const& arguments,
    std::map<std::string, std::string> const& extraEnvironment, bool captureErrors)
{
    TChildProcess::TOptions start;
    start.Environment = Environment();
    for (auto const& [name, value] : extraEnvironment)
        start.Environment[name] = value;
    start.CaptureErrors = captureErrors;
    FPrograms.push_back(std::make_unique<TChildProcess>(program, arguments, start));
    return *FPrograms.back();
}

TSurface TWestonServer::Screenshot() const
{
    // weston-screenshooter (weston 10, pixman) writes an XRGB surface's unused byte as the alpha of a
    // premultiplied picture: every pixel of our windows comes out transparent black. What the output
    // shows is read from its X window instead, where a person sees it; the headless backend has only
    // the screenshooter.
    if (FX) {
        TSurface const screen = FX->Screenshot();
        TSurface output(OutputWidth, OutputHeight);
        for (int y = 0; y < OutputHeight; ++y)
            std::copy(screen.Scanline(y), screen.Scanline(y) + OutputWidth, output.Scanline(y));
        return output;
    }
    // The screenshooter writes wayland-screenshot-<time>.png into its working folder.
    std::string const folder = FRuntimeDir + "/shots";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    auto environment = Environment();
    TCommandResult const result = TChildProcess::Run(
        "sh", { "-c", "cd '" + folder + "' && exec weston-screenshooter" }, environment);
    if (result.ExitStatus != 0)
        throw std::runtime_error("weston-screenshooter failed with status " + std::to_string(result.ExitStatus));
    auto const file = FileStartingWith(folder, "wayland-screenshot");
    if (!file)
        throw std::runtime_error("weston-screenshooter wrote no picture");
    auto picture = ReadPngFile(*file);
    if (!picture)
        throw std::runtime_error("weston-screenshooter's picture cannot be read");
    return std::move(*picture);
}

TRect ShownRect(TSurface const& output)
{
    TRect shown { output.Width(), output.Height(), 0, 0 };
    for (int y = 0; y < output.Height(); ++y)
        for (int x = 0; x < output.Width(); ++x)
            if (output.PixelAt(x, y) != 0)
                shown = { std::min(shown.Left, x), std::min(shown.Top, y), std::max(shown.Right, x + 1),
                    std::max(shown.Bottom, y + 1) };
    return shown.IsEmpty() ? TRect {} : shown;
}

bool ProcessesConnected(int first, int second)
{
    // ss lists each end of every local socket: its inode, its peer's inode, and the process holding it.
    TCommandResult const sockets = TChildProcess::Run("ss", { "-xpn" });
    std::map<std::string, int> holderOfInode;
    std::vector<std::pair<std::string, int>> peersOf;
    std::istringstream lines(sockets.Output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::vector<std::string> field;
        for (std::string word; fields >> word;)
            field.push_back(word);
        if (field.size() < 9)
            continue;
        for (int const pid : { first, second })
            if (line.find("pid=" + std::to_string(pid) + ",") != std::string::npos) {
                holderOfInode[field[5]] = pid;
                peersOf.emplace_back(field[7], pid);
            }
    }
    for (auto const& [peer, pid] : peersOf)
        if (auto const holder = holderOfInode.find(peer); holder != holderOfInode.end() && holder->second != pid)
            return true;
    return false;
}

std::optional<TRect> TWestonServer::WaitForShown(
    std::function<bool(TRect const&)> const& wanted, std::chrono::milliseconds timeout) const
{
    for (auto const end = std::chrono::steady_clock::now() + timeout; std::chrono::steady_clock::now() < end;) {
        TRect const shown = ShownRect(Screenshot());
        if (!shown.IsEmpty() && wanted(shown))
            return shown;
        std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
}

} // namespace vork
