/*
 * Simulates a 255-star flight and records the lines of each step as plain data, which can be
 * replayed without the simulation. TDraws supplies the random numbers, TModel moves the stars, and
 * TStreakScript runs the model in its constructor and keeps only the recorded steps. All draws
 * come from one generator with a fixed seed, so adding, dropping or reordering a draw changes the
 * script from there on.
 */
#include "bench/StreakScript.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct TModelStar {
    bool Live { false };
    int PenWidth { 1 };
    float TailX { 0 }, TailY { 0 }, HeadX { 0 }, HeadY { 0 }, Factor { 1 };
    int Blue { 0 }, Green { 0 }, Red { 0 };
};

// A fixed, cheap generator: the script must be the same on every run.
class TDraws {
public:
    // Advances the state even when range is 0 or less, so such a call still uses up a draw.
    int Next(int range)
    {
        FState ^= FState << 13;
        FState ^= FState >> 17;
        FState ^= FState << 5;
        return range <= 0 ? 0 : static_cast<int>(FState % static_cast<std::uint32_t>(range));
    }

private:
    std::uint32_t FState { 2463534242u };
};

class TModel {
public:
    TModel(int width, int height)
        : FWidth(width)
        , FHeight(height)
    {
    }

    // A live star gives two lines, one erasing its old place and one drawing its new place; a
    // newborn gives only the second. The erasing line is made before the move, from the same
    // values as last step's drawn line, so both round to the same end points.
    std::vector<TStreak> Step()
    {
        std::vector<TStreak> streaks;
        int const span = std::min(FHeight / 4, FWidth / 4);
        int const scale = static_cast<int>(std::nearbyint(std::sqrt(span * span * 0.5)));
        int const cx = FWidth / 2;
        int const cy = FHeight / 2;
        for (TModelStar& star : FStars) {
            if (!star.Live)
                Spawn(star, span, scale);
            else
                streaks.push_back(Line(star, cx, cy, 0));
            star.TailX *= star.Factor;
            star.TailY *= star.Factor;
            star.HeadX *= star.Factor;
            star.HeadY *= star.Factor;
            Brighten(star);
            streaks.push_back(Line(star, cx, cy, Color(star)));
            float const x = cx + star.TailX;
            float const y = cy + star.TailY;
            if (x < -5 || x > FWidth + 5 || y < -5 || y > FHeight + 5)
                star.Live = false;
        }
        return streaks;
    }

private:
    // Needs a span of at least 10, so a field of at least 40 x 40: with 9 the draws reach only 4
    // each way, a length of 5.66, and the loop waits for one above 6.
    void Spawn(TModelStar& star, int span, int scale)
    {
        float distance = 0;
        do {
            star.TailX = static_cast<float>(FDraws.Next(span) - span / 2);
            star.TailY = static_cast<float>(FDraws.Next(span) - span / 2);
            distance = std::sqrt(star.TailX * star.TailX + star.TailY * star.TailY);
        } while (!(distance > 6));
        star.Factor = static_cast<float>(3.0 / ((distance * distance / scale) * 5) + 1);
        star.HeadX = static_cast<float>(star.TailX * star.Factor * 1.01);
        star.HeadY = static_cast<float>(star.TailY * star.Factor * 1.01);
        star.Blue = std::min(255, 96 + FDraws.Next(64));
        star.Green = std::min(255, 96 + FDraws.Next(64));
        star.Red = std::min(255, 96 + FDraws.Next(64));
        star.PenWidth = 1 + (FDraws.Next(20) == 0) + (FDraws.Next(20) == 0);
        star.Live = true;
    }

    void Brighten(TModelStar& star)
    {
        // A factor of 1.21 gives 2.14, so n is 2 and each channel gains 0 or 1.
        int const n = static_cast<int>(std::nearbyint(star.Factor * star.Factor * star.Factor * star.Factor));
        star.Blue = std::min(255, star.Blue + FDraws.Next(n));
        star.Green = std::min(255, star.Green + FDraws.Next(n));
        star.Red = std::min(255, star.Red + FDraws.Next(n));
    }

    static std::uint32_t Color(TModelStar const& star)
    {
        return static_cast<std::uint32_t>(star.Blue << 16 | star.Green << 8 | star.Red);
    }

    static TStreak Line(TModelStar const& star, int cx, int cy, std::uint32_t color)
    {
        return { static_cast<int>(std::nearbyint(cx + star.TailX)), static_cast<int>(std::nearbyint(cy + star.TailY)),
            static_cast<int>(std::nearbyint(cx + star.HeadX)), static_cast<int>(std::nearbyint(cy + star.HeadY)),
            star.PenWidth, color };
    }

    int FWidth;
    int FHeight;
    TDraws FDraws;
    std::array<TModelStar, 255> FStars {};
};

} // namespace

TStreakScript::TStreakScript(int width, int height, int warmSteps, int steps)
{
    TModel model(width, height);
    // The first step of a new model only draws, as no star is live yet; warming up keeps such
    // steps out of the record.
    for (int i = 0; i < warmSteps; ++i)
        (void)model.Step();
    for (int i = 0; i < steps; ++i)
        FSteps.push_back(model.Step());
}

double TStreakScript::MeanStreaksPerStep() const
{
    if (FSteps.empty())
        return 0;
    double total = 0;
    for (auto const& step : FSteps)
        total += static_cast<double>(step.size());
    return total / static_cast<double>(FSteps.size());
}
