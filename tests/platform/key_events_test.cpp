// Key events of forms and windowed controls: who hears a key, in which order, and what stops it.
#include "platform/controls/Button.h"
#include "platform/forms/Form.h"
#include "platform/forms/internal/TypedCharacter.h"
#include "platform/testing/HeadlessApplication.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace vork;

namespace {

// One key press and the log it must leave: Preview and Focused set the state before it, StopAt
// picks the handler that swallows the key.
struct TKeyCase {
    // Becomes part of the test's name, so it must be unique and made only of letters, digits and
    // underscores.
    char const* Name;
    bool Preview;
    bool Focused;
    // A virtual key code, not a character: 'Q' is 81 whether the key types q or Q.
    int Key;
    TShiftState Shift;
    std::string StopAt; // the handler that sets the key to 0, "" for none
    std::vector<std::string> Expected;
};

class KeyEvents : public ::testing::TestWithParam<TKeyCase> {
protected:
    KeyEvents()
    {
        Form = std::make_unique<TForm>(nullptr);
        Form->SetName("Form");
        Form->SetClientSize(200, 100);
        Button = new TButton(Form.get());
        Button->SetName("Button");
        Button->SetParent(Form.get());
        Button->SetBounds(10, 10, 80, 30);
        // The ampersand makes x the accelerator, which the Alt+X cases press.
        Button->SetCaption("E&xit");
        Button->OnClick = TNotifyEvent([this](TObject*) { Log.emplace_back("Button.Click"); });
        Listen(*Form);
        Listen(*Button);
        App.Show(*Form);
    }

    void Listen(TWinControl& control)
    {
        // The handlers run long after this call has returned, so they hold copies of the name. For
        // the same reason the controls must be named before Listen is called.
        std::string const name = control.Name();
        auto key = [this, name](std::string const& what) {
            return TKeyEvent([this, name, what](TObject*, Word& key, TShiftState) {
                Log.push_back(name + "." + what + " " + std::to_string(key));
                // The entry is written before the key is cleared, so the handler that stops a key
                // still shows in the log. StopAt is read when the key arrives, which lets a test
                // set it after the handlers are in place.
                if (StopAt == name + "." + what)
                    key = 0;
            });
        };
        control.OnKeyDown = key("KeyDown");
        control.OnKeyUp = key("KeyUp");
        control.OnKeyPress = TKeyPressEvent([this, name](TObject*, char& key) {
            // The character is logged as it is, so a space gives "KeyPress" followed by two
            // spaces.
            Log.push_back(name + ".KeyPress " + std::string(1, key));
            if (StopAt == name + ".KeyPress")
                key = 0;
        });
    }

    THeadlessApplication App;
    std::unique_ptr<TForm> Form;
    TButton* Button { nullptr };
    std::string StopAt;
    std::vector<std::string> Log;
};

TEST_P(KeyEvents, ReachTheirHandlersInTheirOrder)
{
    TKeyCase const& c = GetParam();
    Form->SetKeyPreview(c.Preview);
    // The focus is set in both branches, so the outcome does not hang on what showing the form
    // made active.
    if (c.Focused)
        Button->SetFocus();
    else
        Form->SetActiveControl(nullptr);
    StopAt = c.StopAt;
    // One call covers press and release, which is why the expected logs run from KeyDown to KeyUp.
    App.PressKey(*Form, c.Key, c.Shift);
    EXPECT_EQ(Log, c.Expected);
}

// With preview the form hears each event before the button. A KeyDown set to 0 ends the rest of
// the press, so later KeyDown handlers, the character, the accelerator and the click of the space
// bar are all left out; the release is a separate event and still arrives. Alt+X logs 88 and a
// click but no KeyPress. Tab is used up for moving the focus before any KeyDown handler runs, so
// only its KeyUp 9 is logged.
INSTANTIATE_TEST_SUITE_P(Keys, KeyEvents,
    ::testing::Values(TKeyCase { "TheFocusedControlAloneWithoutPreview", false, true, 'Q', {}, "",
                          { "Button.KeyDown 81", "Button.KeyPress q", "Button.KeyUp 81" } },
        TKeyCase { "TheFormFirstWithPreview", true, true, 'Q', { ssShift }, "",
            { "Form.KeyDown 81", "Button.KeyDown 81", "Form.KeyPress Q", "Button.KeyPress Q", "Form.KeyUp 81",
                "Button.KeyUp 81" } },
        TKeyCase { "TheFormOnceWhenNothingHasTheFocus", true, false, 'Q', {}, "",
            { "Form.KeyDown 81", "Form.KeyPress q", "Form.KeyUp 81" } },
        TKeyCase { "TheFormStopsTheKey", true, true, 'Q', {}, "Form.KeyDown",
            { "Form.KeyDown 81", "Form.KeyUp 81", "Button.KeyUp 81" } },
        TKeyCase { "TheControlStopsTheCharacter", true, true, 'Q', {}, "Button.KeyDown",
            { "Form.KeyDown 81", "Button.KeyDown 81", "Form.KeyUp 81", "Button.KeyUp 81" } },
        TKeyCase { "TheFormStopsTheCharacter", true, true, 'Q', {}, "Form.KeyPress",
            { "Form.KeyDown 81", "Button.KeyDown 81", "Form.KeyPress q", "Form.KeyUp 81", "Button.KeyUp 81" } },
        TKeyCase { "TheFormStopsTheKeyUp", true, true, 'Q', {}, "Form.KeyUp",
            { "Form.KeyDown 81", "Button.KeyDown 81", "Form.KeyPress q", "Button.KeyPress q", "Form.KeyUp 81" } },
        TKeyCase {
            "AnArrowTypesNoCharacter", false, true, VK_LEFT, {}, "", { "Button.KeyDown 37", "Button.KeyUp 37" } },
        TKeyCase { "TheAcceleratorAfterTheKeyEvents", false, true, 'X', { ssAlt }, "",
            { "Button.KeyDown 88", "Button.Click", "Button.KeyUp 88" } },
        TKeyCase { "AStoppedKeyPressesNoAccelerator", false, true, 'X', { ssAlt }, "Button.KeyDown",
            { "Button.KeyDown 88", "Button.KeyUp 88" } },
        TKeyCase { "SpaceClicksTheFocusedButtonAfterItsHandler", false, true, VK_SPACE, {}, "",
            { "Button.KeyDown 32", "Button.Click", "Button.KeyPress  ", "Button.KeyUp 32" } },
        TKeyCase { "AStoppedSpaceDoesNotClick", false, true, VK_SPACE, {}, "Button.KeyDown",
            { "Button.KeyDown 32", "Button.KeyUp 32" } },
        TKeyCase {
            "TabMovesTheFocusBeforeAnyHandler", true, true, VK_TAB, {}, "", { "Form.KeyUp 9", "Button.KeyUp 9" } }),
    [](auto const& info) { return std::string(info.param.Name); });

struct TTypedCase {
    char const* Name;
    int Key;
    TShiftState Shift;
    // Empty means that the key types no character at all, which is not the same as typing the
    // character 0.
    std::optional<char> Expected;
};

class TypedCharacters : public ::testing::TestWithParam<TTypedCase> { };

TEST_P(TypedCharacters, FollowTheUsLayout)
{
    // A plain function of key and shift state, so these cases need no form and no application.
    EXPECT_EQ(TypedCharacter(GetParam().Key, GetParam().Shift), GetParam().Expected);
}

// Ctrl with a letter gives the letter's place in the alphabet: C is the third, so '\x03'. Ctrl
// with a digit gives nothing, and Alt suppresses even a letter.
INSTANTIATE_TEST_SUITE_P(Keys, TypedCharacters,
    ::testing::Values(TTypedCase { "SmallLetter", 'A', {}, 'a' },
        TTypedCase { "CapitalWithShift", 'Z', { ssShift }, 'Z' },
        TTypedCase { "ControlCharacter", 'C', { ssCtrl }, '\x03' }, TTypedCase { "Digit", '7', {}, '7' },
        TTypedCase { "ShiftedDigit", '1', { ssShift }, '!' }, TTypedCase { "KeypadDigit", VK_NUMPAD9, {}, '9' },
        TTypedCase { "Enter", VK_RETURN, {}, '\r' }, TTypedCase { "Escape", VK_ESCAPE, {}, '\x1b' },
        TTypedCase { "Backspace", VK_BACK, {}, '\b' }, TTypedCase { "AltTypesNothing", 'A', { ssAlt }, std::nullopt },
        TTypedCase { "ControlDigitTypesNothing", '1', { ssCtrl }, std::nullopt },
        TTypedCase { "ArrowTypesNothing", VK_DOWN, {}, std::nullopt }),
    [](auto const& info) { return std::string(info.param.Name); });

} // namespace
