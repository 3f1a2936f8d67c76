/*
 * Drives forms and their controls through a headless application, which stands in for the window
 * system, and checks closing, painting, mouse and key handling, and error display. Most tests
 * build controls on the fixture's main form, show it, inject an event and then look at handler
 * counts, the window's state or recorded message boxes and beeps. Events put straight into the
 * window system need ProcessMessages() or Run() before their effect can be checked. Controls are
 * created with the form as owner and then given a parent, which decides where they appear.
 */
#include "platform/controls/Button.h"
#include "platform/controls/Panel.h"
#include "platform/core/Exception.h"
#include "platform/forms/Form.h"
#include "platform/forms/KeyState.h"
#include "platform/forms/MessageBox.h"
#include "platform/testing/HeadlessApplication.h"
#include "tests/support/SolidBlock.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace vork;

namespace {
// Gives each test a fresh application with one form. App must be declared before Main, because
// Main's initializer uses it and members are initialized in order of declaration.
struct Forms : ::testing::Test {
    THeadlessApplication App;
    TForm* Main = App.Application().CreateForm<TForm>();
};
}

TEST_F(Forms, TheFirstFormCreatedIsTheMainForm)
{
    auto* second = App.Application().CreateForm<TForm>();
    EXPECT_EQ(App.Application().MainForm(), Main);
    EXPECT_NE(second, Main);
}

TEST_F(Forms, ClosingTheMainFormByAnyMeansTerminates)
{
    enum class TWay { Close, CloseRequest, AltF4 };
    for (TWay way : { TWay::Close, TWay::CloseRequest, TWay::AltF4 }) {
        // Each way gets an application of its own, since termination by one way would make the
        // check for the next one pass without proving anything.
        THeadlessApplication app;
        TForm* main = app.Application().CreateForm<TForm>();
        app.Show(*main);
        switch (way) {
        case TWay::Close:
            main->Close();
            break;
        case TWay::CloseRequest:
            app.RequestClose(*main);
            break;
        case TWay::AltF4:
            app.PressKey(*main, VK_F4, { ssAlt });
            break;
        }
        EXPECT_TRUE(app.Application().Terminated()) << static_cast<int>(way);
        EXPECT_FALSE(main->WindowShown());
    }
}

// The counterpart of the test above: the same close request ends the application only when it goes
// to the main form.
TEST_F(Forms, ClosingAnotherFormOnlyHidesIt)
{
    auto* other = App.Application().CreateForm<TForm>();
    App.Show(*Main);
    App.Show(*other);
    App.RequestClose(*other);
    EXPECT_FALSE(other->WindowShown());
    EXPECT_FALSE(App.Application().Terminated());
}

TEST_F(Forms, CloseQueryAndCloseActionCanKeepTheFormOpen)
{
    App.Show(*Main);
    Main->OnCloseQuery = [](TObject*, bool& canClose) { canClose = false; };
    App.RequestClose(*Main);
    EXPECT_FALSE(App.Application().Terminated());
    // The query has to be cleared first, or it would refuse the second request before OnClose had
    // a say.
    Main->OnCloseQuery = nullptr;
    Main->OnClose = [](TObject*, TCloseAction& action) { action = caNone; };
    App.RequestClose(*Main);
    EXPECT_FALSE(App.Application().Terminated());
    EXPECT_TRUE(Main->WindowShown());
}

TEST_F(Forms, RunShowsTheMainFormAndReturnsWhenItCloses)
{
    auto* button = new TButton(Main);
    button->SetParent(Main);
    button->SetCaption("E&xit");
    button->OnClick = TNotifyEvent([&](TObject*) { Main->Close(); });
    Main->Show(); // so the window id is known before the loop
    // Queued before Run(), so the loop itself has to handle it: Alt+X matches the accelerator in
    // "E&xit", the button's click closes the main form, and that makes Run() return.
    App.System().KeyDown(Main->WindowId(), 'X', { ssAlt });
    App.Application().Run();
    EXPECT_TRUE(App.Application().Terminated());
}

TEST_F(Forms, TheWindowGetsThePositionSizeAndCaption)
{
    Main->SetBounds(213, 130, 440, 372);
    Main->SetCaption("VoRk");
    App.Show(*Main);
    THeadlessWindow* window = App.System().FindWindow(Main->WindowId());
    ASSERT_NE(window, nullptr);
    // The bounds are those of the whole window and the client area is what the frame leaves: 440 -
    // 8 = 432 wide and 372 - 27 = 345 high. The position passes to the window unchanged.
    EXPECT_EQ(Main->ClientWidth(), 432);
    EXPECT_EQ(Main->ClientHeight(), 345);
    EXPECT_EQ(window->Params().Left, 213);
    EXPECT_EQ(window->Params().Top, 130);
    EXPECT_EQ(window->ClientSize(), (TSize { 432, 345 }));
    EXPECT_EQ(window->Caption(), "VoRk");
    EXPECT_TRUE(window->Params().Sizeable);
    // A screenshot covers the client area without the frame.
    EXPECT_EQ(App.Screenshot(*Main).Width(), 432);
}

TEST_F(Forms, AnExposureRepaintsEverything)
{
    Main->SetClientSize(100, 80);
    auto* panel = new TPanel(Main);
    panel->SetParent(Main);
    auto* onForm = new TSolidBlock(Main, clRed);
    onForm->SetParent(Main);
    onForm->SetBounds(0, 60, 10, 10);
    auto* onPanel = new TSolidBlock(Main, clBlue);
    onPanel->SetParent(panel);
    onPanel->SetBounds(5, 5, 10, 10);
    App.Show(*Main);
    // Showing the form has already painted both blocks, so the counts are taken here and only the
    // exposure is measured. Exactly one more paint is expected of each, whether it lies on the
    // form or inside the panel.
    int formPaints = onForm->PaintCount();
    int panelPaints = onPanel->PaintCount();
    App.System().ExposeWindow(Main->WindowId());
    App.ProcessMessages();
    EXPECT_EQ(onForm->PaintCount(), formPaints + 1);
    EXPECT_EQ(onPanel->PaintCount(), panelPaints + 1);
}

TEST_F(Forms, DoubleClickSeesTheShiftAndCtrlStateThroughGetKeyState)
{
    Main->SetClientSize(100, 80);
    auto* block = new TSolidBlock(Main, clRed);
    block->SetParent(Main);
    block->SetBounds(10, 10, 30, 30);
    struct TSeen {
        bool Shift;
        bool Ctrl;
    };
    std::vector<TSeen> seen;
    int clicks = 0;
    block->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
    block->OnDblClick = TNotifyEvent([&](TObject*) {
        // The high bit of GetKeyState is set while the key is down; the mask drops the other bits,
        // which do not tell that.
        seen.push_back({ (GetKeyState(VK_SHIFT) & 0x8000) != 0, (GetKeyState(VK_CONTROL) & 0x8000) != 0 });
    });
    // The empty state comes last, so a modifier left over from an earlier round would show up in
    // seen[3].
    for (TShiftState shift :
        { TShiftState { ssShift, ssCtrl }, TShiftState { ssShift }, TShiftState { ssCtrl }, TShiftState {} })
        App.DoubleClick(*block, shift);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_TRUE(seen[0].Shift && seen[0].Ctrl);
    EXPECT_TRUE(seen[1].Shift && !seen[1].Ctrl);
    EXPECT_TRUE(!seen[2].Shift && seen[2].Ctrl);
    EXPECT_TRUE(!seen[3].Shift && !seen[3].Ctrl);
    EXPECT_EQ(clicks, 4); // the first press of each pair clicks; the second is the double-click
}

// A mouse button and how many OnDblClick calls a double-click with it must cause.
struct TDoubleClickButton {
    char const* Name;
    TMouseButton Button;
    int DblClicks;
};

void PrintTo(TDoubleClickButton const& c, std::ostream* out) { *out << c.Name; }

class FormDoubleClick : public testing::TestWithParam<TDoubleClickButton> { };

// Only the left button double-clicks; the second press of any button still reaches MouseDown,
// marked ssDouble.
TEST_P(FormDoubleClick, OnlyTheLeftButtonFiresDblClick)
{
    // This suite derives from TestWithParam and not from Forms, so it sets up its own application
    // and form.
    THeadlessApplication app;
    TForm* main = app.Application().CreateForm<TForm>();
    main->SetClientSize(100, 80);
    auto* block = new TSolidBlock(main, clRed);
    block->SetParent(main);
    block->SetBounds(10, 10, 30, 30);
    int dblClicks = 0;
    std::vector<TShiftState> presses;
    block->OnDblClick = TNotifyEvent([&](TObject*) { ++dblClicks; });
    block->OnMouseDown = TMouseEvent([&](TObject*, TMouseButton button, TShiftState shift, int, int) {
        EXPECT_EQ(button, GetParam().Button);
        presses.push_back(shift);
    });
    app.DoubleClick(*block, { ssShift, ssCtrl }, GetParam().Button);
    EXPECT_EQ(dblClicks, GetParam().DblClicks);
    // Must be an ASSERT: the lines after it index both presses and would read past the end if one
    // were missing.
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_FALSE(presses[0].Contains(ssDouble));
    EXPECT_TRUE(presses[1].Contains(ssDouble));
}

INSTANTIATE_TEST_SUITE_P(Buttons, FormDoubleClick,
    testing::Values(TDoubleClickButton { "Left", mbLeft, 1 }, TDoubleClickButton { "Right", mbRight, 0 },
        TDoubleClickButton { "Middle", mbMiddle, 0 }),
    [](auto const& info) { return std::string(info.param.Name); });

TEST_F(Forms, TheDoubleClickReachesTheControlUnderThePointerInsideAPanel)
{
    Main->SetClientSize(100, 80);
    auto* panel = new TPanel(Main);
    panel->SetParent(Main);
    panel->SetBounds(20, 20, 60, 40);
    // It covers the same rectangle as the panel, so every point of the inner block lies over it
    // too. The inner block's (10, 10) in the panel is (30, 30) on the form, well within 20..79 by
    // 20..59, and a search that ignored the panel would pick this one.
    auto* under = new TSolidBlock(Main, clRed); // on the form, under the panel
    under->SetParent(Main);
    under->SetBounds(20, 20, 60, 40);
    auto* inside = new TSolidBlock(Main, clBlue);
    inside->SetParent(panel);
    inside->SetBounds(10, 10, 20, 20);
    int underClicks = 0;
    int insideClicks = 0;
    under->OnDblClick = TNotifyEvent([&](TObject*) { ++underClicks; });
    inside->OnDblClick = TNotifyEvent([&](TObject*) { ++insideClicks; });
    App.DoubleClick(*inside);
    EXPECT_EQ(insideClicks, 1);
    EXPECT_EQ(underClicks, 0);
}

// The key-down carries no shift state and the key-up still carries ssShift, so the result cannot
// be taken from the event's modifier set alone: the key itself has to switch the state on and off.
TEST_F(Forms, ModifierKeysThemselvesUpdateTheKeyState)
{
    App.Show(*Main);
    App.System().KeyDown(Main->WindowId(), VK_SHIFT);
    App.ProcessMessages();
    EXPECT_NE(GetKeyState(VK_SHIFT) & 0x8000, 0);
    App.System().KeyUp(Main->WindowId(), VK_SHIFT, { ssShift });
    App.ProcessMessages();
    EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0);
}

// The fixture's form is never shown here, so a beep does not need a visible window.
TEST_F(Forms, MessageBeepGoesToTheWindowSystem)
{
    MessageBeep(MB_ICONINFORMATION);
    EXPECT_EQ(App.Beeps(), (std::vector<unsigned> { MB_ICONINFORMATION }));
}

TEST_F(Forms, AnExceptionInAClickIsShownAndTheLoopGoesOn)
{
    auto* button = new TButton(Main);
    button->SetParent(Main);
    button->OnClick = TNotifyEvent([](TObject*) { throw Exception("click failed"); });
    App.Click(*button);
    ASSERT_EQ(App.MessageBoxes().size(), 1u);
    EXPECT_EQ(App.MessageBoxes()[0].Text, "click failed");
    // The second click is the real check: it gets its own message box only if the first exception
    // left event handling working.
    App.Click(*button);
    EXPECT_EQ(App.MessageBoxes().size(), 2u);
}

TEST_F(Forms, ScrollBarAndTextSettingsAreKept)
{
    Main->HorzScrollBar().SetVisible(false);
    Main->SetPixelsPerInch(96);
    Main->SetTextHeight(13);
    // Hiding the horizontal bar must leave the vertical one alone, so the two settings are
    // separate.
    EXPECT_FALSE(Main->HorzScrollBar().Visible());
    EXPECT_TRUE(Main->VertScrollBar().Visible());
    EXPECT_EQ(Main->TextHeight(), 13);
    // The colour, border style and border icons were not set here; these are the defaults of a new
    // form.
    EXPECT_EQ(Main->Color(), clBtnFace);
    EXPECT_EQ(Main->BorderStyle(), bsSizeable);
    EXPECT_TRUE(Main->BorderIcons().Contains(biMaximize));
}
