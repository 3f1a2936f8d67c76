// The floors of what running the intro costs: a bare SDL2 window of the intro's client size that
// redraws and presents the same rectangles at the same rates, and nothing else. Every 100 ms the two
// banner rectangles (417 x 25 and 401 x 49), every 50 ms the starfield's 200 x 160.
//
//   sdl-floor [--same-work] [seconds]     runs for that long (default: until closed or sent SIGTERM)
//
// The thin floor fills each rectangle with one colour. With --same-work each does the work the intro
// does there, the plainest way (SameWorkFloor.h): 255 streaks erased and drawn in the starfield's
// rectangle, each banner's strip copied at its new offset with the gap filled around it; both write
// straight into SDL's window surface, as the intro's controls do.
//
// With VORK_TRACE set it writes "present <ns>" (CLOCK_MONOTONIC) to stderr for its first frame and,
// when it ends (after its seconds, or on SIGTERM), "presents <count> <first-ns> <last-ns>" for the
// frames presented after the first.

#include "bench/SameWorkFloor.h"

#include <SDL.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

using namespace vork;

namespace {

volatile std::sig_atomic_t StopRequested = 0;
// Kept in memory and written at the end, so tracing costs the measured loop next to nothing.
std::vector<std::uint64_t> PresentStamps;

void OnSignal(int) { StopRequested = 1; }

std::uint64_t NowNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000000000ULL + static_cast<std::uint64_t>(now.tv_nsec);
}

// The intro's strips: Banner2's line of Century Gothic 16 and Banner1's KlingonBlade 35, measured on
// the running intro (the images its banners render).
constexpr int LowerStripWidth = 797, LowerStripHeight = 17;
constexpr int UpperStripWidth = 388, UpperStripHeight = 37;

struct TUpdate {
    SDL_Rect Area;
    std::uint64_t PeriodNs;
    std::uint64_t Due;
    std::uint32_t Shade;
    samework::TBareStarfield* Starfield;
    samework::TBareBanner* Banner;
};

samework::TPixelArea PixelsOf(SDL_Surface* surface, SDL_Rect const& area)
{
    int const pitch = surface->pitch / 4;
    return { static_cast<std::uint32_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(area.y) * pitch + area.x, pitch,
        area.w, area.h };
}

// Writes a new picture into the rectangle: the thin floor a plain fill, so each update moves as many
// bytes as a real repaint; the same-work floor the work the intro does there.
void Repaint(SDL_Surface* surface, TUpdate& update)
{
    if (update.Starfield) {
        update.Starfield->Step(PixelsOf(surface, update.Area));
    } else if (update.Banner) {
        update.Banner->Tick(PixelsOf(surface, update.Area));
    } else {
        update.Shade = (update.Shade + 0x030507) & 0xFFFFFF;
        SDL_FillRect(surface, &update.Area, update.Shade);
    }
}

} // namespace

int main(int argc, char** argv)
{
    bool const sameWork = argc > 1 && std::strcmp(argv[1], "--same-work") == 0;
    if (sameWork) {
        --argc;
        ++argv;
    }
    double const seconds = argc > 1 ? std::atof(argv[1]) : 0.0;
    bool const trace = std::getenv("VORK_TRACE") != nullptr;
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);

    // The window surface straight through XShm; a GL-backed framebuffer would measure Mesa, not presenting.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "sdl-floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("sdl-floor", 213, 130, 432, 345, 0);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) {
        std::fprintf(stderr, "sdl-floor: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_FillRect(surface, nullptr, 0xC0C0C0);
    SDL_UpdateWindowSurface(window);
    if (trace)
        std::fprintf(stderr, "present %llu\n", static_cast<unsigned long long>(NowNanoseconds()));

    std::uint64_t const start = NowNanoseconds();
    std::uint64_t const end = seconds > 0 ? start + static_cast<std::uint64_t>(seconds * 1e9) : UINT64_MAX;
    // The intro's three areas in the order it presents them: the starfield, Banner2, Banner1 (inside
    // Panel1), all changed in one turn every 100 ms and handed over in one call.
    TUpdate updates[] = {
        { { 112, 80, 200, 160 }, 50000000ULL, start + 50000000ULL, 0, nullptr, nullptr },
        { { 8, 256, 417, 25 }, 100000000ULL, start + 100000000ULL, 0, nullptr, nullptr },
        { { 16, 8, 401, 49 }, 100000000ULL, start + 100000000ULL, 0x202020, nullptr, nullptr },
    };
    samework::TBareBanner lower(
        samework::TBareBanner::TAxis::Horizontal, 417, 25, LowerStripWidth, LowerStripHeight, 6);
    samework::TBareBanner upper(samework::TBareBanner::TAxis::Vertical, 401, 49, UpperStripWidth, UpperStripHeight, 4);
    samework::TBareStarfield starfield(200, 160);
    if (sameWork) {
        if (surface->format->BytesPerPixel != 4) {
            std::fprintf(stderr, "sdl-floor: --same-work needs a 32-bit window surface\n");
            SDL_Quit();
            return 1;
        }
        updates[0].Starfield = &starfield;
        updates[1].Banner = &lower;
        updates[2].Banner = &upper;
        SDL_FillRect(surface, &updates[0].Area, 0);
    }

    PresentStamps.reserve(1 << 16);
    bool running = true;
    while (running && !StopRequested) {
        std::uint64_t now = NowNanoseconds();
        if (now >= end)
            break;
        SDL_Rect dirty[3];
        int dirtyCount = 0;
        std::uint64_t nextDue = end;
        for (TUpdate& update : updates) {
            if (update.Due <= now) {
                Repaint(surface, update);
                dirty[dirtyCount++] = update.Area;
                // Keep to the schedule; after a stall, skip missed periods instead of bursting.
                while (update.Due <= now)
                    update.Due += update.PeriodNs;
            }
            if (update.Due < nextDue)
                nextDue = update.Due;
        }
        if (dirtyCount > 0) {
            SDL_UpdateWindowSurfaceRects(window, dirty, dirtyCount);
            PresentStamps.push_back(NowNanoseconds());
        }
        now = NowNanoseconds();
        int waitMs = nextDue > now ? static_cast<int>((nextDue - now + 999999) / 1000000) : 0;
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, waitMs)) {
            do {
                if (event.type == SDL_QUIT)
                    running = false;
            } while (SDL_PollEvent(&event));
        }
    }
    if (trace)
        std::fprintf(stderr, "presents %zu\n", PresentStamps.size());
    if (trace)
        for (std::uint64_t stamp : PresentStamps)
            std::fprintf(stderr, "present %llu\n", static_cast<unsigned long long>(stamp));
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
