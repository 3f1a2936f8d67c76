// The banner gallery as a person meets it: the real program in a private X server, reading its
// layout file, looked at through screenshots and driven with real clicks.

#include "tests/support/PngImage.h"
#include "tests/support/ThemeCursor.h"
#include "tests/support/WestonServer.h"
#include "tests/support/XServer.h"

#include "platform/draw/Color.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

using namespace vork;

using namespace std::chrono_literals;

namespace {

// Where the gallery's layout puts things, in client coordinates.
struct TPlace {
    char const* Name;
    TRect Rect;
};
void PrintTo(TPlace const& place, std::ostream* out) { *out << place.Name; }

constexpr TColor Cream = 0xF0FBFF; // clCream, the Lines banners' background
constexpr TRect Starfield { 8, 256, 472, 472 };
constexpr TRect BannerRightToLeft { 8, 24, 312, 52 };
constexpr TRect BannerLeftToRight { 328, 24, 632, 52 };
constexpr TRect BannerOnce { 328, 172, 544, 212 };
constexpr TPoint BtnAgain { 592, 192 };
constexpr TPoint BtnPixels { 82, 234 };
constexpr TPoint BtnStars { 557, 271 };

bool Uniform(TSurface const& shot, TRect const& rect)
{
    TPixel const first = shot.PixelAt(rect.Left, rect.Top);
    for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left; x < rect.Right; ++x)
            if (shot.PixelAt(x, y) != first)
                return false;
    return true;
}

bool Same(TSurface const& a, TSurface const& b, TRect const& rect)
{
    for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left; x < rect.Right; ++x)
            if (a.PixelAt(x, y) != b.PixelAt(x, y))
                return false;
    return true;
}

// Pixels of the starfield that are not its black background, in `rect`.
int LitPixels(TSurface const& shot, TRect const& rect)
{
    int count = 0;
    for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left; x < rect.Right; ++x)
            count += RGBFromPixel(shot.PixelAt(x, y)) != clBlack;
    return count;
}

// How far the picture in `rect` moved leftward or rightward between two shots: the smallest d for
// which `after` is `before` shifted by d (positive: rightward).
std::optional<int> HorizontalShift(TSurface const& before, TSurface const& after, TRect const& rect, int limit)
{
    for (int d = 1; d <= limit; ++d) {
        bool same = true;
        for (int y = rect.Top; same && y < rect.Bottom; ++y)
            for (int x = rect.Left + d; x < rect.Right; ++x)
                if (after.PixelAt(x, y) != before.PixelAt(x - d, y)) {
                    same = false;
                    break;
                }
        if (same)
            return d;
    }
    return std::nullopt;
}

// The period of an endless band in `rect`: the smallest p (at least `least`) for which every pixel
// equals the one p to its right; nothing when the band does not repeat inside the rectangle.
std::optional<int> HorizontalPeriod(TSurface const& shot, TRect const& rect, int least)
{
    for (int p = least; p < rect.Right - rect.Left; ++p) {
        bool repeats = true;
        for (int y = rect.Top; repeats && y < rect.Bottom; ++y)
            for (int x = rect.Left; x + p < rect.Right; ++x)
                if (shot.PixelAt(x, y) != shot.PixelAt(x + p, y)) {
                    repeats = false;
                    break;
                }
        if (repeats)
            return p;
    }
    return std::nullopt;
}

class BannerGallery : public testing::Test {
protected:
    void SetUp() override
    {
        if (!TXServer::XvfbInstalled())
            GTEST_SKIP() << "Xvfb is not installed";
        FServer.emplace(TXServerOptions { .WindowManager = true });
        FServer->Start(VORK_GALLERY_PATH);
        auto window = FServer->FindWindow("^Banner gallery$");
        if (!window)
            throw std::runtime_error("the gallery's window did not appear");
        FWindow = *window;
        std::this_thread::sleep_for(1000ms);
    }
    [[nodiscard]] TSurface Shot() const { return FServer->Screenshot(FWindow); }
    void ClickAt(TPoint point) const
    {
        TRect const client = FServer->ClientRect(FWindow);
        FServer->ClickAt(client.Left + point.X, client.Top + point.Y);
        // Apart by more than the double-click time, so that each click counts as one.
        std::this_thread::sleep_for(700ms);
    }
    // Waits up to `timeout` for `rect` to hold still, uniformly filled, over two looks 300 ms apart.
    bool WaitUntilBlank(TRect const& rect, std::chrono::milliseconds timeout) const
    {
        auto const end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            TSurface const before = Shot();
            std::this_thread::sleep_for(300ms);
            if (Uniform(before, rect) && Same(before, Shot(), rect))
                return true;
        }
        return false;
    }

    // Looks at the window every 50 ms until `holds` is true of a screenshot (true) or `timeout` has
    // passed (false): a loaded machine or a slow X server shows a change later, never sooner.
    template<typename TCondition>
    bool WaitUntilShot(TCondition holds, std::chrono::milliseconds timeout) const
    {
        auto const end = std::chrono::steady_clock::now() + timeout;
        do {
            if (holds(Shot()))
                return true;
            std::this_thread::sleep_for(50ms);
        } while (std::chrono::steady_clock::now() < end);
        return false;
    }

    std::optional<TXServer> FServer;
    TXWindowId FWindow {};
};

class GalleryParts : public BannerGallery, public testing::WithParamInterface<TPlace> { };

TEST_P(GalleryParts, Move)
{
    TRect const rect = GetParam().Rect;
    bool moved = false;
    for (int attempt = 0; attempt < 12 && !moved; ++attempt) {
        TSurface const before = Shot();
        std::this_thread::sleep_for(250ms);
        TSurface const after = Shot();
        moved = !Same(before, after, rect) && !(Uniform(before, rect) && Uniform(after, rect));
    }
    EXPECT_TRUE(moved);
}

INSTANTIATE_TEST_SUITE_P(Everything, GalleryParts,
    testing::Values(TPlace { "RightToLeftGapped", { 8, 24, 312, 52 } },
        TPlace { "LeftToRightSeamless", BannerLeftToRight }, TPlace { "TopToBottomGapped", { 8, 76, 156, 148 } },
        TPlace { "BottomToTopSeamless", { 164, 76, 312, 148 } }, TPlace { "LinesLeftJustified", { 328, 76, 424, 148 } },
        TPlace { "LinesCentred", { 432, 76, 528, 148 } }, TPlace { "LinesRightJustified", { 536, 76, 632, 148 } },
        TPlace { "PictureDrawnInCode", { 8, 172, 312, 212 } }, TPlace { "OnlyOnce", BannerOnce },
        TPlace { "Starfield", Starfield }),
    [](auto const& info) { return std::string(info.param.Name); });

// The lines of text a Lines banner shows in one look: runs of pixel rows that are not all the
// banner's cream background, with the first and the last such column of each run. Runs cut by the
// banner's top or bottom edge are left out, since part of their line is out of view.
struct TLineExtent {
    int First;
    int Last;
};
std::vector<TLineExtent> TextLines(TSurface const& shot, TRect const& rect)
{
    std::vector<TLineExtent> lines;
    std::optional<TLineExtent> line;
    bool lineCut = false;
    for (int y = rect.Top; y <= rect.Bottom; ++y) {
        std::optional<TLineExtent> row;
        for (int x = rect.Left; y < rect.Bottom && x < rect.Right; ++x) {
            if (RGBFromPixel(shot.PixelAt(x, y)) == Cream)
                continue;
            if (!row)
                row = TLineExtent { x - rect.Left, x - rect.Left };
            row->Last = x - rect.Left;
        }
        if (row) {
            if (!line) {
                line = row;
                lineCut = y == rect.Top;
            }
            line->First = std::min(line->First, row->First);
            line->Last = std::max(line->Last, row->Last);
            continue;
        }
        if (line && !lineCut && y < rect.Bottom)
            lines.push_back(*line);
        line.reset();
    }
    return lines;
}

int Spread(std::vector<TLineExtent> const& rows, int (*of)(TLineExtent const&))
{
    int low = 1 << 30, high = -(1 << 30);
    for (auto const& row : rows) {
        low = std::min(low, of(row));
        high = std::max(high, of(row));
    }
    return rows.empty() ? 0 : high - low;
}

struct TAlignmentCase {
    char const* Name;
    TRect Rect;
    int (*Aligned)(TLineExtent const&); // what lines of different widths share
};
void PrintTo(TAlignmentCase const& alignment, std::ostream* out) { *out << alignment.Name; }

class LinesBanners : public BannerGallery, public testing::WithParamInterface<TAlignmentCase> { };

// Lines "VoRk", "Tide Haulers" and "1997" differ in width by far more than glyphs differ in their
// side bearings, so aligned edges (or centres) stand out while the other edges spread.
TEST_P(LinesBanners, AlignTheirLines)
{
    for (int attempt = 0; attempt < 40; ++attempt) {
        auto const lines = TextLines(Shot(), GetParam().Rect); // whole lines in view
        int const spreadOfFirst = Spread(lines, [](TLineExtent const& r) { return r.First; });
        int const spreadOfLast = Spread(lines, [](TLineExtent const& r) { return r.Last; });
        if (std::max(spreadOfFirst, spreadOfLast) < 12) {
            std::this_thread::sleep_for(100ms); // one line alone in view: look again
            continue;
        }
        EXPECT_LE(Spread(lines, GetParam().Aligned), 3)
            << "first columns spread " << spreadOfFirst << ", last " << spreadOfLast;
        return;
    }
    FAIL() << "never saw two lines at once";
}

INSTANTIATE_TEST_SUITE_P(Alignments, LinesBanners,
    testing::Values(
        TAlignmentCase { "LeftJustify", { 328, 76, 424, 148 }, [](TLineExtent const& r) { return r.First; } },
        TAlignmentCase { "Center", { 432, 76, 528, 148 }, [](TLineExtent const& r) { return (r.First + r.Last) / 2; } },
        TAlignmentCase { "RightJustify", { 536, 76, 632, 148 }, [](TLineExtent const& r) { return r.Last; } }),
    [](auto const& info) { return std::string(info.param.Name); });

TEST_F(BannerGallery, ThePictureDrawnInCodeShowsItsColouredBands)
{
    TSurface const shot = Shot();
    int red = 0, yellow = 0, lime = 0, blue = 0;
    for (int x = 8; x < 312; ++x) {
        TColor const color = RGBFromPixel(shot.PixelAt(x, 180));
        red += color == clRed;
        yellow += color == clYellow;
        lime += color == clLime;
        blue += color == clBlue;
    }
    // Seamless copies of 96 pixels: every band shows, about 304 / 4 pixels each along one row.
    for (int count : { red, yellow, lime, blue })
        EXPECT_GT(count, 40);
}

TEST_F(BannerGallery, ScrollPixelsButtonSetsTheStepOfTheBanners)
{
    ClickAt(BtnPixels); // 2 -> 4
    ClickAt(BtnPixels); // 4 -> 8
    int seen = 0;
    for (int attempt = 0; attempt < 20 && seen < 3; ++attempt) {
        TSurface const before = Shot();
        std::this_thread::sleep_for(60ms);
        TSurface const after = Shot();
        if (auto d = HorizontalShift(before, after, BannerLeftToRight, 200)) {
            EXPECT_EQ(*d % 8, 0) << "the seamless band moved " << *d << " pixels";
            ++seen;
        }
    }
    EXPECT_EQ(seen, 3);
}

TEST_F(BannerGallery, TheSinglePassEndsAndAgainStartsItAgain)
{
    ClickAt(BtnPixels); // a faster pass: 2 -> 4 pixels a tick
    ASSERT_TRUE(WaitUntilBlank(BannerOnce, 20s)) << "the single pass did not end";
    EXPECT_TRUE(WaitUntilBlank(BannerOnce, 1s)) << "it stays stopped";
    ClickAt(BtnAgain);
    std::this_thread::sleep_for(500ms);
    EXPECT_FALSE(Uniform(Shot(), BannerOnce)) << "Again did not start a new pass";
}

// Every star is drawn around the centre in force, so the lit pixels gather about it, within the
// control's bounds: their mean position tells where the centre is.
TPoint MeanLitPosition(TSurface const& shot, TRect const& rect)
{
    long long sumX = 0, sumY = 0, count = 0;
    for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left; x < rect.Right; ++x)
            if (RGBFromPixel(shot.PixelAt(x, y)) != clBlack) {
                sumX += x - rect.Left;
                sumY += y - rect.Top;
                ++count;
            }
    if (count == 0)
        return { -1, -1 };
    return { static_cast<int>(sumX / count), static_cast<int>(sumY / count) };
}

TEST_F(BannerGallery, TheStarfieldsCentreFollowsAClick)
{
    // The layout centres the stars in the middle, x 232 of 464. One look's mean swings by tens of
    // pixels (a few long streaks far out weigh most), so the centre before the click is the mean of
    // several looks. The streaks far out are the longest, so after the click the mean soon drifts
    // back towards the middle: look from the click on, until it has moved.
    TPoint before { 0, 0 };
    int const looks = 8;
    for (int look = 0; look < looks; ++look) {
        TPoint const mean = MeanLitPosition(Shot(), Starfield);
        before = { before.X + mean.X, before.Y + mean.Y };
        std::this_thread::sleep_for(100ms);
    }
    before = { before.X / looks, before.Y / looks };
    EXPECT_NEAR(before.X, 232, 40);

    TRect const client = FServer->ClientRect(FWindow);
    FServer->ClickAt(client.Left + Starfield.Left + 40, client.Top + Starfield.Top + 30);
    int left = before.X;
    EXPECT_TRUE(WaitUntilShot(
        [&](TSurface const& shot) {
            left = MeanLitPosition(shot, Starfield).X;
            return left >= 0 && left < before.X - 50;
        },
        5s))
        << "after a click near the left edge the stars' mean stayed at x " << left;

    FServer->ClickAt(client.Left + Starfield.Left + 424, client.Top + Starfield.Top + 180);
    int right = left;
    EXPECT_TRUE(WaitUntilShot(
        [&](TSurface const& shot) {
            right = MeanLitPosition(shot, Starfield).X;
            return right > left + 100;
        },
        5s))
        << "after a click near the right edge the stars' mean stayed at x " << right;
}

TEST_F(BannerGallery, StarsCountZeroLetsTheStarfieldEmpty)
{
    int const before = LitPixels(Shot(), Starfield);
    for (int click = 0; click < 3; ++click) // 100 -> 255 -> 25 -> 0
        ClickAt(BtnStars);
    std::this_thread::sleep_for(4000ms);
    int const after = LitPixels(Shot(), Starfield);
    EXPECT_GT(before, 200);
    EXPECT_LT(after, before / 4);
}

// Where the gallery's window shows under `weston`, once it does: nothing if it never does.
std::optional<TRect> WaitForGalleryWindow(TWestonServer& weston)
{
    return weston.WaitForShown([](TRect const& shown) { return shown.Width() == 640 && shown.Height() == 482; });
}

// On a Wayland desktop the gallery picks the native backend by itself and runs as it does on X11.
TEST(BannerGalleryOnWayland, ShowsItsWindowWithTheStarsMoving)
{
    SKIP_WITHOUT_WESTON();
    TWestonServer weston;
    TChildProcess& gallery = weston.Start(VORK_GALLERY_PATH, {}, {}, true);
    auto const window = WaitForGalleryWindow(weston);
    ASSERT_TRUE(window) << "no gallery window: " << gallery.Errors();
    TRect const field { window->Left + 20, window->Top + 270, window->Left + 460, window->Top + 460 };
    TSurface const before = weston.Screenshot();
    std::this_thread::sleep_for(300ms);
    TSurface const after = weston.Screenshot();
    int changed = 0;
    for (int y = field.Top; y < field.Bottom; ++y)
        for (int x = field.Left; x < field.Right; ++x)
            changed += before.PixelAt(x, y) != after.PixelAt(x, y) ? 1 : 0;
    EXPECT_GT(changed, 20) << "the stars stand still";
    EXPECT_EQ(gallery.Errors(), "");
}

TEST_F(BannerGallery, ABannersTextDraggedOntoAnotherReplacesItsText)
{
    // The endless band repeats with the width of its text: another text, another period.
    TSurface const first = Shot();
    std::optional<int> const before = HorizontalPeriod(first, BannerLeftToRight, 40);
    ASSERT_TRUE(before.has_value());

    TRect const client = FServer->ClientRect(FWindow);
    auto screen = [&](TRect const& rect, int dx) {
        return TPoint { client.Left + (rect.Left + rect.Right) / 2 + dx, client.Top + (rect.Top + rect.Bottom) / 2 };
    };
    TPoint const from = screen(BannerRightToLeft, 0);
    FServer->MoveMouse(from.X, from.Y);
    FServer->RunTool("xdotool", { "mousedown", "1" });
    for (int dx : { 10, 60, 200 }) {
        TPoint const step = screen(BannerRightToLeft, dx);
        FServer->MoveMouse(step.X, step.Y);
        std::this_thread::sleep_for(100ms);
    }
    TPoint const to = screen(BannerLeftToRight, 0);
    FServer->MoveMouse(to.X, to.Y);
    std::this_thread::sleep_for(200ms);
    FServer->RunTool("xdotool", { "mouseup", "1" });
    std::this_thread::sleep_for(500ms);

    TSurface const shot = Shot();
    // VORK_SHOTS names a folder for the screenshots before and after the drop, to look at.
    if (char const* folder = std::getenv("VORK_SHOTS")) {
        WritePngFile(std::string(folder) + "/gallery-before-drop.png", first);
        WritePngFile(std::string(folder) + "/gallery-after-drop.png", shot);
    }
    std::optional<int> const after = HorizontalPeriod(shot, BannerLeftToRight, 40);
    ASSERT_TRUE(after.has_value());
    EXPECT_NE(*after, *before);
    // The source keeps its own text (a single copy, not a band) and still scrolls.
    EXPECT_FALSE(Uniform(shot, BannerRightToLeft));
}

} // namespace

namespace {

constexpr TPoint BannerLeftToRightCentre { 480, 38 };
constexpr TRect BtnSpeedRect { 482, 294, 632, 324 };
constexpr TPoint LabelCentreText { 520, 455 };
// The starfield's menu: its rows are 18 pixels high below a 3-pixel frame, a separator is 8.
constexpr int MenuFrame = 3;
constexpr int MenuRow = 18;

// Pixels of `color` in `rect` of `shot` (clipped to the shot).
int CountColor(TSurface const& shot, TRect const& rect, TColor color)
{
    TRect const inside = rect.Intersected({ 0, 0, shot.Width(), shot.Height() });
    int count = 0;
    for (int y = inside.Top; y < inside.Bottom; ++y)
        for (int x = inside.Left; x < inside.Right; ++x)
            count += RGBFromPixel(shot.PixelAt(x, y)) == color;
    return count;
}

void KeepShot(TSurface const& shot, std::string const& name)
{
    if (char const* folder = std::getenv("VORK_SHOTS"))
        WritePngFile(std::string(folder) + "/" + name + ".png", shot);
}

class GalleryByHand : public BannerGallery {
protected:
    [[nodiscard]] TPoint OnScreen(TPoint client) const
    {
        TRect const area = FServer->ClientRect(FWindow);
        return { area.Left + client.X, area.Top + client.Y };
    }
    void MoveTo(TPoint client) const
    {
        TPoint const at = OnScreen(client);
        FServer->MoveMouse(at.X, at.Y);
    }
    // The starfield's menu opened with a right click at `client`; its corner is at the pointer.
    TPoint OpenStarMenu(TPoint client) const
    {
        TPoint const at = OnScreen(client);
        FServer->ClickAt(at.X, at.Y, 3);
        std::this_thread::sleep_for(500ms);
        return at;
    }
};

} // namespace

TEST_F(GalleryByHand, AHintAppearsAfterRestingOnABannerAndGoesAfterTheHidePause)
{
    TColor const pale = ColorToRGB(0x80FFFF);
    TPoint const pointer = OnScreen(BannerLeftToRightCentre);
    TRect const below { pointer.X - 4, pointer.Y + 10, pointer.X + 300, pointer.Y + 60 };
    MoveTo({ 20, 466 }); // the starfield's own hint must not be open when the banner's is looked for
    MoveTo({ 300, 215 });
    std::this_thread::sleep_for(3000ms);
    EXPECT_EQ(CountColor(FServer->Screenshot(), below, pale), 0);
    MoveTo(BannerLeftToRightCentre);
    std::this_thread::sleep_for(1000ms);
    TSurface const shown = FServer->Screenshot();
    KeepShot(shown, "gallery-hint-shown");
    EXPECT_GT(CountColor(shown, below, pale), 300);
    std::this_thread::sleep_for(2500ms);
    TSurface const gone = FServer->Screenshot();
    KeepShot(gone, "gallery-hint-gone");
    EXPECT_EQ(CountColor(gone, { 0, 0, gone.Width(), gone.Height() }, pale), 0);
}

TEST_F(GalleryByHand, TheStarfieldsMenuOpensAtThePointerItsSubMenuChoosesTheSpeed)
{
    TSurface const before = Shot();
    TPoint const at = OpenStarMenu({ 60, 300 });
    TSurface const open = FServer->Screenshot();
    KeepShot(open, "gallery-menu-open");
    TColor const grey = ColorToRGB(clMenu);
    // The raised frame's corner at the pointer, the menu's grey just inside.
    EXPECT_EQ(RGBFromPixel(open.PixelAt(at.X, at.Y)), ColorToRGB(clBtnFace));
    EXPECT_GT(CountColor(open, { at.X + 3, at.Y + 3, at.X + 60, at.Y + 40 }, grey), 400);

    // Onto "Speed": its row turns into the highlight bar and the sub-menu opens at its right.
    int const speedRow = at.Y + MenuFrame + MenuRow / 2;
    FServer->MoveMouse(at.X + 30, speedRow);
    std::this_thread::sleep_for(500ms);
    TSurface const sub = FServer->Screenshot();
    KeepShot(sub, "gallery-menu-sub");
    TColor const bar = ColorToRGB(clHighlight);
    // The bar's last pixel on the row (its caption and arrow are drawn over it in white).
    int barEnd = at.X;
    for (int x = at.X; x < std::min(sub.Width(), at.X + 400); ++x)
        if (RGBFromPixel(sub.PixelAt(x, speedRow)) == bar)
            barEnd = x + 1;
    ASSERT_GT(barEnd, at.X + 40);
    EXPECT_GT(CountColor(sub, { barEnd + 4, speedRow - 6, barEnd + 40, speedRow + 5 * MenuRow }, grey), 300);

    // Along the bar into the sub-menu, down to its last item, "Light", and a click.
    FServer->MoveMouse(barEnd + 20, speedRow);
    FServer->MoveMouse(barEnd + 20, speedRow + 5 * MenuRow);
    std::this_thread::sleep_for(300ms);
    FServer->Click();
    std::this_thread::sleep_for(700ms);
    TSurface const chosen = Shot();
    KeepShot(FServer->Screenshot(), "gallery-menu-chosen");
    EXPECT_FALSE(Same(before, chosen, BtnSpeedRect)); // "Speed lsNormal" became "Speed lsLight"
    EXPECT_EQ(CountColor(FServer->Screenshot(), { at.X, at.Y, at.X + 60, at.Y + 40 }, grey), 0);
}

TEST_F(GalleryByHand, EscapeClosesTheStarfieldsMenu)
{
    TPoint const at = OpenStarMenu({ 200, 320 });
    TColor const grey = ColorToRGB(clMenu);
    TRect const menu { at.X + 3, at.Y + 3, at.X + 60, at.Y + 40 };
    ASSERT_GT(CountColor(FServer->Screenshot(), menu, grey), 400);
    FServer->PressKeys("Escape");
    std::this_thread::sleep_for(500ms);
    TSurface const closed = FServer->Screenshot();
    KeepShot(closed, "gallery-menu-escaped");
    EXPECT_EQ(CountColor(closed, menu, grey), 0);
    // The gallery goes on: its buttons still answer.
    TSurface const before = Shot();
    ClickAt(BtnStars);
    EXPECT_FALSE(Same(before, Shot(), { 482, 256, 632, 286 }));
}

// The pointer's shape over the gallery's parts, by its X cursor name (the cursor theme's too).
struct TPointerCase {
    char const* Where;
    TPoint Point;
    char const* Shape;
};
TPointerCase const PointerCases[] = {
    { "button", BtnAgain, "hand2" },
    { "starfield", { 100, 300 }, "tcross" },
    { "label", LabelCentreText, "left_ptr" },
    { "another button", BtnPixels, "hand2" },
};

TEST_F(GalleryByHand, ThePointerIsTheHandOverTheButtonsAndTheCrossOverTheStars)
{
    for (TPointerCase const& c : PointerCases) {
        MoveTo(c.Point);
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(FServer->CursorName(), c.Shape) << c.Where;
    }
}

// weston on pixman draws the pointer into its output itself: the shape a person sees over the
// gallery is the cursor theme's image of the control's pointer shape.
TEST(BannerGalleryOnWayland, ThePointerIsTheThemesHandOverTheButtonsAndTheCrossOverTheStars)
{
    SKIP_WITHOUT_WESTON();
    TWestonServer weston;
    TChildProcess& gallery = weston.Start(VORK_GALLERY_PATH, {}, {}, true);
    auto const window = WaitForGalleryWindow(weston);
    ASSERT_TRUE(window) << "no gallery window: " << gallery.Errors();
    for (TPointerCase const& c : PointerCases) {
        auto const cursor = LoadThemeCursor(c.Shape);
        ASSERT_TRUE(cursor) << "the theme has no " << c.Shape;
        TPoint const at { window->Left + c.Point.X, window->Top + c.Point.Y };
        weston.X().MoveMouse(at.X, at.Y);
        double shown = 0;
        for (int look = 0; look < 10 && shown < 0.9; ++look) {
            std::this_thread::sleep_for(100ms);
            shown = ShareOfCursorShown(weston.Screenshot(), at, *cursor);
        }
        EXPECT_GE(shown, 0.9) << c.Where << ": not the theme's " << c.Shape;
    }
    EXPECT_EQ(gallery.Errors(), "");
}
