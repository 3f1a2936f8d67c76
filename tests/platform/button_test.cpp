/*
 * Drives two buttons with simulated keys and mouse on a headless form and checks click counts,
 * focus and drawn pixels. One button sits on a panel and the other on the form itself, so the
 * tests also cover input that must find its way to a nested control. The fixture shows the form
 * before each test body runs, and each button's handler only counts, so a test reads the counters
 * to learn which button was pressed.
 */
#include "platform/controls/Button.h"
#include "platform/controls/Panel.h"
#include "platform/forms/Form.h"
#include "platform/forms/MessageBox.h"
#include "platform/testing/HeadlessApplication.h"
#include "platform/testing/PixelGrid.h"

#include <gtest/gtest.h>

using namespace vork;

namespace {
// Member order matters: the form is built after the application and destroyed before it, and the
// controls are created with the form as owner, so it must already exist.
struct Buttons : ::testing::Test {
    THeadlessApplication App;
    TForm Form { nullptr };
    TPanel* Panel = new TPanel(&Form);
    TButton* Exit = new TButton(&Form);
    TButton* Other = new TButton(&Form);
    int ExitClicks = 0;
    int OtherClicks = 0;

    Buttons()
    {
        // Exit lies at (110, 8) in the panel, which is (110, 48) in the form, as the panel starts
        // 40 pixels down.
        Form.SetClientSize(200, 100);
        Panel->SetParent(&Form);
        Panel->SetBounds(0, 40, 200, 60);
        Exit->SetParent(Panel);
        Exit->SetBounds(110, 8, 75, 41);
        // The ampersand marks the accelerator: x here, O for the other button.
        Exit->SetCaption("E&xit");
        Exit->OnClick = TNotifyEvent([this](TObject*) { ++ExitClicks; });
        Other->SetParent(&Form);
        Other->SetBounds(10, 5, 75, 25);
        Other->SetCaption("&Other");
        Other->OnClick = TNotifyEvent([this](TObject*) { ++OtherClicks; });
        App.Show(Form);
    }
};
}

TEST_F(Buttons, AltLetterOrTheLetterAlonePressesTheButton)
{
    struct TCase {
        int Key;
        TShiftState Shift;
        int Exit;
        int Other;
    };
    // Ctrl with the letter is not an accelerator, and Alt+Q belongs to neither caption, so both
    // must leave the counts at 0.
    for (TCase c : { TCase { 'X', { ssAlt }, 1, 0 }, TCase { 'X', {}, 1, 0 }, TCase { 'O', { ssAlt }, 0, 1 },
             TCase { 'X', { ssCtrl }, 0, 0 }, TCase { 'Q', { ssAlt }, 0, 0 } }) {
        // The counters are cleared each time round, so every case is judged alone.
        ExitClicks = OtherClicks = 0;
        App.PressKey(Form, c.Key, c.Shift);
        EXPECT_EQ(ExitClicks, c.Exit) << char(c.Key);
        EXPECT_EQ(OtherClicks, c.Other) << char(c.Key);
    }
}

TEST_F(Buttons, AHiddenOrDisabledButtonHasNoAccelerator)
{
    Exit->SetEnabled(false);
    App.PressKey(Form, 'X', { ssAlt });
    // Enabled again, so that the next press can be stopped only by the hidden panel. Exit itself
    // stays visible; a hidden parent is enough to silence it.
    Exit->SetEnabled(true);
    Panel->SetVisible(false);
    App.PressKey(Form, 'X', { ssAlt });
    EXPECT_EQ(ExitClicks, 0);
}

TEST_F(Buttons, EscapePressesTheCancelButtonWhereverTheFocusIs)
{
    Exit->SetCancel(true);
    // The focus is on the other button, so Escape has to reach Exit through the form and not
    // through the focus.
    Other->SetFocus();
    App.PressKey(Form, VK_ESCAPE);
    EXPECT_EQ(ExitClicks, 1);
    EXPECT_EQ(OtherClicks, 0);
    // Not with Alt or Ctrl, and not while the Cancel button is hidden or disabled.
    App.PressKey(Form, VK_ESCAPE, { ssAlt });
    App.PressKey(Form, VK_ESCAPE, { ssCtrl });
    Exit->SetEnabled(false);
    App.PressKey(Form, VK_ESCAPE);
    Exit->SetEnabled(true);
    Panel->SetVisible(false);
    App.PressKey(Form, VK_ESCAPE);
    // Still the single click from the first Escape: none of the four presses since has added one.
    EXPECT_EQ(ExitClicks, 1);
}

TEST_F(Buttons, EscapeWithoutACancelButtonPressesNothing)
{
    // Having the focus does not make a button answer Escape.
    Other->SetFocus();
    App.PressKey(Form, VK_ESCAPE);
    EXPECT_EQ(ExitClicks + OtherClicks, 0);
}

TEST_F(Buttons, AClickIsAPressAndAReleaseInside)
{
    App.Click(*Exit);
    EXPECT_EQ(ExitClicks, 1);
    App.MouseDown(*Exit, { 5, 5 });
    EXPECT_TRUE(Exit->Pressed());
    // The button is 75 wide, so x = 100 is outside it. The release there must not count, and the
    // total stays at the one click made above.
    App.MouseMove(*Exit, { 100, 5 }); // dragged off: looks released
    EXPECT_FALSE(Exit->Pressed());
    App.MouseUp(*Exit, { 100, 5 });
    EXPECT_EQ(ExitClicks, 1);
}

TEST_F(Buttons, LooksPressedWhileHeldDown)
{
    TSurface up = App.Screenshot(Form);
    App.MouseDown(*Exit, { 5, 5 });
    TSurface down = App.Screenshot(Form);
    // The origin is the button's top left corner in the form; one pixel in and down steps past the
    // black frame onto the edge line that changes.
    TPoint origin = Exit->ClientOrigin();
    // The raised edge's highlight gives way to the pressed shadow line just inside the black frame.
    EXPECT_EQ(ColorAt(up, origin.X + 1, origin.Y + 1), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(ColorAt(down, origin.X + 1, origin.Y + 1), ColorToRGB(clBtnShadow));
    App.MouseUp(*Exit, { 5, 5 });
    // A third picture proves that the release restores the raised look.
    TSurface again = App.Screenshot(Form);
    EXPECT_EQ(ColorAt(again, origin.X + 1, origin.Y + 1), ColorToRGB(clBtnHighlight));
}

TEST_F(Buttons, SpaceOrEnterClicksTheFocusedButton)
{
    Exit->SetFocus();
    EXPECT_TRUE(Exit->Focused());
    App.PressKey(Form, VK_SPACE);
    App.PressKey(Form, VK_RETURN);
    // One click from each key, and none for the button without the focus.
    EXPECT_EQ(ExitClicks, 2);
    EXPECT_EQ(OtherClicks, 0);
}

// The form has just two tab stops, so one of the two Tab presses must wrap round from the last to
// the first. Shift+Tab then goes the other way.
TEST_F(Buttons, TabMovesTheFocusInTabOrder)
{
    Other->SetFocus();
    App.PressKey(Form, VK_TAB);
    EXPECT_TRUE(Exit->Focused());
    App.PressKey(Form, VK_TAB);
    EXPECT_TRUE(Other->Focused());
    App.PressKey(Form, VK_TAB, { ssShift });
    EXPECT_TRUE(Exit->Focused());
}

TEST_F(Buttons, AFocusedButtonShowsTheDottedRectangle)
{
    Other->SetFocus();
    TSurface shot = App.Screenshot(Form);
    TPoint origin = Exit->ClientOrigin();
    // Checked without the focus first, so the black found later can only come from gaining it.
    EXPECT_NE(ColorAt(shot, origin.X + 4, origin.Y + 4), clBlack);
    Exit->SetFocus();
    shot = App.Screenshot(Form);
    EXPECT_EQ(ColorAt(shot, origin.X + 4, origin.Y + 4), clBlack);
    // The dots alternate: black at 4, face colour at 5, black again at 6.
    EXPECT_EQ(ColorAt(shot, origin.X + 5, origin.Y + 4), ColorToRGB(clBtnFace));
    EXPECT_EQ(ColorAt(shot, origin.X + 6, origin.Y + 4), clBlack);
}

TEST_F(Buttons, PressingTakesTheFocus)
{
    Other->SetFocus();
    App.Click(*Exit);
    EXPECT_TRUE(Exit->Focused());
}

// The button is nested in a panel, and the focus must go past the panel to it. A form of its own
// is needed because the fixture's is already shown.
TEST_F(Buttons, ShowingAFormFocusesItsFirstTabStop)
{
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    auto* button = new TButton(&form);
    button->SetParent(panel);
    App.Show(form);
    EXPECT_EQ(form.ActiveControl(), button);
}

TEST_F(Buttons, AButtonWithAModalResultAnswersItsModalForm)
{
    TForm dialog(nullptr);
    auto* ok = new TButton(&dialog);
    ok->SetParent(&dialog);
    ok->SetModalResult(IDOK);
    // The click waits in the queue until the dialog's modal loop runs.
    dialog.Show();
    // These go to the window system in window coordinates, hence the button's own position plus 2
    // to land inside it.
    App.System().MouseDown(dialog.WindowId(), ok->Left() + 2, ok->Top() + 2);
    App.System().MouseUp(dialog.WindowId(), ok->Left() + 2, ok->Top() + 2);
    // The press and release ahead in the queue click the button, whose modal result ends the loop
    // and becomes the return value.
    EXPECT_EQ(dialog.ShowModal(), IDOK);
}
