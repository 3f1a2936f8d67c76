#include "platform/controls/Panel.h"
#include "platform/forms/Form.h"
#include "platform/testing/HeadlessApplication.h"
#include "platform/testing/PixelGrid.h"
#include "platform/timers/Timer.h"
#include "tests/support/SolidBlock.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vork;

namespace {
constexpr TColor Sentinel = clFuchsia;

TColor Face() { return ColorToRGB(clBtnFace); }

// Paints the whole surface of `window` in the sentinel colour, behind the control layer's back.
void FillSurface(TWinControl& window, TColor color)
{
    TCanvas canvas(&window.Surface());
    canvas.Brush().SetColor(color);
    canvas.FillRect(window.Surface().Bounds());
}

TColor SurfaceColor(TWinControl& window, int x, int y) { return ColorAt(window.Surface(), x, y); }

struct GraphicControl : ::testing::Test {
    THeadlessApplication App;
    TForm Form { nullptr };

    GraphicControl() { Form.SetClientSize(100, 80); }

    TSolidBlock* Block(TWinControl& parent, TRect bounds, TColor fill, bool opaque = false)
    {
        auto* block = new TSolidBlock(&Form, fill, opaque);
        block->SetParent(&parent);
        block->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        return block;
    }
};
}

TEST_F(GraphicControl, IsClippedToItsParentsClientArea)
{
    auto* panel = new TPanel(&Form);
    panel->SetParent(&Form);
    panel->SetBounds(20, 20, 40, 30);
    Block(*panel, Bounds(-5, -5, 60, 60), clRed);
    App.Show(Form);
    TSurface shot = App.Screenshot(Form);
    // Inside the panel, corner to corner: the block; just outside it: the form.
    for (auto [x, y] : { std::pair { 20, 20 }, { 59, 20 }, { 20, 49 }, { 59, 49 } })
        EXPECT_EQ(ColorAt(shot, x, y), clRed) << x << "," << y;
    for (auto [x, y] : { std::pair { 19, 20 }, { 60, 20 }, { 20, 19 }, { 20, 50 }, { 60, 50 }, { 19, 19 } })
        EXPECT_EQ(ColorAt(shot, x, y), Face()) << x << "," << y;
}

TEST_F(GraphicControl, ACoveringPanelHidesItEvenWhenCreatedFirst)
{
    auto* panel = new TPanel(&Form);
    panel->SetParent(&Form);
    panel->SetBounds(30, 30, 40, 40);
    Block(Form, Bounds(10, 10, 40, 40), clRed); // created after the panel, still beneath it
    App.Show(Form);
    TSurface shot = App.Screenshot(Form);
    EXPECT_EQ(ColorAt(shot, 29, 29), clRed);
    EXPECT_EQ(ColorAt(shot, 49, 29), clRed);
    EXPECT_EQ(ColorAt(shot, 30, 30), ColorToRGB(clBtnHighlight)); // the panel's raised edge
    EXPECT_EQ(ColorAt(shot, 31, 31), Face());
    EXPECT_EQ(ColorAt(shot, 49, 49), Face());
    EXPECT_EQ(ColorAt(shot, 50, 50), Face());
}

TEST_F(GraphicControl, LaterControlsPaintOverEarlierOnes)
{
    auto* first = Block(Form, Bounds(10, 10, 30, 30), clRed);
    Block(Form, Bounds(30, 30, 30, 30), clLime);
    App.Show(Form);
    TSurface shot = App.Screenshot(Form);
    EXPECT_EQ(ColorAt(shot, 29, 29), clRed);
    EXPECT_EQ(ColorAt(shot, 30, 30), clLime);
    EXPECT_EQ(ColorAt(shot, 39, 39), clLime);
    // Repainting the one beneath keeps the one above on top.
    first->Repaint();
    shot = App.Screenshot(Form);
    EXPECT_EQ(ColorAt(shot, 35, 35), clLime);
}

TEST_F(GraphicControl, AnOpaqueRepaintTouchesOnlyItsRectangle)
{
    auto* beneath = Block(Form, Bounds(0, 0, 100, 80), clNavy);
    auto* opaque = Block(Form, Bounds(10, 10, 20, 20), clBlue, true);
    Block(Form, Bounds(25, 25, 20, 20), clLime); // later, overlapping it
    App.Show(Form);
    int beneathPaints = beneath->PaintCount();
    FillSurface(Form, Sentinel);
    opaque->Repaint();
    EXPECT_EQ(beneath->PaintCount(), beneathPaints); // no background paint for an opaque control
    EXPECT_EQ(SurfaceColor(Form, 29, 29), clBlue);
    // The part of the later control that overlaps it is painted again when the turn's repaints are.
    Form.Update();
    // Inside: the control, and the part of the later control that overlaps it; the ring outside untouched.
    EXPECT_EQ(SurfaceColor(Form, 10, 10), clBlue);
    EXPECT_EQ(SurfaceColor(Form, 24, 29), clBlue);
    EXPECT_EQ(SurfaceColor(Form, 29, 29), clLime);
    for (auto [x, y] : { std::pair { 9, 10 }, { 10, 9 }, { 30, 10 }, { 10, 30 }, { 30, 30 }, { 35, 35 } })
        EXPECT_EQ(SurfaceColor(Form, x, y), Sentinel) << x << "," << y;
    // And the window presents it.
    TSurface shot = App.Screenshot(Form);
    EXPECT_EQ(ColorAt(shot, 10, 10), clBlue);
}

// A stack of opaque controls all repainting in one turn: each is painted at most twice (at once, or
// with the others when the turn's repaints are painted), not once more for every repaint under it,
// and the top one shows.
TEST_F(GraphicControl, RepaintsUnderOtherControlsArePaintedOnceATurn)
{
    constexpr int Stacked = 50;
    std::vector<TSolidBlock*> blocks;
    for (int i = 0; i < Stacked; ++i)
        blocks.push_back(Block(Form, Bounds(10 + i % 5, 10 + i % 3, 40, 30), i + 1 == Stacked ? clLime : clRed, true));
    App.Show(Form);
    std::vector<int> before;
    for (TSolidBlock const* block : blocks)
        before.push_back(block->PaintCount());
    for (TSolidBlock* block : blocks)
        block->Repaint();
    TSurface const shot = App.Screenshot(Form);
    for (int i = 0; i < Stacked; ++i)
        EXPECT_LE(blocks[i]->PaintCount() - before[i], 2) << "block " << i;
    EXPECT_TRUE(RectIsColor(shot, Bounds(14, 11, 40, 30), clLime));
    EXPECT_EQ(ColorAt(shot, 10, 10), clRed);
}

TEST_F(GraphicControl, ANonOpaqueRepaintRepaintsWhatLiesBeneathInItsRectangleOnly)
{
    auto* beneath = Block(Form, Bounds(0, 0, 100, 80), clNavy);
    auto* control = Block(Form, Bounds(10, 10, 20, 20), clBlue);
    App.Show(Form);
    FillSurface(Form, Sentinel);
    int beneathPaints = beneath->PaintCount();
    control->Repaint();
    EXPECT_EQ(beneath->PaintCount(), beneathPaints + 1);
    EXPECT_EQ(beneath->PaintClips.back(), Bounds(10, 10, 20, 20));
    EXPECT_EQ(SurfaceColor(Form, 10, 10), clBlue);
    EXPECT_EQ(SurfaceColor(Form, 9, 9), Sentinel);
    EXPECT_EQ(SurfaceColor(Form, 30, 30), Sentinel);
}

TEST_F(GraphicControl, CanvasHasItsOriginAtTheControlAndIsClippedToIt)
{
    auto* control = Block(Form, Bounds(10, 10, 20, 20), clBlue);
    App.Show(Form);
    TCanvas& canvas = control->Canvas();
    EXPECT_EQ(canvas.Origin(), (TPoint { 10, 10 }));
    canvas.Brush().SetColor(clRed);
    canvas.FillRect(Rect(-50, -50, 500, 500));
    EXPECT_EQ(SurfaceColor(Form, 10, 10), clRed);
    EXPECT_EQ(SurfaceColor(Form, 29, 29), clRed);
    EXPECT_EQ(SurfaceColor(Form, 9, 10), Face());
    EXPECT_EQ(SurfaceColor(Form, 30, 29), Face());
    EXPECT_EQ(SurfaceColor(Form, 29, 30), Face());
}

TEST_F(GraphicControl, DrawingOutsidePaintIsPresentedWithoutARepaint)
{
    auto* control = Block(Form, Bounds(10, 10, 20, 20), clBlue);
    App.Show(Form);
    int paints = control->PaintCount();
    THeadlessWindow* window = App.System().FindWindow(Form.WindowId());
    int presents = window->PresentCount();
    control->Canvas().SetPixel(3, 4, clYellow);
    App.ProcessMessages();
    EXPECT_EQ(control->PaintCount(), paints);
    EXPECT_EQ(window->PresentCount(), presents + 1);
    EXPECT_EQ(ColorAt(window->Frame(), 13, 14), clYellow);
    EXPECT_EQ(window->LastChangedRect(), Bounds(10, 10, 20, 20));
}

TEST_F(GraphicControl, NothingIsPresentedWhenNothingChanged)
{
    Block(Form, Bounds(10, 10, 20, 20), clBlue);
    App.Show(Form);
    THeadlessWindow* window = App.System().FindWindow(Form.WindowId());
    int presents = window->PresentCount();
    App.ProcessMessages();
    App.AdvanceTime(100);
    EXPECT_EQ(window->PresentCount(), presents);
}

TEST_F(GraphicControl, HidingItShowsWhatLiesBeneath)
{
    auto* control = Block(Form, Bounds(10, 10, 20, 20), clBlue);
    App.Show(Form);
    control->SetVisible(false);
    TSurface shot = App.Screenshot(Form);
    EXPECT_EQ(ColorAt(shot, 15, 15), Face());
    control->SetVisible(true);
    shot = App.Screenshot(Form);
    EXPECT_EQ(ColorAt(shot, 15, 15), clBlue);
}

TEST_F(GraphicControl, MovingItRepaintsWhereItWas)
{
    auto* control = Block(Form, Bounds(10, 10, 20, 20), clBlue);
    App.Show(Form);
    control->SetLeft(50);
    TSurface shot = App.Screenshot(Form);
    EXPECT_EQ(ColorAt(shot, 15, 15), Face());
    EXPECT_EQ(ColorAt(shot, 55, 15), clBlue);
}

TEST_F(GraphicControl, WithoutAParentItDrawsNothingAndRepaintsNothing)
{
    TSolidBlock control(nullptr, clBlue);
    control.SetBounds(0, 0, 10, 10);
    control.Repaint();
    EXPECT_EQ(control.PaintCount(), 0);
    EXPECT_EQ(control.Canvas().Surface(), nullptr);
    control.Canvas().FillRect(Rect(0, 0, 10, 10)); // harmless
}

namespace {

// A form that no one can see: its timers go on, but nothing is painted into its frame buffer and
// nothing is presented, until it is exposed again and repainted whole.
struct ConcealedForm : GraphicControl {
    TSolidBlock* Animated { nullptr };
    TSolidBlock* Still { nullptr };
    std::unique_ptr<TTimer> Timer;
    int Ticks { 0 };
    THeadlessWindow* Window { nullptr };

    ConcealedForm()
    {
        Still = Block(Form, Bounds(0, 0, 40, 40), clRed);
        Animated = Block(Form, Bounds(50, 10, 20, 20), clBlue, true);
        App.Show(Form);
        Window = App.System().FindWindow(Form.WindowId());
        Timer = std::make_unique<TTimer>(nullptr);
        Timer->SetInterval(50);
        Timer->OnTimer = TNotifyEvent([this](TObject*) {
            ++Ticks;
            Animated->Repaint();                         // the immediate repaint of a tick
            Animated->Canvas().SetPixel(0, 0, clYellow); // and drawing straight on the canvas
        });
        App.AdvanceTime(100);
    }
};

TEST_F(ConcealedForm, TicksGoOnButNothingIsPaintedOrPresented)
{
    int const paints = Animated->PaintCount() + Still->PaintCount();
    int const presents = Window->PresentCount();
    FillSurface(Form, Sentinel);
    App.System().Post({ .Kind = TWindowEventKind::Concealed, .WindowId = Form.WindowId() });
    int const ticks = Ticks;
    App.AdvanceTime(500);
    EXPECT_EQ(Ticks - ticks, 10);
    EXPECT_EQ(Animated->PaintCount() + Still->PaintCount(), paints);
    EXPECT_EQ(Window->PresentCount(), presents);
    EXPECT_EQ(SurfaceColor(Form, 50, 10), Sentinel) << "the canvas drew nothing into the buffer";
}

TEST_F(ConcealedForm, ExposedAgainEverythingIsRepaintedAndPresented)
{
    App.System().Post({ .Kind = TWindowEventKind::Concealed, .WindowId = Form.WindowId() });
    App.AdvanceTime(200);
    FillSurface(Form, Sentinel); // what the screen lost meanwhile
    App.System().ExposeWindow(Form.WindowId());
    App.ProcessMessages();
    EXPECT_EQ(Window->LastChangedRect(), Form.ClientRect());
    EXPECT_EQ(SurfaceColor(Form, 5, 5), clRed);
    EXPECT_EQ(SurfaceColor(Form, 60, 20), clBlue);
    EXPECT_EQ(SurfaceColor(Form, 90, 70), Face());
    int const presents = Window->PresentCount();
    App.AdvanceTime(50);
    EXPECT_EQ(Window->PresentCount(), presents + 1) << "and the animation is presented again";
    EXPECT_EQ(SurfaceColor(Form, 50, 10), clYellow);
}

} // namespace

namespace {

// A control destroyed on its own (not with its window) leaves its parent's lists: the next paint
// of the parent does not reach it.
TEST_F(GraphicControl, DestroyedItIsNoLongerPainted)
{
    auto* block = Block(Form, Bounds(10, 10, 20, 20), clBlue);
    auto* panel = new TPanel(&Form);
    panel->SetParent(&Form);
    panel->SetBounds(50, 10, 30, 30);
    App.Show(Form);
    delete block;
    delete panel;
    Form.Invalidate();
    TSurface const shot = App.Screenshot(Form);
    EXPECT_EQ(ColorAt(shot, 15, 15), Face());
    EXPECT_EQ(ColorAt(shot, 60, 20), Face());
}

} // namespace
