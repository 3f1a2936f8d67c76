// One starfield step with all 255 slots in use at 200 x 160, beside cairo drawing the same streaks
// and a bare line loop writing the same pixels; the step again after flushing the caches, and without
// drawing, as a minimised window steps.

#include "bench/CairoStreaks.h"
#include "platform/core/Random.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/RowSpans.h"
#include "platform/draw/Surface.h"
#include "starfield/LightSpeed.h"
#include "starfield/internal/StarFlight.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

using namespace vork;

using namespace LightSpeedDetail;

namespace {

constexpr int FieldWidth = 200;
constexpr int FieldHeight = 160;
constexpr int WarmSteps = 400;
constexpr int RecordedSteps = 128;
constexpr std::uint32_t Seed = 20250101;

// A starfield as the main window has it (both options, 255 stars), stepped on a canvas of its own
// size, warmed up until every slot has been through several lives.
struct TWarmField {
    TLightSpeed Field { nullptr };
    TSurface Surface { FieldWidth, FieldHeight, 0 };
    TCanvas Canvas { &Surface };

    TWarmField()
    {
        Field.SetStarsCount(255);
        SetRandSeed(Seed); // the constructor seeded from the clock
        for (int i = 0; i < WarmSteps; ++i)
            Field.Animate(Canvas);
    }

    [[nodiscard]] int LiveStars() const
    {
        int live = 0;
        for (int slot = 1; slot <= TLightSpeed::SlotCount; ++slot)
            live += Field.Star(slot).IsFree() ? 0 : 1;
        return live;
    }
};

TStreak StreakOf(TStarRec const& star, std::uint32_t color)
{
    TPoint tail = TailPoint(star);
    TPoint head = HeadPoint(star);
    return { tail.X, tail.Y, head.X, head.Y, star.PenWidth, color };
}

// The streaks our step draws, read from the star table around each step: a slot live before the
// step is erased where it was, and every slot live before or after is drawn where it went.
std::vector<std::vector<TStreak>> RecordStreaks()
{
    TWarmField warm;
    std::vector<std::vector<TStreak>> steps;
    std::array<TStarRec, TLightSpeed::SlotCount> before {};
    for (int step = 0; step < RecordedSteps; ++step) {
        for (int slot = 1; slot <= TLightSpeed::SlotCount; ++slot)
            before[static_cast<std::size_t>(slot - 1)] = warm.Field.Star(slot);
        warm.Field.Animate(warm.Canvas);
        std::vector<TStreak> streaks;
        for (int slot = 1; slot <= TLightSpeed::SlotCount; ++slot) {
            TStarRec const& old = before[static_cast<std::size_t>(slot - 1)];
            TStarRec const& now = warm.Field.Star(slot);
            if (!old.IsFree())
                streaks.push_back(StreakOf(old, 0));
            if (!old.IsFree() || !now.IsFree())
                streaks.push_back(StreakOf(now,
                    now.IsFree() ? static_cast<std::uint32_t>(old.StarColor)
                                 : static_cast<std::uint32_t>(now.StarColor)));
        }
        steps.push_back(std::move(streaks));
    }
    return steps;
}

std::vector<std::vector<TStreak>> const& Recorded()
{
    static std::vector<std::vector<TStreak>> const steps = RecordStreaks();
    return steps;
}

double MeanStreaks()
{
    double total = 0;
    for (auto const& step : Recorded())
        total += static_cast<double>(step.size());
    return total / static_cast<double>(Recorded().size());
}

// The floor: a plain Bresenham walk that fills the pen's square at each point, bounds-checked
// per pixel, into a bare pixel array. No state, no clip rectangle, no colour resolution.
void BareLine(std::uint32_t* pixels, TStreak const& streak)
{
    std::uint32_t const pixel = ((streak.Color & 0xFF) << 16) | (streak.Color & 0xFF00) | ((streak.Color >> 16) & 0xFF);
    int x = streak.X1, y = streak.Y1;
    int const dx = std::abs(streak.X2 - x), dy = -std::abs(streak.Y2 - y);
    int const sx = x < streak.X2 ? 1 : -1, sy = y < streak.Y2 ? 1 : -1;
    int error = dx + dy;
    int const before = (streak.PenWidth - 1) / 2, after = streak.PenWidth / 2;
    while (x != streak.X2 || y != streak.Y2) {
        for (int py = y - before; py <= y + after; ++py)
            for (int px = x - before; px <= x + after; ++px)
                if (px >= 0 && px < FieldWidth && py >= 0 && py < FieldHeight)
                    pixels[py * FieldWidth + px] = pixel;
        int const twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void StepOurs(benchmark::State& state)
{
    TWarmField warm;
    int live = 0;
    for (auto _ : state) {
        warm.Field.Animate(warm.Canvas);
        benchmark::DoNotOptimize(warm.Surface.Scanline(0));
    }
    live = warm.LiveStars();
    state.counters["live_stars"] = live;
    state.counters["streaks"] = MeanStreaks();
}

// The same step on a surface that notes what is drawn, as a Wayland window's frame buffer does (the
// notes cleared after each step, as each presented picture clears them): what noting costs.
void StepOursNoted(benchmark::State& state)
{
    TWarmField warm;
    TRowSpans notes(FieldHeight);
    warm.Surface.SetWriteNotes(&notes);
    for (auto _ : state) {
        warm.Field.Animate(warm.Canvas);
        notes.Clear();
        benchmark::DoNotOptimize(warm.Surface.Scanline(0));
    }
}

// The same step after the caches were flushed, as the running program meets it after each 50 ms
// sleep: what a step touches in memory costs more there than the instructions it runs.
void StepOursCold(benchmark::State& state)
{
    TWarmField warm;
    std::vector<char> evict(std::size_t { 64 } << 20, 1);
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < evict.size(); i += 64)
            evict[i] = static_cast<char>(evict[i] + 1);
        benchmark::DoNotOptimize(evict.data());
        state.ResumeTiming();
        warm.Field.Animate(warm.Canvas);
        benchmark::DoNotOptimize(warm.Surface.Scanline(0));
    }
}
// The step of a minimised window: the canvas is bound to no surface, so the stars fly on (moved,
// brightened, retired, born) without their streaks. What the minimised intro's turn costs above waking.
void StepOursHidden(benchmark::State& state)
{
    TWarmField warm;
    TCanvas hidden;
    for (auto _ : state) {
        warm.Field.Animate(hidden);
        benchmark::DoNotOptimize(&warm.Field.Star(1));
    }
}

void StepCairo(benchmark::State& state)
{
    auto const& steps = Recorded();
    TCairoStreaks cairo(FieldWidth, FieldHeight);
    std::size_t index = 0;
    for (auto _ : state) {
        cairo.Draw(steps[index]);
        index = (index + 1) % steps.size();
        benchmark::DoNotOptimize(cairo.Data());
    }
    state.counters["streaks"] = MeanStreaks();
}

void StepBareLines(benchmark::State& state)
{
    auto const& steps = Recorded();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(FieldWidth) * FieldHeight, 0);
    std::size_t index = 0;
    for (auto _ : state) {
        for (TStreak const& streak : steps[index])
            BareLine(pixels.data(), streak);
        index = (index + 1) % steps.size();
        benchmark::DoNotOptimize(pixels.data());
    }
    state.counters["streaks"] = MeanStreaks();
}

} // namespace

BENCHMARK(StepOurs)->Name("StarfieldStep/ours");
BENCHMARK(StepOursNoted)->Name("StarfieldStepNoted/ours");
// Each iteration first flushes 64 MB (about 8 ms), so 0.05 s of timed steps take some seconds.
BENCHMARK(StepOursCold)->Name("StarfieldStepCold/ours")->MinTime(0.05);
BENCHMARK(StepOursHidden)->Name("StarfieldStepHidden/ours");
BENCHMARK(StepCairo)->Name("StarfieldStep/peer:cairo");
BENCHMARK(StepBareLines)->Name("StarfieldStep/floor:bare-lines");

BENCHMARK_MAIN();
