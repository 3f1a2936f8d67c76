#pragma once

#include <cstdint>
#include <vector>

// The lines that a starfield of the given size draws over a run of steps, recorded from a small
// model of the flight (same spawn square, growth factor, pen widths and brightening), so a peer
// can draw the same streaks without our control. Coordinates are the rounded end points.
struct TStreak {
    int X1 { 0 };
    int Y1 { 0 };
    int X2 { 0 };
    int Y2 { 0 };
    int PenWidth { 1 };
    std::uint32_t Color { 0 }; // 0x00BBGGRR; the background colour for an erasing streak
};

class TStreakScript {
public:
    // Warms a 255-star field of `width` x `height` up for `warmSteps` steps, then records `steps` steps.
    TStreakScript(int width, int height, int warmSteps, int steps);

    [[nodiscard]] int StepCount() const { return static_cast<int>(FSteps.size()); }
    [[nodiscard]] std::vector<TStreak> const& Step(int index) const { return FSteps[static_cast<std::size_t>(index)]; }
    [[nodiscard]] double MeanStreaksPerStep() const;

private:
    std::vector<std::vector<TStreak>> FSteps;
};
