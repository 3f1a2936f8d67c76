// Banner paints on a window surface, beside pixman and plain memset/memcpy moving the same bytes:
//   GappedPaint    Banner2 of the main window (417 x 25, its real sentence in "Century Gothic" -16),
//                  half-way through a pass: frame made, filled, one copy, drawn, freed.
//   SeamlessPaint  a 400-pixel seamless banner over a 1-pixel strip: about 400 copies per paint.

#include "banner/Banner.h"
#include "banner/internal/BannerTestAccess.h"
#include "bench/PaintPeers.h"
#include "platform/controls/WinControl.h"
#include "platform/core/Strings.h"
#include "platform/draw/Bitmap.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace vork;

namespace {

// The banner must fit the window, because the replays write without clipping: 8 + 417 = 425 of 432
// columns and 256 + 25 = 281 of 345 rows.
constexpr int WindowWidth = 432;
constexpr int WindowHeight = 345;
constexpr int BannerLeft = 8;
constexpr int BannerTop = 256;
constexpr char const* Sentence
    = "These files were couriered by VoRk Tide Haulers 1997, if you want to join msg [VoRk] on an efnet irc server!";

// A window of the main window's client size with one banner on it, where Banner2 sits.
struct TBannerOnWindow {
    TWinControl Window { nullptr };
    TBanner* Banner { nullptr };

    // The banner is handed the address of Window, so the fixture has to stay where it was built;
    // the makers below return it through a unique_ptr.
    TBannerOnWindow(int width, int height)
    {
        Window.SetBounds(0, 0, WindowWidth, WindowHeight);
        Window.SetColor(clBtnFace);
        Banner = new TBanner(&Window);
        Banner->SetParent(&Window);
        Banner->SetBounds(BannerLeft, BannerTop, width, height);
    }

    // Replaces the plan's default fill with the banner's own colour, so a replay can match our
    // paint. MemcpyPaint uses only the lowest byte, so the colour needs three equal bytes.
    [[nodiscard]] TPaintPlan Placed(TPaintPlan plan) const
    {
        PlaceOnWindow(plan, WindowWidth, WindowHeight, BannerLeft, BannerTop);
        plan.FillPixel = PixelFromColor(Banner->Color());
        return plan;
    }

    // TPaintTargets copies the whole strip from this pointer in one block, so the bitmap's rows
    // must be contiguous.
    [[nodiscard]] std::uint32_t const* Strip() const { return Banner->Bitmap()->Surface().Scanline(0); }

    // Whether our last paint left the same pixels on the window as the replayed plan.
    [[nodiscard]] bool SameBannerPixels(TPaintTargets const& replay) const
    {
        // Only the banner's rectangle is compared, as the replay writes nothing outside it.
        for (int y = BannerTop; y < BannerTop + Banner->Height(); ++y)
            for (int x = BannerLeft; x < BannerLeft + Banner->Width(); ++x)
                if (Window.Surface().PixelAt(x, y) != replay.WindowPixel(x, y))
                    return false;
        return true;
    }
};

// The position is set last because the pass length needs the width of the finished strip. Half of
// S + E gives a single copy: a full frame width if the strip is at least as wide as the frame,
// otherwise the whole strip.
std::unique_ptr<TBannerOnWindow> Banner2MidPass()
{
    auto fixture = std::make_unique<TBannerOnWindow>(417, 25);
    TBanner& banner = *fixture->Banner;
    banner.Font().SetName("Century Gothic");
    banner.Font().SetHeight(-16);
    banner.Font().SetColor(clBlack);
    banner.SetScrollInterval(100);
    banner.SetScrollPixels(6);
    TStringList lines;
    lines.Add(Sentence);
    banner.SetLines(lines);
    int const pass = banner.Bitmap()->Width() + banner.Width();
    TBannerTestAccess::SetPosition(banner, static_cast<Word>(pass / 2));
    return fixture;
}

TPaintPlan GappedPlanOf(TBannerOnWindow const& fixture)
{
    TBanner const& banner = *fixture.Banner;
    return fixture.Placed(GappedRightToLeftPlan(
        banner.Width(), banner.Height(), banner.Bitmap()->Width(), banner.Bitmap()->Height(), banner.Position()));
}

// Offset 1 equals the strip width, the top of the seamless range (0, S]. The strip is 20 high in a
// frame of 25, which leaves 5 rows of fill.
std::unique_ptr<TBannerOnWindow> SeamlessOverOnePixel()
{
    auto fixture = std::make_unique<TBannerOnWindow>(400, 25);
    TBitmap strip;
    strip.SetSize(1, 20);
    strip.Canvas().Brush().SetColor(clRed);
    strip.Canvas().FillRect({ 0, 0, 1, 20 });
    fixture->Banner->SetNoGap(true);
    fixture->Banner->SetBitmap(&strip);
    TBannerTestAccess::SetPosition(*fixture->Banner, 1);
    return fixture;
}

TPaintPlan SeamlessPlanOf(TBannerOnWindow const& fixture)
{
    TBanner const& banner = *fixture.Banner;
    return fixture.Placed(SeamlessRightToLeftPlan(
        banner.Width(), banner.Height(), banner.Bitmap()->Width(), banner.Bitmap()->Height(), banner.Position()));
}

// Only the loop with Repaint is timed. Afterwards the plan is replayed with pixman over a copy of
// the banner's real strip, and a mismatch marks the benchmark as failed, so its time is not set
// beside peers that paint a different picture.
template<auto MakeFixture, auto PlanOf>
void Ours(benchmark::State& state)
{
    auto fixture = MakeFixture();
    for (auto _ : state) {
        fixture->Banner->Repaint();
        benchmark::DoNotOptimize(fixture->Window.Surface().Scanline(0));
    }
    TPaintPlan const plan = PlanOf(*fixture);
    TPaintTargets replay(plan, fixture->Strip());
    PixmanPaint(plan, replay);
    if (!fixture->SameBannerPixels(replay))
        state.SkipWithError("our paint and the replayed plan left different pixels");
    state.counters["copies"] = static_cast<double>(plan.Copies.size());
    state.counters["strip_width"] = fixture->Banner->Bitmap()->Width();
    state.counters["position"] = fixture->Banner->Position();
}

// Strip and window are made once before the loop, but Replay allocates and frees its frame on
// every pass, so that cost is timed.
template<auto MakeFixture, auto PlanOf, auto Replay>
void Peer(benchmark::State& state)
{
    auto fixture = MakeFixture();
    TPaintPlan const plan = PlanOf(*fixture);
    TPaintTargets targets(plan, fixture->Strip());
    for (auto _ : state) {
        Replay(plan, targets);
        benchmark::DoNotOptimize(targets.Window());
    }
    state.counters["copies"] = static_cast<double>(plan.Copies.size());
}

} // namespace

// Each trio shares one fixture maker and one plan maker, so its three results describe the same
// paint.
BENCHMARK(Ours<Banner2MidPass, GappedPlanOf>)->Name("GappedPaint/ours");
BENCHMARK(Peer<Banner2MidPass, GappedPlanOf, PixmanPaint>)->Name("GappedPaint/peer:pixman");
BENCHMARK(Peer<Banner2MidPass, GappedPlanOf, MemcpyPaint>)->Name("GappedPaint/floor:memcpy");
BENCHMARK(Ours<SeamlessOverOnePixel, SeamlessPlanOf>)->Name("SeamlessPaint/ours");
BENCHMARK(Peer<SeamlessOverOnePixel, SeamlessPlanOf, PixmanPaint>)->Name("SeamlessPaint/peer:pixman");
BENCHMARK(Peer<SeamlessOverOnePixel, SeamlessPlanOf, MemcpyPaint>)->Name("SeamlessPaint/floor:memcpy");

BENCHMARK_MAIN();
