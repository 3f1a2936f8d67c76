#include "platform/system/sdl/internal/SdlWindowSystemImpl.h"

#include "platform/core/Exception.h"
#include "platform/core/HotPath.h"
#include "platform/core/OutOfResources.h"
#include "platform/system/sdl/internal/SdlNativeWindow.h"
#include "platform/system/sdl/internal/X11ConnectionLoss.h"
#include "platform/system/sdl/internal/X11ErrorPolicy.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <time.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace vork {

namespace {

// SDL's event queue and video state are the process's; two systems would take each other's events.
bool SystemAlive = false;

void SetQuietHints(bool x11)
{
    // On X11 the window surface is the X server's own image; the texture path would draw through
    // OpenGL, which under a server without a GPU is a software renderer doing the same copy more
    // slowly. SDL's other drivers (Wayland) have no window surface without it: left to SDL there.
    if (x11)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifdef SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
#endif
    // The click that gives a window the focus is a click like any other, as on the classic desktop;
    // SDL would drop a press read within a few milliseconds of the focus change, which is every press
    // when the loop reads the two together.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would otherwise fall back to other drivers (the console's KMS) when X is not there. A user's
    // SDL_VIDEODRIVER still wins over this default.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}

std::string DisplayName()
{
    char const* display = std::getenv("DISPLAY");
    return display ? display : "";
}

VORK_HOT_PATH std::uint64_t MonotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000U + static_cast<std::uint64_t>(now.tv_nsec);
}

// Xft.dpi from the resources the desktop put on the display (xrdb), or 0.
int ResourceDpi()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 0;
    int dpi = 0;
    if (char const* resources = XResourceManagerString(display)) {
        XrmInitialize();
        if (XrmDatabase database = XrmGetStringDatabase(resources)) {
            char* type = nullptr;
            XrmValue value {};
            if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr)
                dpi = std::atoi(value.addr);
            XrmDestroyDatabase(database);
        }
    }
    XCloseDisplay(display);
    return dpi;
}

// VORK_SCALE=N wins; otherwise a screen of 192 dots per inch or more is drawn at dpi / 96.
int ScreenScale()
{
    if (char const* forced = std::getenv("VORK_SCALE")) {
        int const scale = std::atoi(forced);
        if (scale >= 1)
            return std::min(scale, 8);
    }
    int const dpi = ResourceDpi();
    return dpi >= 192 ? std::min(dpi / 96, 8) : 1;
}

// SDL keeps some work of its own for its next pump even when nothing arrives: a focus change it holds
// back for 200 ms, the end of a window's flash, the screensaver's tickle. An idle loop lets it do so
// at least this often.
constexpr std::uint64_t PumpAtLeastEveryNanoseconds = 500'000'000U;

// The driver SDL will try: the user's SDL_VIDEODRIVER, or our default.
std::string RequestedVideoDriver()
{
    char const* requested = std::getenv("SDL_VIDEODRIVER");
    return requested && *requested ? requested : "x11";
}

std::vector<std::string> AvailableVideoDrivers()
{
    int const count = SDL_GetNumVideoDrivers();
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        names.emplace_back(SDL_GetVideoDriver(i));
    return names;
}

// Throws the real cause when the driver asked for is not built into SDL: SDL itself would only say
// "nosuch not available", which reads like a fault of the display.
void RequireAvailableVideoDriver(std::string const& requested)
{
    std::vector<std::string> const available = AvailableVideoDrivers();
    for (std::string const& name : available)
        if (SDL_strcasecmp(name.c_str(), requested.c_str()) == 0)
            return;
    std::string list;
    for (std::string const& name : available)
        list += (list.empty() ? "" : ", ") + name;
    throw Exception(
        "cannot open the display: video driver '" + requested + "' is not available (available: " + list + ")");
}

// True when the process can still open `count` files at once. SDL's video holds two connections to
// the display, and Xlib opens its locale files, one at a time, to set a window's title: short of
// those, the display fails with a message about the display, or the window silently has no title.
bool DescriptorsToSpare(int count)
{
    std::vector<int> probes;
    bool spare = true;
    while (spare && static_cast<int>(probes.size()) < count) {
        int const probe = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (probe >= 0)
            probes.push_back(probe);
        else
            spare = errno != EMFILE && errno != ENFILE;
    }
    for (int probe : probes)
        close(probe);
    return spare;
}

std::string TooFewDescriptors()
{
    rlimit limit {};
    getrlimit(RLIMIT_NOFILE, &limit);
    return "cannot open the display: too few file descriptors are left (the limit is " + std::to_string(limit.rlim_cur)
        + " open files)";
}

// Drivers that draw into memory only: the program runs, and nobody sees it.
bool ShowsNothing(char const* driver)
{
    return driver && (SDL_strcasecmp(driver, "dummy") == 0 || SDL_strcasecmp(driver, "offscreen") == 0);
}

} // namespace

TSdlWindowSystem::TSdlWindowSystem()
{
    if (SystemAlive)
        throw Exception("cannot open the display twice: an SDL window system is already running");
    std::string const driver = RequestedVideoDriver();
    RequireAvailableVideoDriver(driver);
    bool const x11 = SDL_strcasecmp(driver.c_str(), "x11") == 0;
    std::string const display = DisplayName();
    if (x11 && display.empty())
        throw Exception("cannot open the display: DISPLAY is not set");
    SetQuietHints(x11);
    FScale = ScreenScale();
    FTranslator.SetScale(FScale);
    // Before SDL's video starts: SDL keeps the handler it finds and puts it back when its video
    // stops, and it closes its second connection (the one it wakes a waiting loop through) only
    // after that, when an error about a window gone meanwhile can still arrive.
    InstallX11ErrorPolicy();
    InstallX11ConnectionLossHandler();
    if (!DescriptorsToSpare(3))
        throw EOutOfResources(TooFewDescriptors());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::string const reason = SDL_GetError();
        SDL_Quit();
        if (x11)
            throw Exception("cannot open the display: DISPLAY=" + display + " cannot be reached (" + reason + ")");
        throw Exception("cannot open the display: video driver '" + driver + "' failed (" + reason + ")");
    }
    if (!DescriptorsToSpare(1)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        SDL_Quit();
        throw EOutOfResources(TooFewDescriptors());
    }
    SystemAlive = true;
    FStartNanoseconds = MonotonicNanoseconds();
    if (char const* current = SDL_GetCurrentVideoDriver(); ShowsNothing(current))
        std::fprintf(stderr, "%s: video driver '%s' has no screen: nothing will be shown\n",
            program_invocation_short_name, current);
}

TSdlWindowSystem::~TSdlWindowSystem()
{
    FCursors.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
    SystemAlive = false;
}

std::unique_ptr<TNativeWindow> TSdlWindowSystem::CreateNativeWindow(TWindowParams const& params)
{
    auto window = std::make_unique<TSdlNativeWindow>(params, FScale, FCalls);
    if (!FConnectionWait.HasConnection()) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(window->Handle(), &info) && info.subsystem == SDL_SYSWM_X11)
            FConnectionWait = TConnectionWait(ConnectionNumber(info.info.x11.display));
    }
    return window;
}

VORK_HOT_PATH std::uint64_t TSdlWindowSystem::NowNanoseconds() const
{
    return MonotonicNanoseconds() - FStartNanoseconds;
}

VORK_HOT_PATH std::uint64_t TSdlWindowSystem::NowMilliseconds() const { return NowNanoseconds() / 1'000'000U; }

VORK_HOT_PATH std::optional<std::uint64_t> TSdlWindowSystem::WakeAt(std::optional<std::uint64_t> deadline) const
{
    std::optional<std::uint64_t> until = deadline;
    if (FTone.DevicePending())
        until = std::min(until.value_or(UINT64_MAX), FTone.CloseAt());
    if (!until)
        return std::nullopt;
    // Millisecond n of the clock begins at n million nanoseconds: waking then is waking on time.
    return *until >= UINT64_MAX / 1'000'000U ? UINT64_MAX : *until * 1'000'000U;
}

VORK_HOT_PATH bool TSdlWindowSystem::SleepUntil(std::uint64_t wakeNanoseconds)
{
    std::uint64_t const now = NowNanoseconds();
    if (wakeNanoseconds <= now)
        return true;
    std::uint64_t const wait = wakeNanoseconds - now;
    if (!FConnectionWait.HasConnection()) {
        // No X connection known yet (no window): SDL's own wait, in whole milliseconds.
        SDL_Event event;
        int const milliseconds = static_cast<int>(std::min<std::uint64_t>((wait + 999'999U) / 1'000'000U, INT_MAX));
        if (SDL_WaitEventTimeout(&event, milliseconds) == 1)
            FTranslator.Translate(event, FPending);
        return true;
    }
    // Nothing already read is left with SDL (it has just pumped, or nothing could reach it since):
    // sleep in the connection until it has more, or until the nanosecond that is due.
    return FConnectionWait.Sleep(wait);
}

// SDL names no window on a key event while no window of ours has the keyboard focus in its eyes
// (possible without a window manager, where the focus follows the pointer).
void TSdlWindowSystem::FillInKeyboardWindow(TWindowEvent& event) const
{
    bool const keyboard = event.Kind == TWindowEventKind::KeyDown || event.Kind == TWindowEventKind::KeyUp
        || event.Kind == TWindowEventKind::CloseRequest;
    if (!keyboard || event.WindowId != 0)
        return;
    if (SDL_Window* focus = SDL_GetKeyboardFocus())
        event.WindowId = static_cast<int>(SDL_GetWindowID(focus));
    else if (SDL_Window* pointer = SDL_GetMouseFocus())
        event.WindowId = static_cast<int>(SDL_GetWindowID(pointer));
}

// Whether SDL could have anything new for us. Once SDL's queue has been found empty right after a
// pump, nothing new can reach it until the X connection has something to read, or the program calls
// into SDL, which may queue an event of SDL's own (a window shown) or send requests whose replies
// bring events in with them. A minimised window's turns do neither, so its timer ticks leave SDL
// alone: no pump, no reads of the socket, no lock of SDL's queue. Only for the X connection, whose
// descriptor is ours to watch; other drivers are always asked.
VORK_HOT_PATH bool TSdlWindowSystem::SdlMayHaveNews() const
{
    if (!FDrained || !FConnectionWait.HasConnection() || FCalls->Count != FCallsWhenDrained)
        return true;
    return NowNanoseconds() - FPumpedAt >= PumpAtLeastEveryNanoseconds;
}

VORK_HOT_PATH std::optional<TWindowEvent> TSdlWindowSystem::WaitEvent(std::optional<std::uint64_t> deadline)
{
    bool look = SdlMayHaveNews();
    // Whether the connection has been seen with nothing to read since this call began.
    bool seenQuiet = false;
    for (;;) {
        if (!FPending.empty()) {
            TWindowEvent event = FPending.front();
            FPending.pop_front();
            FillInKeyboardWindow(event);
            return event;
        }
        SDL_Event event;
        if (look) {
            SDL_PumpEvents();
            ++FPumps;
            FPumpedAt = NowNanoseconds();
            if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
                FDrained = false;
                FTranslator.Translate(event, FPending);
                continue;
            }
            FDrained = true;
            FCallsWhenDrained = FCalls->Count;
            seenQuiet = true;
        }
        FTone.Idle(NowMilliseconds());
        if (deadline && NowMilliseconds() >= *deadline) {
            // Since the last look the program may have been busy while input arrived: before saying
            // there is nothing, the socket itself is asked once (no sleep follows to notice it).
            if (!seenQuiet && FConnectionWait.Sleep(0)) {
                FDrained = false;
                look = true;
                continue;
            }
            return std::nullopt;
        }
        if (std::optional<std::uint64_t> const wake = WakeAt(deadline)) {
            look = SleepUntil(*wake);
            FDrained = FDrained && !look;
            seenQuiet = !look;
        } else if (SDL_WaitEvent(&event) == 1) {
            FDrained = false;
            look = true;
            FTranslator.Translate(event, FPending);
        }
    }
}

void TSdlWindowSystem::Beep(unsigned)
{
    FCalls->Note();
    FTone.Play(NowMilliseconds());
}

TRect TSdlWindowSystem::WorkArea() const
{
    SDL_Rect area {};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0)
        return TWindowSystem::WorkArea();
    return { area.x / FScale, area.y / FScale, (area.x + area.w) / FScale, (area.y + area.h) / FScale };
}

void TSdlWindowSystem::SetCursor(TCursor cursor)
{
    FCalls->Note();
    if (!FCursors)
        FCursors = std::make_unique<TSdlCursors>();
    FCursors->Show(cursor);
}

std::unique_ptr<TWindowSystem> CreateSdlWindowSystem() { return std::make_unique<TSdlWindowSystem>(); }

} // namespace vork
