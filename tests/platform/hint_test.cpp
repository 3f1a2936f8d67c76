/*
 * Checks hints by moving a simulated pointer over panels and stepping a simulated clock. The
 * fixture holds one application and one shown form; a test rests the pointer on a panel, advances
 * the time and reads the text of the hint window, if there is one. The order counts, because the
 * pause before a hint runs from the pointer's move: time that passes before the move does not
 * shorten it. The last two tests call the placement and the text splitting directly, without a
 * form.
 */
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/draw/ColorNames.h"
#include "platform/forms/Form.h"
#include "platform/forms/HintWindow.h"
#include "platform/forms/internal/HintController.h"
#include "platform/testing/HeadlessApplication.h"
#include "platform/testing/PixelGrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vork;

namespace {

// A form at (100, 50) on the screen with three panels side by side, 60 x 60 each: A and B have
// hints, C has none. The form shows hints, which the panels follow.
struct Hints : ::testing::Test {
    // The order of these members matters. App is built first and destroyed last, so it outlives
    // the form shown in it. The initialisers of the panels call AddPanel, which uses Form, so Form
    // must stay above them.
    THeadlessApplication App;
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TPanel* A = AddPanel(0, "Panel A|The long text of A");
    TPanel* B = AddPanel(100, "Panel B");
    TPanel* C = AddPanel(200, "");

    Hints()
    {
        // This call gives only the position; the size comes from SetClientSize after it. The other
        // way round, the zeros would overwrite the size.
        Form->SetBounds(100, 50, 0, 0);
        Form->SetClientSize(300, 100);
        Form->SetShowHint(true);
        App.Show(*Form);
    }

    TPanel* AddPanel(int left, std::string hint)
    {
        auto* panel = new TPanel(Form.get());
        panel->SetParent(Form.get());
        panel->SetBounds(left, 0, 60, 60);
        panel->SetHint(std::move(hint));
        return panel;
    }

    // The text "(none)" keeps a missing window apart from a window whose text is empty.
    [[nodiscard]] std::string HintShown()
    {
        THintWindow* window = App.Application().HintWindow();
        return window ? window->Text() : std::string("(none)");
    }
    // The point is relative to the control, so it lies inside any of the 60 x 60 panels.
    void Rest(TControl& control) { App.MouseMove(control, { 10, 10 }); }
};

} // namespace

TEST_F(Hints, AHintOpensAfterThePauseAndClosesAfterTheHidePause)
{
    Rest(*A);
    // The steps of 499 and 1 pin the pause at exactly 500 milliseconds; 2499 and 1 below do the
    // same for the hide pause of 2500.
    App.AdvanceTime(499);
    EXPECT_EQ(HintShown(), "(none)");
    App.AdvanceTime(1);
    EXPECT_EQ(HintShown(), "Panel A"); // the part before the bar
    App.AdvanceTime(2499);
    EXPECT_EQ(HintShown(), "Panel A");
    App.AdvanceTime(1);
    EXPECT_EQ(HintShown(), "(none)");
    // Still resting on A: it does not come back.
    App.MouseMove(*A, { 12, 12 });
    App.AdvanceTime(5000);
    EXPECT_EQ(HintShown(), "(none)");
}

TEST_F(Hints, ThePausesAreTheApplications)
{
    // Both pauses are set before the pointer moves, so that this hint runs with them from its
    // start.
    App.Application().SetHintPause(100);
    App.Application().SetHintHidePause(300);
    Rest(*B);
    App.AdvanceTime(100);
    EXPECT_EQ(HintShown(), "Panel B");
    App.AdvanceTime(300);
    EXPECT_EQ(HintShown(), "(none)");
}

TEST_F(Hints, MovingStraightToAnotherHintShowsItWithoutThePause)
{
    Rest(*A);
    App.AdvanceTime(500);
    // The hint of A is open at this moment, which is why B's appears with no time advanced in
    // between.
    Rest(*B);
    EXPECT_EQ(HintShown(), "Panel B");
    // Its own hide pause starts anew.
    App.AdvanceTime(2499);
    EXPECT_EQ(HintShown(), "Panel B");
}

TEST_F(Hints, MovingFromAControlWithoutAShownHintWaitsThePause)
{
    // C has an empty hint, so even 1000 milliseconds on it open nothing. The move to A then finds
    // no open hint to take over from and has to wait the full 500.
    Rest(*C);
    App.AdvanceTime(1000);
    Rest(*A);
    EXPECT_EQ(HintShown(), "(none)");
    App.AdvanceTime(500);
    EXPECT_EQ(HintShown(), "Panel A");
}

TEST_F(Hints, APressOrAKeyClosesTheHintUntilThePointerMovesOn)
{
    struct TCase {
        char const* Name;
        // A plain function pointer is enough because the lambdas capture nothing; they reach the
        // fixture through the argument.
        void (*Act)(Hints&);
    };
    static TCase const cases[] = {
        { "press",
            [](Hints& t) {
                t.App.MouseDown(*t.A, { 10, 10 });
            } },
        { "key", [](Hints& t) { t.App.PressKey(*t.Form, 'Q'); } },
    };
    for (TCase const& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one fixture, and each pass ends with A's hint open. Cancelling it and
        // going by way of C makes A a newly entered control again, so its pause starts afresh.
        App.Application().CancelHint();
        Rest(*C);
        Rest(*A);
        App.AdvanceTime(500);
        ASSERT_EQ(HintShown(), "Panel A");
        c.Act(*this);
        EXPECT_EQ(HintShown(), "(none)");
        // Ends the press of the first case; the key case runs the same step with no button held.
        App.MouseUp(*A, { 10, 10 });
        App.MouseMove(*A, { 20, 20 });
        App.AdvanceTime(1000);
        EXPECT_EQ(HintShown(), "(none)");
        // Another control and back: the pause again.
        Rest(*C);
        Rest(*A);
        App.AdvanceTime(500);
        EXPECT_EQ(HintShown(), "Panel A");
    }
}

TEST_F(Hints, LeavingTheControlOrTheWindowClosesTheHint)
{
    Rest(*A);
    App.AdvanceTime(500);
    Rest(*C);
    EXPECT_EQ(HintShown(), "(none)");

    Rest(*A);
    App.AdvanceTime(500);
    ASSERT_EQ(HintShown(), "Panel A");
    // The event goes straight to the window system, so ProcessMessages has to deliver it before
    // the checks.
    App.System().MouseLeave(Form->WindowId());
    App.ProcessMessages();
    EXPECT_EQ(HintShown(), "(none)");
    EXPECT_EQ(App.Application().ControlUnderPointer(), nullptr);
}

TEST_F(Hints, ShowHintFollowsTheParentUntilAControlSetsItsOwn)
{
    auto* inner = new TLabel(Form.get());
    inner->SetParent(A);
    EXPECT_TRUE(A->ShowHint());
    EXPECT_TRUE(inner->ShowHint()); // taken on joining
    // Setting the value directly cuts A off from the form, while the label inside still follows A
    // and goes off with it.
    A->SetShowHint(false);
    EXPECT_FALSE(A->ParentShowHint());
    EXPECT_FALSE(inner->ShowHint()); // passed on
    inner->SetShowHint(true);
    EXPECT_FALSE(inner->ParentShowHint());
    A->SetShowHint(false);
    // Switching the form off and on sends a change to its children: B follows it and ends on, A
    // keeps its own false.
    Form->SetShowHint(false);
    Form->SetShowHint(true);
    EXPECT_TRUE(B->ShowHint());
    EXPECT_FALSE(A->ShowHint()); // its own now
    // Following the parent again takes over the form's present value at once, with no further
    // change of the form needed.
    A->SetParentShowHint(true);
    EXPECT_TRUE(A->ShowHint());
}

TEST_F(Hints, NoHintWhereShowHintIsOffOnTheControlOrTheApplication)
{
    B->SetShowHint(false);
    Rest(*B);
    App.AdvanceTime(1000);
    EXPECT_EQ(HintShown(), "(none)");

    // A's own ShowHint is still on here, so it is the application's switch alone that holds the
    // hint back.
    App.Application().SetShowHint(false);
    Rest(*A);
    App.AdvanceTime(1000);
    EXPECT_EQ(HintShown(), "(none)");
    App.Application().SetShowHint(true);
}

TEST_F(Hints, TheHintWindowOpensBelowThePointerAsAPopupThatTakesNoFocus)
{
    // The form's client area starts at (100, 50), which puts the pointer at (110, 62). The window
    // keeps that x and opens 20 lower, at 62 + 20 = 82.
    App.MouseMove(*A, { 10, 12 });
    App.AdvanceTime(500);
    THintWindow* window = App.Application().HintWindow();
    ASSERT_NE(window, nullptr);
    auto* native = App.System().FindWindow(window->WindowId());
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->Params().Popup, TPopupKind::Hint);
    // The pointer is at (110, 62) on the screen.
    EXPECT_EQ(native->ClientOrigin(), (TPoint { 110, 82 }));
    EXPECT_EQ(App.Application().MainForm(), nullptr); // a plain window of the test, not a main form
    EXPECT_EQ(Form->ActiveControl(), nullptr);
}

TEST_F(Hints, TheHintWindowIsPaleFillInABlackFrameWithTheTextInBlack)
{
    Rest(*A);
    App.AdvanceTime(500);
    THintWindow* window = App.Application().HintWindow();
    ASSERT_NE(window, nullptr);
    TSurface shot = App.Screenshot(*window);
    int const w = shot.Width();
    int const h = shot.Height();
    // These guards keep the inner rectangle checked last from being empty: at the smallest size
    // let through, 21 x 11, it still covers 13 x 5 pixels.
    ASSERT_GT(w, 20);
    ASSERT_GT(h, 10);
    EXPECT_EQ(App.Application().HintColor(), TColor(0x80FFFF));
    TColor const pale = ColorToRGB(App.Application().HintColor());
    for (TRect edge : { Rect(0, 0, w, 1), Rect(0, h - 1, w, h), Rect(0, 0, 1, h), Rect(w - 1, 0, w, h) })
        EXPECT_TRUE(RectIsColor(shot, edge, ColorToRGB(clBlack)));
    // The rows just inside the frame are the fill; the text lies inside them.
    EXPECT_TRUE(RectIsColor(shot, Rect(1, 1, w - 1, 3), pale));
    EXPECT_TRUE(RectIsColor(shot, Rect(1, h - 3, w - 1, h - 1), pale));
    // Some pixel in here has to differ from the fill, which shows that the text was drawn.
    EXPECT_FALSE(RectIsColor(shot, Rect(4, 3, w - 4, h - 3), pale));
}

TEST_F(Hints, TheApplicationsHintIsTheLongHintUnderThePointer)
{
    std::vector<std::string> seen;
    // The handler reads the hint at the moment of the call, so the list gets one entry for each
    // notification. Moving within B adds none, and C adds the empty text.
    App.Application().OnHint = TNotifyEvent([&](TObject*) { seen.push_back(App.Application().Hint()); });
    Rest(*A);
    Rest(*B);
    App.MouseMove(*B, { 20, 20 });
    Rest(*C);
    EXPECT_EQ(seen, (std::vector<std::string> { "The long text of A", "Panel B", "" }));
}

TEST(HintPlace, TheWindowStaysOnTheWorkArea)
{
    struct TCase {
        char const* Name;
        TPoint Pointer;
        TRect Expected;
    };
    // A window of 100 x 20 normally opens 20 below the pointer. At x 750 it would end at 850, so
    // it moves left to 800 - 100 = 700. At y 590 it would start at 610, outside the area, so it
    // goes above with its bottom at the pointer: 590 - 20 = 570. The corner case needs both
    // corrections.
    TRect const work { 0, 0, 800, 600 };
    TSize const size { 100, 20 };
    static TCase const cases[] = {
        { "below the tip", { 300, 200 }, Bounds(300, 220, 100, 20) },
        { "moved in from the right", { 750, 200 }, Bounds(700, 220, 100, 20) },
        { "above the tip at the bottom", { 300, 590 }, Bounds(300, 570, 100, 20) },
        { "bottom right corner", { 799, 599 }, Bounds(700, 579, 100, 20) },
        { "never left of the area", { -50, 100 }, Bounds(0, 120, 100, 20) },
    };
    for (TCase const& c : cases)
        EXPECT_EQ(THintController::HintPlace(c.Pointer, size, work), c.Expected) << c.Name;
}

TEST(HintText, TheShortHintBeforeTheBarAndTheLongAfterIt)
{
    EXPECT_EQ(GetShortHint("Open|Opens a file"), "Open");
    EXPECT_EQ(GetLongHint("Open|Opens a file"), "Opens a file");
    // Without a bar the whole text serves as both hints. With a bar in front, the short hint is
    // empty and does not fall back to the long one.
    EXPECT_EQ(GetShortHint("Open"), "Open");
    EXPECT_EQ(GetLongHint("Open"), "Open");
    EXPECT_EQ(GetShortHint("|only long"), "");
}
