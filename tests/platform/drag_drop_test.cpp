// Dragging one control onto another: when a drag begins, what the controls hear, where it ends.
#include "platform/controls/Panel.h"
#include "platform/forms/Form.h"
#include "platform/testing/HeadlessApplication.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vork;

namespace {

// Gives "nil" both for a null pointer, as when a drag ends without a target, and for an object
// that is not a component.
std::string NameOf(TObject* object)
{
    auto* component = dynamic_cast<TComponent*>(object);
    return component ? component->Name() : "nil";
}

std::string At(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

char const* StateName(TDragState state)
{
    // There is no default case, so a compiler can warn when a state is added; the return below
    // covers values outside the enumeration.
    switch (state) {
    case dsDragEnter:
        return "enter";
    case dsDragLeave:
        return "leave";
    case dsDragMove:
        return "move";
    }
    return "?";
}

// Two forms side by side: Source and Target on the first, Other on the second, 300 pixels to the
// right and 40 lower. Every drag event
// is written down as "Control.Event details".
class DragDrop : public ::testing::Test {
protected:
    DragDrop()
    {
        First = MakeForm("First");
        Second = MakeForm("Second");
        // Beside the first on the screen, a little lower.
        Second->SetLeft(300);
        Second->SetTop(40);
        // Source and Target fill the first form edge to edge, so x = 100 on the form is where one
        // ends and the other begins.
        Source = MakePanel(*First, "Source", 0);
        Target = MakePanel(*First, "Target", 100);
        Other = MakePanel(*Second, "Other", 0);
        // Only Source starts a drag from a press. The other panels keep their mode, so a press on
        // them stays an ordinary click.
        Source->SetDragMode(dmAutomatic);
        for (TPanel* panel : { Source, Target, Other })
            Listen(*panel);
        App.Show(*First);
        App.Show(*Second);
    }

    std::unique_ptr<TForm> MakeForm(std::string const& name)
    {
        auto form = std::make_unique<TForm>(nullptr);
        form->SetName(name);
        form->SetClientSize(200, 100);
        return form;
    }

    TPanel* MakePanel(TForm& form, std::string const& name, int left)
    {
        // The form owns the panel and frees it, so the fixture keeps plain pointers.
        auto* panel = new TPanel(&form);
        panel->SetName(name);
        panel->SetParent(&form);
        panel->SetBounds(left, 0, 100, 100);
        return panel;
    }

    void Listen(TPanel& panel)
    {
        // The name is copied into each handler, so it has to be set before Listen is called, and a
        // later rename would not show in the log.
        std::string const name = panel.Name();
        panel.OnStartDrag = TStartDragEvent([this, name](TObject*) { Log.push_back(name + ".StartDrag"); });
        // Logs the target as well as the point, so a cancelled drag reads "nil 0,0" and a
        // completed one names the panel it landed on.
        panel.OnEndDrag = TEndDragEvent([this, name](TObject*, TObject* target, int x, int y) {
            Log.push_back(name + ".EndDrag " + NameOf(target) + " " + At(x, y));
        });
        panel.OnDragDrop = TDragDropEvent([this, name](TObject*, TObject* source, int x, int y) {
            Log.push_back(name + ".DragDrop " + NameOf(source) + " " + At(x, y));
        });
        panel.OnClick = TNotifyEvent([this, name](TObject*) { Log.push_back(name + ".Click"); });
    }

    // The target accepts drags while `accepts` says so.
    void Accepting(TPanel& panel, bool const& accepts)
    {
        std::string const name = panel.Name();
        // The flag is held by reference and read at each event, so it must outlive the handler.
        // That is why callers pass the fixture's Yes and No rather than a literal. A panel without
        // this handler takes no drops.
        panel.OnDragOver = TDragOverEvent(
            [this, name, &accepts](TObject*, TObject* source, int x, int y, TDragState state, bool& accept) {
                // Logged before the answer is given, so refused drags appear in the log too.
                Log.push_back(name + ".DragOver " + NameOf(source) + " " + At(x, y) + " " + StateName(state));
                accept = accepts;
            });
    }

    // Declared before the forms, so the application is still there when they are destroyed.
    THeadlessApplication App;
    std::unique_ptr<TForm> First;
    std::unique_ptr<TForm> Second;
    TPanel* Source { nullptr };
    TPanel* Target { nullptr };
    TPanel* Other { nullptr };
    std::vector<std::string> Log;
    bool Yes { true };
    bool No { false };
};

struct TThresholdCase {
    char const* Name;
    TPoint Move; // from the press
    bool Begins;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one from DragDrop.
class DragThreshold : public DragDrop, public ::testing::WithParamInterface<TThresholdCase> { };

TEST_P(DragThreshold, AnAutomaticDragBeginsOnceThePressHasMovedFivePixels)
{
    App.MouseDown(*Source, { 50, 50 });
    // The threshold is measured on each axis separately: (-4, 4) is about 5.7 pixels away in a
    // straight line but does not begin a drag, while (5, 0) does.
    App.MouseMove(*Source, { 50 + GetParam().Move.X, 50 + GetParam().Move.Y });
    EXPECT_EQ(Source->Dragging(), true); // armed either way
    // Compares the whole log, so a case that must not begin also fails if another event slips in.
    EXPECT_EQ(Log == std::vector<std::string> { "Source.StartDrag" }, GetParam().Begins);
}

INSTANTIATE_TEST_SUITE_P(Drag, DragThreshold,
    ::testing::Values(TThresholdCase { "FourRight", { 4, 0 }, false }, TThresholdCase { "FiveRight", { 5, 0 }, true },
        TThresholdCase { "FourEachWay", { -4, 4 }, false }, TThresholdCase { "FiveUp", { 0, -5 }, true }),
    [](auto const& info) { return std::string(info.param.Name); });

TEST_F(DragDrop, APressReleasedBeforeTheThresholdIsAClick)
{
    App.MouseDown(*Source, { 50, 50 });
    // Three and two pixels are both under five, so the drag that the press armed never starts and
    // the release counts as a click.
    App.MouseMove(*Source, { 53, 52 });
    App.MouseUp(*Source, { 53, 52 });
    EXPECT_EQ(Log, std::vector<std::string> { "Source.Click" });
    EXPECT_FALSE(Source->Dragging());
}

TEST_F(DragDrop, ATargetHearsEnterMoveAndLeaveAndTheDropInItsCoordinates)
{
    Accepting(*Target, Yes);
    App.MouseDown(*Source, { 50, 50 });
    // Ten pixels start the drag. Source has no drag-over handler, so being over it adds nothing to
    // the log.
    App.MouseMove(*Source, { 60, 50 });
    App.MouseMove(*Target, { 5, 6 });
    App.MouseMove(*Target, { 7, 8 });
    // The release produces four events: a last move at that point, a leave, the drop, and finally
    // the end reported to the source.
    App.MouseUp(*Target, { 7, 8 });
    EXPECT_EQ(Log,
        (std::vector<std::string> { "Source.StartDrag", "Target.DragOver Source 5,6 enter",
            "Target.DragOver Source 7,8 move", "Target.DragOver Source 7,8 move", "Target.DragOver Source 7,8 leave",
            "Target.DragDrop Source 7,8", "Source.EndDrag Target 7,8" }));
    EXPECT_FALSE(Source->Dragging());
}

TEST_F(DragDrop, LeavingATargetTellsIt)
{
    Accepting(*Target, Yes);
    App.MouseDown(*Source, { 50, 50 });
    // One move both begins the drag and enters the target, since it lands 55 pixels to the right
    // of the press.
    App.MouseMove(*Target, { 5, 6 });
    // The leave event carries the target's last point, 5,6, and not the point on Source that the
    // pointer moved to.
    App.MouseMove(*Source, { 90, 10 });
    EXPECT_EQ(Log,
        (std::vector<std::string> {
            "Source.StartDrag", "Target.DragOver Source 5,6 enter", "Target.DragOver Source 5,6 leave" }));
}

TEST_F(DragDrop, ReleasedOverATargetThatRefusesTheDragIsCancelled)
{
    Accepting(*Target, No);
    App.MouseDown(*Source, { 50, 50 });
    App.MouseMove(*Target, { 5, 6 });
    // The target still hears the last move and the leave, but no drop follows, and the source is
    // told of no target.
    App.MouseUp(*Target, { 5, 6 });
    // The release is a last move where it happens.
    EXPECT_EQ(Log,
        (std::vector<std::string> { "Source.StartDrag", "Target.DragOver Source 5,6 enter",
            "Target.DragOver Source 5,6 move", "Target.DragOver Source 5,6 leave", "Source.EndDrag nil 0,0" }));
}

TEST_F(DragDrop, EscapeCancelsTheDrag)
{
    Accepting(*Target, Yes);
    App.MouseDown(*Source, { 50, 50 });
    App.MouseMove(*Target, { 5, 6 });
    // The key goes in at the window system, so it takes ProcessMessages to deliver it to the
    // application.
    App.System().KeyDown(First->WindowId(), VK_ESCAPE);
    App.ProcessMessages();
    EXPECT_EQ(Log,
        (std::vector<std::string> { "Source.StartDrag", "Target.DragOver Source 5,6 enter",
            "Target.DragOver Source 5,6 leave", "Source.EndDrag nil 0,0" }));
    EXPECT_FALSE(Source->Dragging());
}

TEST_F(DragDrop, ADragCrossesTheProgramsWindows)
{
    Accepting(*Target, Yes);
    Accepting(*Other, Yes);
    App.MouseDown(*Source, { 50, 50 });
    App.MouseMove(*Target, { 5, 6 });
    // The first target hears its leave before the one in the other window hears its enter, so no
    // two targets are entered at once.
    App.MouseMove(*Other, { 30, 40 });
    App.MouseUp(*Other, { 31, 41 });
    EXPECT_EQ(Log,
        (std::vector<std::string> { "Source.StartDrag", "Target.DragOver Source 5,6 enter",
            "Target.DragOver Source 5,6 leave", "Other.DragOver Source 30,40 enter", "Other.DragOver Source 31,41 move",
            "Other.DragOver Source 31,41 leave", "Other.DragDrop Source 31,41", "Source.EndDrag Other 31,41" }));
}

TEST_F(DragDrop, APointerHeldInOneWindowDropsOnAnotherUnderIt)
{
    // The window system reports the held pointer to the window it was pressed in, outside its client area.
    Accepting(*Other, Yes);
    App.MouseDown(*Source, { 50, 50 });
    // Coordinates are those of the first window, and the second lies at 300, 40, so the point is
    // 310 - 300 = 10 and 45 - 40 = 5 on Other. The release at 312, 47 gives 12, 7 in the same way.
    App.System().MouseMove(First->WindowId(), 310, 45);
    App.System().MouseUp(First->WindowId(), 312, 47);
    App.ProcessMessages();
    EXPECT_EQ(Log,
        (std::vector<std::string> { "Source.StartDrag", "Other.DragOver Source 10,5 enter",
            "Other.DragOver Source 12,7 move", "Other.DragOver Source 12,7 leave", "Other.DragDrop Source 12,7",
            "Source.EndDrag Other 12,7" }));
}

TEST_F(DragDrop, AManualDragBeginsAndEndsWhereTheProgramSays)
{
    Accepting(*Target, Yes);
    Source->SetDragMode(dmManual);
    // Passing true begins the drag at once, without the five-pixel threshold, so StartDrag is
    // logged before the pointer has moved.
    Source->OnMouseDown = TMouseEvent(
        [this](TObject*, TMouseButton, TShiftState, int, int) { Source->BeginDrag(true); });
    // While a drag is on, moves go to the drag-over handler and must not reach the target as
    // ordinary mouse moves.
    Target->OnMouseMove = TMouseMoveEvent(
        [](TObject*, TShiftState, int, int) { FAIL() << "the drag takes the pointer"; });
    App.MouseDown(*Source, { 50, 50 });
    EXPECT_EQ(Log, std::vector<std::string> { "Source.StartDrag" }); // the pointer is over the source
    App.MouseMove(*Target, { 5, 6 });
    // False cancels the drag even though the target accepts it: the log shows a leave and no drop.
    Source->EndDrag(false);
    EXPECT_EQ(Log,
        (std::vector<std::string> { "Source.StartDrag", "Target.DragOver Source 5,6 enter",
            "Target.DragOver Source 5,6 leave", "Source.EndDrag nil 0,0" }));
}

TEST_F(DragDrop, ThePointerShowsTheDragCursorWhereTheDropIsAcceptedAndNoDropElsewhere)
{
    Accepting(*Target, Yes);
    Source->SetDragCursor(crMultiDrag);
    Target->SetCursor(crHandPoint);
    App.MouseDown(*Source, { 50, 50 });
    App.MouseMove(*Source, { 60, 50 });
    // The source has no drag-over handler, so a drop there is not accepted even though the drag
    // began on it.
    EXPECT_EQ(App.System().Cursor(), crNoDrop);
    App.MouseMove(*Target, { 5, 6 });
    // The shape is the source's drag cursor; the target's own crHandPoint waits until the drag is
    // over.
    EXPECT_EQ(App.System().Cursor(), crMultiDrag);
    App.MouseMove(*Other, { 5, 6 });
    EXPECT_EQ(App.System().Cursor(), crNoDrop);
    App.MouseMove(*Target, { 5, 6 });
    App.MouseUp(*Target, { 5, 6 });
    EXPECT_EQ(App.System().Cursor(), crHandPoint);
}

TEST_F(DragDrop, ASourceDestroyedByTheDropEndsTheDragQuietly)
{
    Accepting(*Target, Yes);
    // Replaces the handler that Listen installed, so the log line is shorter than in the other
    // tests.
    Target->OnDragDrop = TDragDropEvent([this](TObject*, TObject*, int, int) {
        Log.emplace_back("Target.DragDrop");
        // The source dies in the middle of its own drag, so nothing may use it once this handler
        // returns. No EndDrag is logged because no source is left to hear it.
        delete Source;
    });
    App.MouseDown(*Source, { 50, 50 });
    App.MouseMove(*Target, { 5, 6 });
    App.MouseUp(*Target, { 5, 6 });
    EXPECT_EQ(Log.back(), "Target.DragDrop");
    // Further input checks that no drag is left behind: a press and release on the target is a
    // plain click again.
    App.MouseMove(*Target, { 9, 9 });
    App.MouseDown(*Target, { 9, 9 });
    App.MouseUp(*Target, { 9, 9 });
    EXPECT_EQ(Log.back(), "Target.Click");
}

} // namespace
