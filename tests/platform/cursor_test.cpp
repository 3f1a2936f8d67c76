/*
 * Checks cursor shapes from their names and numbers to what the window system shows. The codec
 * tests cover conversion to and from layout values, and the layout tests load and write whole
 * forms. The Cursors fixture in between moves a headless pointer over controls and reads the shape
 * back. The order it establishes is the screen's cursor first, then the drag cursor, then the
 * shape of the control under the pointer, where crDefault defers to the parent and ends at the
 * arrow.
 */
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/core/Cursor.h"
#include "platform/core/Exception.h"
#include "platform/forms/Form.h"
#include "platform/forms/LayoutForm.h"
#include "platform/forms/Screen.h"
#include "platform/forms/StandardClasses.h"
#include "platform/layout/LayoutWriter.h"
#include "platform/testing/HeadlessApplication.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace vork;

TEST(CursorNames, EveryStockShapeHasItsClassicNumber)
{
    struct TCase {
        char const* Name;
        int Number;
    };
    static constexpr TCase cases[] = { { "crDefault", 0 }, { "crNone", -1 }, { "crArrow", -2 }, { "crCross", -3 },
        { "crIBeam", -4 }, { "crSize", -5 }, { "crSizeNESW", -6 }, { "crSizeNS", -7 }, { "crSizeNWSE", -8 },
        { "crSizeWE", -9 }, { "crUpArrow", -10 }, { "crHourGlass", -11 }, { "crDrag", -12 }, { "crNoDrop", -13 },
        { "crHSplit", -14 }, { "crVSplit", -15 }, { "crMultiDrag", -16 }, { "crSQLWait", -17 }, { "crNo", -18 },
        { "crAppStart", -19 }, { "crHelp", -20 }, { "crHandPoint", -21 } };
    // Comparing the counts makes a name added to the platform's table but not listed here fail,
    // which the loop alone would miss. It is an ASSERT because the cases are pointless if the
    // tables differ.
    ASSERT_EQ(CursorNames().size(), std::size(cases));
    for (TCase const& c : cases) {
        EXPECT_EQ(IdentToCursor(c.Name), TCursor(c.Number)) << c.Name;
        EXPECT_EQ(CursorToIdent(TCursor(c.Number)), c.Name) << c.Name;
        // Stored by name, read back from the name or from the number alike.
        EXPECT_EQ(TCursorCodec::Encode(TCursor(c.Number)), TLayoutValue(TLayoutIdentifier { c.Name }));
        EXPECT_EQ(TCursorCodec::Decode(TLayoutInteger { c.Number }), TCursor(c.Number));
    }
}

TEST(CursorNames, ANumberWithoutANameIsStoredAsTheNumber)
{
    EXPECT_EQ(CursorToIdent(5), std::nullopt);
    EXPECT_EQ(TCursorCodec::Encode(5), TLayoutValue(TLayoutInteger { 5 }));
    // The lowest 16-bit value is accepted; 32768, one past the highest, is refused in the next
    // test.
    EXPECT_EQ(TCursorCodec::Decode(TLayoutInteger { -32768 }), TCursor(-32768));
}

TEST(CursorNames, OtherValuesAreRefused)
{
    EXPECT_THROW((void)TCursorCodec::Decode(TLayoutIdentifier { "crHand" }), Exception);
    EXPECT_THROW((void)TCursorCodec::Decode(TLayoutIdentifier { "crhandpoint" }), Exception);
    EXPECT_THROW((void)TCursorCodec::Decode(TLayoutInteger { 32768 }), Exception);
    EXPECT_THROW((void)TCursorCodec::Decode(std::string("crCross")), Exception);
}

namespace {

// A form with a panel holding a label, and a label of its own, each 40 x 40 side by side:
//   form (0,0 200x100) | Panel (0,0) > Inner label (5,5 20x20) | Side label (100,0)
struct Cursors : ::testing::Test {
    // Declared before the form so that it is destroyed after it.
    THeadlessApplication App;
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TPanel* Panel = new TPanel(Form.get());
    TLabel* Inner = new TLabel(Form.get());
    TLabel* Side = new TLabel(Form.get());

    Cursors()
    {
        Form->SetClientSize(200, 100);
        Panel->SetParent(Form.get());
        Panel->SetBounds(0, 0, 40, 40);
        Inner->SetParent(Panel);
        Inner->SetBounds(5, 5, 20, 20);
        Inner->SetAutoSize(false);
        Side->SetParent(Form.get());
        Side->SetBounds(100, 0, 40, 40);
        Side->SetAutoSize(false);
        App.Show(*Form);
    }
    // The screen's cursor is not part of the fixture, so a shape left set by a test is cleared
    // here, while App and Form still exist.
    ~Cursors() override { Screen->SetCursor(crDefault); }

    TCursor CursorAt(TControl& control)
    {
        // The point (2, 2) is inside each control used here, and on the panel it misses the inner
        // label, which starts at (5, 5).
        App.MouseMove(control, { 2, 2 });
        return App.System().Cursor();
    }
};

} // namespace

TEST_F(Cursors, TheControlUnderThePointerGivesItsShapeOrItsParentsOrTheArrow)
{
    EXPECT_EQ(CursorAt(*Inner), crArrow);
    Panel->SetCursor(crHandPoint);
    EXPECT_EQ(CursorAt(*Inner), crHandPoint); // crDefault follows the parent
    Inner->SetCursor(crIBeam);
    EXPECT_EQ(CursorAt(*Inner), crIBeam);
    EXPECT_EQ(CursorAt(*Panel), crHandPoint);
    EXPECT_EQ(CursorAt(*Side), crArrow);
    Form->SetCursor(crCross);
    EXPECT_EQ(CursorAt(*Side), crCross);
    // A bare spot on the form: the side label covers only 100 to 140 across and 0 to 40 down.
    App.MouseMove(*Form, { 150, 80 });
    EXPECT_EQ(App.System().Cursor(), crCross);
}

TEST_F(Cursors, ANewShapeUnderTheRestingPointerShowsAtOnce)
{
    EXPECT_EQ(CursorAt(*Side), crArrow);
    // No pointer move follows, so the change itself has to refresh the shape shown.
    Side->SetCursor(crSizeWE);
    EXPECT_EQ(App.System().Cursor(), crSizeWE);
    Panel->SetCursor(crNo); // not under the pointer: nothing asked
    EXPECT_EQ(App.System().Cursor(), crSizeWE);
}

TEST_F(Cursors, ScreenCursorOverridesEveryControlUntilItIsDefaultAgain)
{
    Side->SetCursor(crHandPoint);
    EXPECT_EQ(CursorAt(*Side), crHandPoint);
    Screen->SetCursor(crHourGlass);
    EXPECT_EQ(App.System().Cursor(), crHourGlass);
    EXPECT_EQ(CursorAt(*Panel), crHourGlass);
    EXPECT_EQ(CursorAt(*Side), crHourGlass);
    // With the override gone, the shape comes from the side label, where the pointer was last
    // moved.
    Screen->SetCursor(crDefault);
    EXPECT_EQ(App.System().Cursor(), crHandPoint);
}

TEST_F(Cursors, ADragCursorShowsOverEveryControlButScreenCursorStillWins)
{
    Side->SetCursor(crHandPoint);
    EXPECT_EQ(CursorAt(*Side), crHandPoint);
    App.Application().SetDragCursor(crNoDrop);
    EXPECT_EQ(App.System().Cursor(), crNoDrop);
    EXPECT_EQ(CursorAt(*Side), crNoDrop);
    // The drag cursor is still set at this point, which is what shows that the screen's cursor
    // outranks it.
    Screen->SetCursor(crHourGlass);
    EXPECT_EQ(App.System().Cursor(), crHourGlass);
    Screen->SetCursor(crDefault);
    // An empty optional means no drag cursor, and the control's own shape returns.
    App.Application().SetDragCursor(std::nullopt);
    EXPECT_EQ(App.System().Cursor(), crHandPoint);
}

TEST_F(Cursors, AControlThatGoesIsNoLongerUnderThePointer)
{
    Inner->SetCursor(crCross);
    EXPECT_EQ(CursorAt(*Inner), crCross);
    delete Panel; // takes Inner with it
    // The application has to forget the deleted label, because the next refresh would otherwise
    // ask a destroyed control for its shape.
    EXPECT_EQ(App.Application().ControlUnderPointer(), nullptr);
    // Setting and clearing the screen's cursor forces a refresh without moving the pointer, and
    // with no control under it the arrow is shown.
    Screen->SetCursor(crHourGlass);
    Screen->SetCursor(crDefault);
    EXPECT_EQ(App.System().Cursor(), crArrow);
}

TEST(CursorLayouts, AStoredCursorIsReadByNameOrNumberAndWrittenByName)
{
    THeadlessApplication app;
    // The loader creates controls from the class names in the text, so the classes are registered
    // before it runs.
    RegisterStandardClasses();
    // The labels cover three spellings: -3 has a name and is written back as crCross, 7 has none
    // and stays a number, and the last label has no cursor at all.
    auto form = LoadFormFromText(R"(object Form1: TForm1
  object Panel1: TPanel
    Cursor = crHandPoint
  end
  object Label1: TLabel
    Cursor = -3
  end
  object Label2: TLabel
    Cursor = 7
  end
  object Label3: TLabel
  end
end
)",
        "cursors.txt", {});
    std::string const text = WriteLayout(*form);
    // Right after the position and size, as every control's first properties.
    EXPECT_NE(text.find("Height = 41\n    Cursor = crHandPoint\n    TabOrder"), std::string::npos) << text;
    EXPECT_NE(text.find("Height = 13\n    Cursor = crCross\n    Caption"), std::string::npos) << text;
    EXPECT_NE(text.find("Height = 13\n    Cursor = 7\n    Caption"), std::string::npos) << text;
    // A cursor left at its default is not written, so the last label adds no line.
    EXPECT_EQ(text.find("crDefault"), std::string::npos) << text;
}

TEST(CursorLayouts, AnUnknownCursorIsRefusedWithItsPlace)
{
    THeadlessApplication app;
    RegisterStandardClasses();
    try {
        (void)LoadFormFromText(
            "object Form1: TForm1\n  object Panel1: TPanel\n    Cursor = crFinger\n  end\nend\n", "cursors.txt", {});
        // Reached only if the layout loads without an exception, which would otherwise let the
        // test pass unchecked.
        FAIL() << "read";
    } catch (Exception const& error) {
        EXPECT_STREQ(error.what(), "cursors.txt:3:14: Cursor: unknown cursor 'crFinger'");
    }
}
