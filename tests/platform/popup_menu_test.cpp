/*
 * Drives popup menus with headless mouse and key input and checks which levels open, what is
 * highlighted, how it is drawn and which command fires. While a menu is open,
 * Application().OpenMenu() gives a session whose levels are windows, the top menu first and then
 * each open sub-menu. The fixture's helpers send input through the main form's window and read the
 * outcome from that session. The last tests need no open menu: they check menu items alone and
 * menus stored as layout text.
 */
#include "platform/controls/Button.h"
#include "platform/controls/MenuItem.h"
#include "platform/controls/Panel.h"
#include "platform/controls/PopupMenu.h"
#include "platform/core/Exception.h"
#include "platform/draw/Color.h"
#include "platform/forms/Form.h"
#include "platform/forms/LayoutForm.h"
#include "platform/forms/StandardClasses.h"
#include "platform/forms/internal/MenuSession.h"
#include "platform/forms/internal/MenuWindow.h"
#include "platform/layout/LayoutWriter.h"
#include "platform/testing/HeadlessApplication.h"
#include "platform/testing/PixelGrid.h"
#include "tests/support/PngImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vork;

namespace {

// A form at (100, 50) on the screen with a panel whose menu is
//   &Fast | - | &Disabled (disabled) | &Options > [&Colored (checked), &Multiplay] | Hidden (invisible) | E&xit Ctrl+X
struct PopupMenus : ::testing::Test {
    // Declared first, so it exists before the form is built and outlives it when the fixture is
    // torn down.
    THeadlessApplication App;
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TPanel* Panel = new TPanel(Form.get());
    TPopupMenu* Menu = new TPopupMenu(Form.get());
    TMenuItem* Options = nullptr;
    std::vector<std::string> Clicked;
    // Set inside OnClick, so it tells the state at the moment the command runs and not merely
    // afterwards.
    bool MenuWasClosedAtClick { false };

    PopupMenus()
    {
        // Only the position counts here, as the client size is set next. MouseAt relies on these
        // same 100 and 50.
        Form->SetBounds(100, 50, 0, 0);
        Form->SetClientSize(400, 300);
        Panel->SetParent(Form.get());
        Panel->SetBounds(0, 0, 200, 200);
        Panel->SetPopupMenu(Menu);
        // The order of these calls fixes the row numbers used below: Fast 0, separator 1, Disabled
        // 2, Options 3 and Exit 4, since Hidden gets no row.
        Add(Menu->Items(), "&Fast");
        Add(Menu->Items(), "-");
        Add(Menu->Items(), "&Disabled")->SetEnabled(false);
        Options = Add(Menu->Items(), "&Options");
        Add(*Options, "&Colored")->SetChecked(true);
        Add(*Options, "&Multiplay");
        Add(Menu->Items(), "Hidden")->SetVisible(false);
        Add(Menu->Items(), "E&xit")->SetShortCut(scCtrl | 'X');
        App.Show(*Form);
    }

    // Every item is owned by the form, whichever item it hangs under. Its handler keeps a copy of
    // the caption, ampersand included, so Clicked holds texts such as "&Fast".
    TMenuItem* Add(TMenuItem& parent, std::string const& caption)
    {
        auto* item = new TMenuItem(Form.get());
        item->SetCaption(caption);
        item->OnClick = TNotifyEvent([this, caption](TObject*) {
            Clicked.push_back(caption);
            // The session must be gone and no menu window visible. Asking for at least one window
            // keeps the last condition from being met by an empty list.
            MenuWasClosedAtClick = App.Application().OpenMenu() == nullptr && App.System().Windows().size() >= 1
                && !AnyMenuWindowShown();
        });
        parent.Add(item);
        return item;
    }

    bool AnyMenuWindowShown()
    {
        for (THeadlessWindow* window : App.System().Windows()) {
            // Hidden menu windows do not count, even if the system still lists them.
            if (window->Shown() && window->Params().Popup == TPopupKind::pkMenu)
                return true;
        }
        return false;
    }

    // The point is relative to the control; adding its origin gives the position in the form's
    // window. ProcessMessages then handles the input, so the menu is already open when the caller
    // goes on.
    void RightClick(TControl& control, TPoint point)
    {
        TPoint const origin = control.ClientOrigin();
        App.System().MouseDown(Form->WindowId(), origin.X + point.X, origin.Y + point.Y, {}, 1, mbRight);
        App.System().MouseUp(Form->WindowId(), origin.X + point.X, origin.Y + point.Y, {}, mbRight);
        App.ProcessMessages();
    }
    // Keys go to the form even while a menu is open; the menu picks them up from there.
    void Key(int key) { App.PressKey(*Form, key); }

    // 0 without an open menu, 1 for the top level alone, and one more for each open sub-menu.
    [[nodiscard]] std::size_t Depth()
    {
        auto const* menu = App.Application().OpenMenu();
        return menu ? menu->Levels().size() : 0;
    }
    // Needs an open menu with more than that many levels; tests assert Depth() first where a
    // sub-menu is expected.
    [[nodiscard]] TMenuWindow& Level(std::size_t level) { return *App.Application().OpenMenu()->Levels()[level]; }
    // The caption highlighted in the deepest level.
    [[nodiscard]] std::string Highlighted()
    {
        TMenuWindow& window = Level(Depth() - 1);
        // Selected() counts shown rows, so it indexes Shown() and not the item list, where Hidden
        // has a place too. A negative value means no row is highlighted.
        return window.Selected() < 0 ? "(none)"
                                     : window.Shown()[static_cast<std::size_t>(window.Selected())]->Caption();
    }
    // The centre of a shown item's row on the screen.
    [[nodiscard]] TPoint RowCentre(std::size_t level, int index)
    {
        TMenuWindow& window = Level(level);
        TRect const row = window.ItemRect(index);
        // ItemRect is relative to the menu window, so the window's position is added to get a
        // screen point.
        return { window.Left() + (row.Left + row.Right) / 2, window.Top() + (row.Top + row.Bottom) / 2 };
    }
    // Mouse input given in screen coordinates, as the grab delivers it to the main window.
    void MouseAt(TWindowEventKind kind, TPoint screen)
    {
        // Takes off the form's position from the fixture: screen (130, 90) becomes (30, 40) in its
        // window. If the form is placed elsewhere, these numbers have to change with it.
        App.System().Post({ .Kind = kind, .WindowId = Form->WindowId(), .X = screen.X - 100, .Y = screen.Y - 50 });
        App.ProcessMessages();
    }
};

} // namespace

TEST_F(PopupMenus, ARightReleaseOpensTheMenuAtThePointerAsAGrabbingPopup)
{
    RightClick(*Panel, { 30, 40 });
    ASSERT_EQ(Depth(), 1u);
    TMenuWindow& top = Level(0);
    // The form's 100 plus the 30 clicked in the panel, which sits at the form's origin; likewise
    // 50 plus 40 below.
    EXPECT_EQ(top.ScreenRect().Left, 130);
    EXPECT_EQ(top.ScreenRect().Top, 90);
    THeadlessWindow* native = App.System().FindWindow(top.WindowId());
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->Params().Popup, TPopupKind::pkMenu);
    EXPECT_TRUE(native->PointerGrabbed());
    EXPECT_EQ(native->ClientOrigin(), (TPoint { 130, 90 }));
    EXPECT_EQ(top.Shown().size(), 5u); // the invisible item is left out
    EXPECT_EQ(Menu->PopupComponent(), Panel);
}

TEST_F(PopupMenus, AMenuNearTheEdgeOpensToTheLeftAndAbove)
{
    TSize const size { 100, 80 };
    TRect const work { 0, 0, 800, 600 };
    EXPECT_EQ(TMenuSession::TopLevelPlace({ 300, 200 }, size, work), (TPoint { 300, 200 }));
    // 750 + 100 passes the right edge at 800 and 560 + 80 the bottom at 600, so the menu ends at
    // the pointer instead: 750 - 100 and 560 - 80.
    EXPECT_EQ(TMenuSession::TopLevelPlace({ 750, 560 }, size, work), (TPoint { 650, 480 }));
    // The sub-menu overlaps the parent's frame by 3, giving 400 - 3 = 397, and starts 3 above its
    // row, 230 - 3 = 227. In the second case 747 + 100 would pass 800, so it goes to the left: 650
    // + 3 - 100 = 553.
    EXPECT_EQ(
        TMenuSession::SubMenuPlace({ 300, 200, 400, 300 }, { 303, 230, 397, 248 }, size, work), (TPoint { 397, 227 }));
    EXPECT_EQ(
        TMenuSession::SubMenuPlace({ 650, 200, 750, 300 }, { 653, 230, 747, 248 }, size, work), (TPoint { 553, 227 }));
}

TEST_F(PopupMenus, UpAndDownSkipSeparatorsAndDisabledItemsAndWrapRound)
{
    RightClick(*Panel, { 10, 10 });
    EXPECT_EQ(Highlighted(), "(none)");
    std::vector<std::string> seen;
    // The comma makes the key take effect before the highlight is read. The fourth Down wraps from
    // Exit to Fast, and the first Up wraps back again.
    for (int key : { VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_UP, VK_UP })
        Key(key), seen.push_back(Highlighted());
    EXPECT_EQ(seen, (std::vector<std::string> { "&Fast", "&Options", "E&xit", "&Fast", "E&xit", "&Options" }));
}

TEST_F(PopupMenus, RightAndLeftGoIntoAndOutOfASubMenu)
{
    RightClick(*Panel, { 10, 10 });
    Key(VK_DOWN);
    Key(VK_RIGHT); // Fast has no sub-menu
    EXPECT_EQ(Depth(), 1u);
    Key(VK_DOWN);
    Key(VK_RIGHT);
    ASSERT_EQ(Depth(), 2u);
    // Opening by key highlights the first item of the sub-menu at once.
    EXPECT_EQ(Highlighted(), "&Colored");
    // Beside its row, overlapping the parent's frame.
    EXPECT_EQ(Level(1).ScreenRect().Left, Level(0).ScreenRect().Right - 3);
    Key(VK_DOWN);
    EXPECT_EQ(Highlighted(), "&Multiplay");
    Key(VK_LEFT);
    EXPECT_EQ(Depth(), 1u);
    // Going back leaves the highlight on the row the sub-menu came from.
    EXPECT_EQ(Highlighted(), "&Options");
    Key(VK_LEFT); // the top level stays
    EXPECT_EQ(Depth(), 1u);
}

TEST_F(PopupMenus, ChoosingClosesEveryLevelAndThenFiresOnClick)
{
    struct TCase {
        char const* Name;
        std::vector<int> Keys;
        char const* Fired;
    };
    // In the second case two Downs reach Options, where Return opens the sub-menu instead of
    // firing; Down and Space then choose Multiplay. In the third, 'O' opens the same sub-menu and
    // 'M' is looked up there.
    std::vector<TCase> const cases = {
        { "enter", { VK_DOWN, VK_RETURN }, "&Fast" },
        { "space in a sub-menu", { VK_DOWN, VK_DOWN, VK_RETURN, VK_DOWN, VK_SPACE }, "&Multiplay" },
        { "accelerators", { 'O', 'M' }, "&Multiplay" },
        { "accelerator of the top level", { 'X' }, "E&xit" },
    };
    for (TCase const& c : cases) {
        SCOPED_TRACE(c.Name);
        // The choice closes the menu, so each case opens it anew and must start with no earlier
        // clicks recorded.
        Clicked.clear();
        MenuWasClosedAtClick = false;
        RightClick(*Panel, { 10, 10 });
        for (int key : c.Keys)
            Key(key);
        EXPECT_EQ(Clicked, (std::vector<std::string> { c.Fired }));
        EXPECT_TRUE(MenuWasClosedAtClick);
        EXPECT_EQ(Depth(), 0u);
    }
}

TEST_F(PopupMenus, DisabledItemsCannotBeChosen)
{
    RightClick(*Panel, { 10, 10 });
    // The letter does belong to the Disabled item, yet the menu must neither fire nor close.
    Key('D');
    EXPECT_EQ(Depth(), 1u);
    EXPECT_TRUE(Clicked.empty());
}

TEST_F(PopupMenus, EscapeClosesTheDeepestLevelThenTheMenuWithoutACommand)
{
    RightClick(*Panel, { 10, 10 });
    Key('O');
    ASSERT_EQ(Depth(), 2u);
    Key(VK_ESCAPE);
    EXPECT_EQ(Depth(), 1u);
    Key(VK_ESCAPE);
    EXPECT_EQ(Depth(), 0u);
    EXPECT_FALSE(AnyMenuWindowShown());
    EXPECT_TRUE(Clicked.empty());
}

TEST_F(PopupMenus, APressOutsideClosesTheMenuAndGoesNowhere)
{
    int presses = 0;
    Panel->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++presses; };
    RightClick(*Panel, { 10, 10 });
    // Back to zero after the menu has opened, so that the right press which opened it cannot be
    // counted.
    presses = 0;
    // The point lies over the panel, so its handler would count the press if the menu let it
    // through.
    App.MouseDown(*Panel, { 150, 150 });
    App.MouseUp(*Panel, { 150, 150 });
    EXPECT_EQ(Depth(), 0u);
    EXPECT_TRUE(Clicked.empty());
    EXPECT_EQ(presses, 0);
    // The next press is the panel's again.
    App.MouseDown(*Panel, { 150, 150 });
    EXPECT_EQ(presses, 1);
}

TEST_F(PopupMenus, ThePointerHighlightsOpensSubMenusAndAReleaseChooses)
{
    RightClick(*Panel, { 10, 10 });
    MouseAt(TWindowEventKind::MouseMove, RowCentre(0, 0));
    EXPECT_EQ(Highlighted(), "&Fast");
    // Row 3 is Options, as the separator and the disabled item count as rows.
    MouseAt(TWindowEventKind::MouseMove, RowCentre(0, 3));
    ASSERT_EQ(Depth(), 2u); // the sub-menu opens on its own
    EXPECT_EQ(Level(0).Selected(), 3);
    MouseAt(TWindowEventKind::MouseMove, RowCentre(1, 1));
    EXPECT_EQ(Highlighted(), "&Multiplay");
    // A release on a separator, or on the item whose sub-menu is open, chooses nothing.
    MouseAt(TWindowEventKind::MouseUp, RowCentre(0, 3));
    EXPECT_TRUE(Clicked.empty());
    // The release on Options left the menu open, so the pointer can return to Multiplay and choose
    // it.
    MouseAt(TWindowEventKind::MouseMove, RowCentre(1, 1));
    MouseAt(TWindowEventKind::MouseUp, RowCentre(1, 1));
    EXPECT_EQ(Clicked, (std::vector<std::string> { "&Multiplay" }));
    EXPECT_EQ(Depth(), 0u);
}

TEST_F(PopupMenus, ShiftF10AndTheMenuKeyOpenTheFocusedControlsMenu)
{
    auto* button = new TButton(Form.get());
    button->SetParent(Form.get());
    button->SetBounds(250, 20, 80, 24);
    button->SetPopupMenu(Menu);
    // The keys are sent to the form, so the active control decides whose menu opens.
    Form->SetActiveControl(button);
    for (TShiftState shift : { TShiftState { ssShift } }) {
        App.PressKey(*Form, VK_F10, shift);
        ASSERT_EQ(Depth(), 1u);
        // The button's top left corner on the screen, 100 + 250 and 50 + 20; no pointer position
        // is involved.
        EXPECT_EQ(Level(0).ScreenRect().Left, 350);
        EXPECT_EQ(Level(0).ScreenRect().Top, 70);
        // Closes the menu again, so the menu key below has to open a new one.
        Key(VK_ESCAPE);
    }
    Key(VK_APPS);
    EXPECT_EQ(Depth(), 1u);
    EXPECT_EQ(Menu->PopupComponent(), button);
}

TEST_F(PopupMenus, AutoPopupOffLeavesTheRightButtonAlone)
{
    Menu->SetAutoPopup(false);
    RightClick(*Panel, { 10, 10 });
    EXPECT_EQ(Depth(), 0u);
    // The setting only stops the menu opening by itself; a call from code still shows it.
    Menu->Popup(200, 200);
    EXPECT_EQ(Depth(), 1u);
}

TEST_F(PopupMenus, TheMenuIsDrawnClassic)
{
    RightClick(*Panel, { 10, 10 });
    Key(VK_DOWN); // Fast highlighted
    Key('O');     // Colored (checked) in the sub-menu
    // Up from the first row wraps to Multiplay. Colored must lose the highlight, or its mark
    // column would not have the plain menu background that the check below compares with.
    Key(VK_UP);   // Multiplay highlighted, Colored not
    TMenuWindow& top = Level(0);
    TSurface shot = App.Screenshot(top);
    int const w = shot.Width();
    // Raised frame: light outside top-left, dark outside bottom-right.
    EXPECT_EQ(ColorAt(shot, 0, 5), ColorToRGB(clBtnFace));
    EXPECT_EQ(ColorAt(shot, w - 1, 5), ColorToRGB(cl3DDkShadow));
    EXPECT_EQ(ColorAt(shot, 1, 5), ColorToRGB(clBtnHighlight));
    // The Options row is the highlight bar while its sub-menu is open; the separator an etched line.
    TRect const options = top.ItemRect(3);
    EXPECT_EQ(ColorAt(shot, options.Left + 1, options.Top + 1), ColorToRGB(clHighlight));
    TRect const line = top.ItemRect(1);
    // The etched line is two strips of one pixel each, shadow in row 3 of the separator and
    // highlight in row 4.
    EXPECT_TRUE(RectIsColor(shot, Rect(line.Left, line.Top + 3, line.Right, line.Top + 4), ColorToRGB(clBtnShadow)));
    EXPECT_TRUE(RectIsColor(shot, Rect(line.Left, line.Top + 4, line.Right, line.Top + 5), ColorToRGB(clBtnHighlight)));
    // The check mark of Colored sits in the mark column; Multiplay's row has none.
    TMenuWindow& sub = Level(1);
    TSurface subShot = App.Screenshot(sub);
    TRect const colored = sub.ItemRect(0);
    TRect const multiplay = sub.ItemRect(1);
    // Colored's row is not highlighted, so any pixel in this 16-pixel column that differs from the
    // menu colour comes from the mark. For Multiplay the whole column must be highlight colour.
    EXPECT_FALSE(
        RectIsColor(subShot, Rect(colored.Left, colored.Top, colored.Left + 16, colored.Bottom), ColorToRGB(clMenu)));
    EXPECT_TRUE(RectIsColor(
        subShot, Rect(multiplay.Left, multiplay.Top, multiplay.Left + 16, multiplay.Bottom), ColorToRGB(clHighlight)));
    // The sub-menu arrow at the right of the Options row, in the highlighted text's colour.
    EXPECT_FALSE(RectIsColor(
        shot, Rect(options.Right - 12, options.Top, options.Right - 4, options.Bottom), ColorToRGB(clHighlight)));
}

TEST(MenuItems, CheckingARadioItemUnchecksItsGroup)
{
    TMenuItem parent(nullptr);
    TMenuItem a(nullptr), b(nullptr), c(nullptr), other(nullptr);
    for (TMenuItem* item : { &a, &b, &c, &other }) {
        item->SetRadioItem(true);
        parent.Add(item);
    }
    // Moves this item out of the group the others share before anything is checked, so checking b
    // clears a but not this one.
    other.SetGroupIndex(2);
    other.SetChecked(true);
    a.SetChecked(true);
    b.SetChecked(true);
    EXPECT_FALSE(a.Checked());
    EXPECT_TRUE(b.Checked());
    EXPECT_TRUE(other.Checked());
}

TEST(MenuItems, ShortCutsReadAsTheClassicPlatformWritesThem)
{
    EXPECT_EQ(ShortCutToText(scCtrl | 'S'), "Ctrl+S");
    // A shortcut is one number, modifier bits combined with a key code. 0 stands for none and
    // gives an empty text.
    EXPECT_EQ(ShortCutToText(scShift | VK_F10), "Shift+F10");
    EXPECT_EQ(ShortCutToText(scAlt | VK_DELETE), "Alt+Del");
    EXPECT_EQ(ShortCutToText(0), "");
}

// The panel only refers to the menu; when the menu is destroyed first, the panel's reference must
// become null and not dangle.
TEST(MenuItems, AMenuThatGoesIsNoControlsMenuAnyMore)
{
    TPanel panel(nullptr);
    auto menu = std::make_unique<TPopupMenu>(nullptr);
    panel.SetPopupMenu(menu.get());
    menu.reset();
    EXPECT_EQ(panel.PopupMenu(), nullptr);
}

namespace {
// Panel1 names PopupMenu1 before that object appears, so the reference can only be resolved once
// the menu has been read. The shortcut 16451 is 16384 + 67, the value of scCtrl | 'C'.
constexpr char const* MenuLayout = R"(object Form1: TForm1
  object Panel1: TPanel
    PopupMenu = PopupMenu1
  end
  object PopupMenu1: TPopupMenu
    object Fast1: TMenuItem
      Caption = '&Fast'
      Checked = True
      RadioItem = True
      OnClick = FastClick
    end
    object N1: TMenuItem
      Caption = '-'
    end
    object Options1: TMenuItem
      Caption = '&Options'
      object Colored1: TMenuItem
        Caption = '&Colored'
        ShortCut = 16451
      end
    end
  end
end
)";
}

TEST(MenuLayouts, AStoredMenuOpensWithItsReferenceResolvedAndWritesBackTheSame)
{
    THeadlessApplication app;
    RegisterStandardClasses();
    int fast = 0;
    TLayoutHandlers handlers;
    handlers.Add("FastClick", [&](TObject*) { ++fast; });
    auto form = LoadFormFromText(MenuLayout, "menu.txt", handlers);
    auto* panel = dynamic_cast<TPanel*>(form->FindComponent("Panel1"));
    auto* menu = dynamic_cast<TPopupMenu*>(form->FindComponent("PopupMenu1"));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(panel->PopupMenu(), menu);
    ASSERT_EQ(menu->Items().Count(), 3);
    EXPECT_EQ(menu->Items().Items()[2]->Items()[0]->ShortCut(), TShortCut(scCtrl | 'C'));
    // Click runs the handler bound by name from the layout, with no menu open.
    menu->Items().Items()[0]->Click();
    EXPECT_EQ(fast, 1);
    std::string const text = WriteLayout(*form);
    EXPECT_NE(text.find("    PopupMenu = PopupMenu1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  object PopupMenu1: TPopupMenu\n    object Fast1: TMenuItem\n      Caption = '&Fast'\n"
                        "      Checked = True\n      RadioItem = True\n      OnClick = FastClick\n"),
        std::string::npos)
        << text;
    // The written text is loaded and written once more; it must come out unchanged, so writing
    // loses nothing that reading needs. The same handlers are passed because the text still names
    // FastClick.
    auto again = LoadFormFromText(text, "again.txt", handlers);
    EXPECT_EQ(WriteLayout(*again), text);
}

TEST(MenuLayouts, AnUnknownMenuNameIsRefusedWithItsPlace)
{
    THeadlessApplication app;
    RegisterStandardClasses();
    struct TCase {
        char const* Name;
        char const* Text;
        char const* Error;
    };
    // The place is line and column counted from 1: four spaces, "PopupMenu" and " = " take 16
    // columns, so the value starts at 17. The second case names a component that exists but has
    // the wrong class.
    static TCase const cases[] = {
        { "unknown", "object Form1: TForm1\n  object Panel1: TPanel\n    PopupMenu = PopupMenu2\n  end\nend\n",
            "menu.txt:3:17: PopupMenu: unknown popup menu 'PopupMenu2'" },
        { "not a menu", "object Form1: TForm1\n  object Panel1: TPanel\n    PopupMenu = Panel1\n  end\nend\n",
            "menu.txt:3:17: PopupMenu: 'Panel1' is not a popup menu" },
    };
    for (TCase const& c : cases) {
        try {
            (void)LoadFormFromText(c.Text, "menu.txt", {});
            // Reached only when loading did not throw, which is a failure in each case.
            ADD_FAILURE() << c.Name << ": read";
        } catch (Exception const& error) {
            EXPECT_STREQ(error.what(), c.Error) << c.Name;
        }
    }
}
