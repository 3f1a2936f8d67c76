/*
 * Opens message boxes on a headless application and checks what is recorded, shown and answered. A
 * handler passed to OnMessageBox runs while the MessageBox call is still waiting, so the tests
 * inspect, click or close the open box there, keep what they saw in captured locals and check it
 * once the call has returned. Where no handler is set, the tests with an MB_OK box still get IDOK
 * back.
 */
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/internal/MessageBoxForm.h"
#include "platform/testing/HeadlessApplication.h"
#include "platform/testing/PixelGrid.h"
#include "platform/timers/Timer.h"

#include <gtest/gtest.h>

using namespace vork;

namespace {
struct MessageBoxes : ::testing::Test {
    THeadlessApplication App;
};
}

TEST_F(MessageBoxes, AreRecordedAndAnsweredOk)
{
    int result = App.Application().MessageBox("Hello", "Greeting", MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(App.MessageBoxes().size(), 1u);
    EXPECT_EQ(App.MessageBoxes()[0].Text, "Hello");
    EXPECT_EQ(App.MessageBoxes()[0].Caption, "Greeting");
    EXPECT_EQ(App.MessageBoxes()[0].Flags, MB_OK | MB_ICONINFORMATION);
    // The box's window is gone from the screen afterwards.
    THeadlessWindow* window = App.System().FindWindow(App.MessageBoxes()[0].WindowId);
    // Both ends are accepted: the window may be out of the list altogether, or still be listed but
    // hidden.
    EXPECT_TRUE(window == nullptr || !window->Shown());
}

// The form list is checked on both sides of the call, so a box that stayed behind as a form would
// show up.
TEST_F(MessageBoxes, CanBeShownBeforeAnyFormExists)
{
    EXPECT_TRUE(App.Application().Forms().empty());
    EXPECT_EQ(App.Application().MessageBox("Early", "First", MB_OK), IDOK);
    EXPECT_TRUE(App.Application().Forms().empty());
}

TEST_F(MessageBoxes, KeepOtherWindowsTimersTicking)
{
    TForm form(nullptr);
    App.Show(form);
    TTimer timer(nullptr);
    timer.SetInterval(50);
    int ticks = 0;
    timer.OnTimer = TNotifyEvent([&](TObject*) { ++ticks; });
    // Starts at -1, so a handler that never ran cannot pass for one that saw no ticks.
    int ticksWhileOpen = -1;
    App.OnMessageBox([&](TMessageBoxInfo const&) {
        // 500 ms at an interval of 50 ms gives the 10 ticks expected below, all counted while the
        // box is still open.
        App.AdvanceTime(500);
        ticksWhileOpen = ticks;
    });
    App.Application().MessageBox("Wait", "Box", MB_OK);
    EXPECT_EQ(ticksWhileOpen, 10);
}

TEST_F(MessageBoxes, BlockInputToOtherWindowsWhileOpen)
{
    TForm form(nullptr);
    auto* button = new TButton(&form);
    button->SetParent(&form);
    int clicks = 0;
    button->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
    App.Show(form);
    // Both the click and the close request reach for the form behind the box; neither may take
    // effect. The click repeated after the box has gone must count, which proves the button itself
    // works.
    App.OnMessageBox([&](TMessageBoxInfo const&) {
        App.Click(*button);
        App.RequestClose(form);
    });
    App.Application().MessageBox("Modal", "Box", MB_OK);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(form.WindowShown());
    App.Click(*button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(MessageBoxes, AreAnsweredByTheirButtons)
{
    struct TCase {
        unsigned Flags;
        // Index into the box's Buttons(): 0 is OK or Yes, 1 is Cancel or No.
        int Button;
        int Result;
    };
    for (TCase c : { TCase { MB_OKCANCEL, 1, IDCANCEL }, TCase { MB_OKCANCEL, 0, IDOK }, TCase { MB_YESNO, 1, IDNO },
             TCase { MB_YESNO, 0, IDYES } }) {
        App.OnMessageBox([&](TMessageBoxInfo const&) {
            auto* box = dynamic_cast<TMessageBoxForm*>(App.ModalForm());
            // A failed ASSERT inside the lambda leaves only the lambda; the test body carries on
            // after MessageBox returns.
            ASSERT_NE(box, nullptr);
            App.Click(*box->Buttons().at(static_cast<std::size_t>(c.Button)));
        });
        EXPECT_EQ(App.Application().MessageBox("?", "Choice", c.Flags), c.Result) << c.Flags << " " << c.Button;
    }
}

TEST_F(MessageBoxes, ClosingAnOkBoxGivesOkAndAnOkCancelBoxCancel)
{
    for (auto [flags, result] : { std::pair { MB_OK, IDOK }, std::pair { MB_OKCANCEL, IDCANCEL } }) {
        // The close request goes to the box's window by its id, so no button is involved in the
        // answer.
        App.OnMessageBox([&](TMessageBoxInfo const& info) { App.System().RequestClose(info.WindowId); });
        EXPECT_EQ(App.Application().MessageBox("x", "y", flags), result);
    }
}

TEST_F(MessageBoxes, EscapeAnswersOkAloneOrCancelAndLeavesAYesNoBoxOpen)
{
    struct TCase {
        unsigned Flags;
        int AfterEscape; // the box's modal result right after Escape; 0: still open
    };
    for (TCase c : { TCase { MB_OK, IDOK }, TCase { MB_OKCANCEL, IDCANCEL }, TCase { MB_YESNO, 0 } }) {
        int afterEscape = -1;
        App.OnMessageBox([&](TMessageBoxInfo const&) {
            auto* box = dynamic_cast<TMessageBoxForm*>(App.ModalForm());
            ASSERT_NE(box, nullptr);
            App.PressKey(*box, VK_ESCAPE);
            afterEscape = box->ModalResult();
            // A Yes/No box has no answer for Escape, so its modal result stays 0. The first
            // button, Yes, is then clicked, and the call returns IDYES.
            if (afterEscape == 0)
                App.Click(*box->Buttons().front());
        });
        int const result = App.Application().MessageBox("?", "Escape", c.Flags);
        EXPECT_EQ(afterEscape, c.AfterEscape) << c.Flags;
        EXPECT_EQ(result, c.AfterEscape != 0 ? c.AfterEscape : IDYES) << c.Flags;
    }
}

TEST_F(MessageBoxes, ShowTheTextLineByLineWithTheInformationIcon)
{
    TSurface shot;
    int labelHeight = 0;
    TWindowParams params;
    App.OnMessageBox([&](TMessageBoxInfo const& info) {
        auto* box = dynamic_cast<TMessageBoxForm*>(App.ModalForm());
        ASSERT_NE(box, nullptr);
        // Picture, label height and window parameters are all taken here, because the box is no
        // longer on the screen once the call returns.
        shot = App.Screenshot(*box);
        labelHeight = box->TextLabel()->Height();
        params = App.System().FindWindow(info.WindowId)->Params();
    });
    App.Application().MessageBox("First line\rSecond line\rThird", "Notice", MB_OK | MB_ICONINFORMATION);
    ASSERT_FALSE(shot.IsEmpty());
    TCanvas measure;
    measure.SetFont(TFont {});
    // Two '\r' breaks make three lines, so the label is three times the height of one line in a
    // default font.
    EXPECT_EQ(labelHeight, 3 * measure.TextHeight(" "));
    // The icon at (12, 12): a blue disc with a white stem in the middle, the face colour at its corner.
    EXPECT_EQ(ColorAt(shot, 12 + 16, 12 + 3), clBlue);
    EXPECT_EQ(ColorAt(shot, 12 + 15, 12 + 18), clWhite);
    EXPECT_EQ(ColorAt(shot, 12, 12), ColorToRGB(clBtnFace));
    // The caption and the shape of the window.
    EXPECT_EQ(params.Caption, "Notice");
    EXPECT_TRUE(params.Dialog);
    EXPECT_FALSE(params.Sizeable);
    EXPECT_TRUE(params.Centered);
}

TEST_F(MessageBoxes, WithoutAnIconTheTextStartsAtTheMargin)
{
    int textLeft = -1;
    // Both start values are the opposite of what is expected, so the checks fail if the handler
    // does not run.
    bool hasIcon = true;
    App.OnMessageBox([&](TMessageBoxInfo const&) {
        auto* box = dynamic_cast<TMessageBoxForm*>(App.ModalForm());
        textLeft = box->TextLabel()->Left();
        hasIcon = box->Icon() != nullptr;
    });
    App.Application().MessageBox("Plain", "Box", MB_OK);
    EXPECT_FALSE(hasIcon);
    EXPECT_EQ(textLeft, 12);
}

TEST_F(MessageBoxes, ShowAmpersandsAsTheyAre)
{
    std::string shown;
    App.OnMessageBox([&](TMessageBoxInfo const&) {
        auto* box = dynamic_cast<TMessageBoxForm*>(App.ModalForm());
        shown = box->TextLabel()->Caption();
        // The caption would read the same either way; this flag is what keeps '&' from being taken
        // as an accelerator mark.
        EXPECT_FALSE(box->TextLabel()->ShowAccelChar());
    });
    App.Application().MessageBox("Tom & Jerry", "Box", MB_OK);
    EXPECT_EQ(shown, "Tom & Jerry");
}
