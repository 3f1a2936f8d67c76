/*
 * Checks how controls in a parent tree pass on colour and font, how alignment places them, and how
 * they join and leave a parent. The ControlTree fixture builds a form with a panel and a block on
 * it, and a second block on the panel, so that a change on the form can be followed through one or
 * two levels. A control follows its parent until it is given a value of its own, and each test
 * breaks or restores that link and then changes the parent. Size changes come both from code and
 * through the headless window.
 */
#include "platform/controls/Panel.h"
#include "platform/core/PropertyList.h"
#include "platform/forms/Form.h"
#include "platform/testing/HeadlessApplication.h"
#include "tests/support/SolidBlock.h"

#include <gtest/gtest.h>

using namespace vork;

namespace {
struct ControlTree : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the application exists for as
    // long as the form. The form must also come before the controls, which it owns and deletes.
    THeadlessApplication App;
    TForm Form { nullptr };
    TPanel* Panel = new TPanel(&Form);
    TSolidBlock* OnForm = new TSolidBlock(&Form, clRed);
    TSolidBlock* OnPanel = new TSolidBlock(&Form, clLime);

    ControlTree()
    {
        Form.SetClientSize(200, 100);
        // The owner given to the constructor settles only lifetime. The place in the tree, and
        // with it the inherited colour and font, comes from SetParent.
        Panel->SetParent(&Form);
        OnForm->SetParent(&Form);
        OnPanel->SetParent(Panel);
    }
};
}

TEST_F(ControlTree, ParentColourReachesFollowersDownTheTree)
{
    Form.SetColor(clTeal);
    EXPECT_EQ(Panel->Color(), clTeal);
    EXPECT_EQ(OnForm->Color(), clTeal);
    EXPECT_EQ(OnPanel->Color(), clTeal);
}

TEST_F(ControlTree, OwnColourStopsFollowingButStillPassesOn)
{
    Panel->SetColor(clNavy);
    EXPECT_FALSE(Panel->ParentColor());
    Form.SetColor(clTeal);
    EXPECT_EQ(Panel->Color(), clNavy);
    EXPECT_EQ(OnPanel->Color(), clNavy); // follows the panel, which no longer follows the form
    EXPECT_EQ(OnForm->Color(), clTeal);
}

TEST_F(ControlTree, SettingTheParentsOwnColourStillClearsParentColor)
{
    // The value does not change here, yet setting it must still cut the link, so that the form's
    // later change to clTeal does not arrive.
    Panel->SetColor(Form.Color());
    EXPECT_FALSE(Panel->ParentColor());
    Form.SetColor(clTeal);
    EXPECT_NE(Panel->Color(), clTeal);
}

TEST_F(ControlTree, ParentColorTrueTakesTheParentsColourAgain)
{
    OnForm->SetColor(clNavy);
    Form.SetColor(clTeal);
    OnForm->SetParentColor(true);
    EXPECT_EQ(OnForm->Color(), clTeal);
}

TEST_F(ControlTree, ParentFontReachesFollowers)
{
    Form.Font().SetName("Century Gothic");
    Form.Font().SetHeight(-16);
    EXPECT_EQ(Panel->Font().Name(), "Century Gothic");
    EXPECT_EQ(OnPanel->Font().Height(), -16);
    EXPECT_TRUE(OnPanel->ParentFont());
}

TEST_F(ControlTree, AFontChangedInPlaceIsTheControlsOwn)
{
    // Changing one attribute makes the whole font the control's own, so the new name set on the
    // form below reaches the panel but not this block.
    OnPanel->Font().SetColor(clMaroon);
    EXPECT_FALSE(OnPanel->ParentFont());
    Form.Font().SetName("KlingonBlade");
    EXPECT_EQ(Panel->Font().Name(), "KlingonBlade");
    EXPECT_NE(OnPanel->Font().Name(), "KlingonBlade");
    EXPECT_EQ(OnPanel->Font().Color(), clMaroon);
}

TEST_F(ControlTree, SetFontClearsParentFont)
{
    TFont font;
    font.SetName("Oswald Conspiracy");
    OnForm->SetFont(font);
    EXPECT_FALSE(OnForm->ParentFont());
    EXPECT_EQ(OnForm->Font().Name(), "Oswald Conspiracy");
    // Following again drops the control's own font for the parent's at once, without waiting for
    // the parent to change.
    OnForm->SetParentFont(true);
    EXPECT_EQ(OnForm->Font().Name(), Form.Font().Name());
}

TEST_F(ControlTree, AChildTakesItsNewParentsColourAndFont)
{
    Panel->SetColor(clNavy);
    Panel->Font().SetHeight(-20);
    OnForm->SetParent(Panel);
    EXPECT_EQ(OnForm->Color(), clNavy);
    EXPECT_EQ(OnForm->Font().Height(), -20);
}

TEST_F(ControlTree, AlignedControlsFollowTheirParentsResize)
{
    auto* top = new TPanel(&Form);
    top->SetParent(&Form);
    top->SetBounds(5, 30, 50, 20);
    top->SetAlign(alTop);
    auto* bottom = new TPanel(&Form);
    bottom->SetParent(&Form);
    bottom->SetBounds(5, 10, 50, 15);
    bottom->SetAlign(alBottom);
    // Alignment replaces position and width but keeps height: the top panel stays 20 high, and the
    // bottom one, 15 high, starts at 100 - 15 = 85.
    EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 200, 20));
    EXPECT_EQ(bottom->BoundsRect(), Rect(0, 85, 200, 100));

    Form.SetClientSize(300, 150);
    EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 300, 20));
    // The bottom edge moves to 150, so the top is 150 - 15 = 135.
    EXPECT_EQ(bottom->BoundsRect(), Rect(0, 135, 300, 150));
    EXPECT_EQ(Panel->BoundsRect(), Rect(0, 0, 185, 41)); // not aligned: stays
}

TEST_F(ControlTree, TwoTopAlignedControlsStackInListOrder)
{
    auto* first = new TPanel(&Form);
    first->SetParent(&Form);
    first->SetHeight(10);
    first->SetAlign(alTop);
    auto* second = new TPanel(&Form);
    second->SetParent(&Form);
    second->SetHeight(7);
    second->SetAlign(alTop);
    EXPECT_EQ(second->BoundsRect(), Rect(0, 10, 200, 17));
    // Resizing one aligned control lays out its siblings again: the second moves from 10 to 12 and
    // keeps its height of 7.
    first->SetHeight(12);
    EXPECT_EQ(second->BoundsRect(), Rect(0, 12, 200, 19));
}

TEST_F(ControlTree, AUserResizeRealignsThroughTheWindow)
{
    auto* bottom = new TPanel(&Form);
    bottom->SetParent(&Form);
    bottom->SetHeight(20);
    bottom->SetAlign(alBottom);
    App.Show(Form);
    // The new size arrives through the window rather than SetClientSize, and must still reach the
    // surface and the aligned panel, now at 180 - 20 = 160.
    App.Resize(Form, 250, 180);
    EXPECT_EQ(Form.ClientWidth(), 250);
    EXPECT_EQ(Form.Surface().Height(), 180);
    EXPECT_EQ(bottom->BoundsRect(), Rect(0, 160, 250, 180));
}

TEST_F(ControlTree, AWindowParentComponentBecomesTheParent)
{
    TSolidBlock block(nullptr, clBlue);
    TComponent notAWindow(nullptr);
    // A parent component that is not a window is ignored, leaving the block without a parent.
    block.SetParentComponent(&notAWindow);
    EXPECT_EQ(block.Parent(), nullptr);
    block.SetParentComponent(Panel);
    EXPECT_EQ(block.Parent(), Panel);
    EXPECT_EQ(block.GetParentComponent(), Panel);
    block.SetParent(nullptr);
}

TEST_F(ControlTree, AControlDestroyedFirstLeavesItsParent)
{
    delete OnForm;
    for (TControl* child : Form.Controls())
        EXPECT_NE(child, static_cast<TControl*>(OnForm));
    // The panel is what remains; the block on it counts as the panel's child, not the form's.
    EXPECT_EQ(Form.ControlCount(), 1);
}

TEST_F(ControlTree, ClientOriginIsInTheFormsClientArea)
{
    Panel->SetBounds(10, 20, 100, 50);
    OnPanel->SetBounds(3, 4, 10, 10);
    // Offsets add up along the parents: 10 + 3 and 20 + 4.
    EXPECT_EQ(OnPanel->ClientOrigin(), (TPoint { 13, 24 }));
    EXPECT_EQ(Form.ClientOrigin(), (TPoint { 0, 0 }));
}

TEST_F(ControlTree, ColourIsStoredOnlyWhenItIsTheControlsOwn)
{
    TPropertyList list;
    TPublishedProperty property;
    // Exists only to make PublishColor callable from the test; no object of it is created.
    struct TProbe : TControl {
        using TControl::PublishColor;
    };
    TProbe::PublishColor(list);
    auto const* color = list.Find("Color");
    ASSERT_NE(color, nullptr);
    // The block still follows its parent's colour, so there is nothing to store.
    EXPECT_FALSE(color->Store(*OnForm).has_value());
    OnForm->SetColor(clRed);
    EXPECT_EQ(color->Store(*OnForm), TLayoutValue { TLayoutIdentifier { "clRed" } });
    color->Restore(*OnForm, TLayoutIdentifier { "clTeal" }, {});
    EXPECT_EQ(OnForm->Color(), clTeal);
}

TEST_F(ControlTree, ContainsItselfAndWhatLiesInsideItNeverItsParentsOrSiblings)
{
    EXPECT_TRUE(Form.Contains(OnPanel));
    EXPECT_TRUE(Panel->Contains(OnPanel));
    EXPECT_TRUE(Panel->Contains(Panel));
    EXPECT_FALSE(Panel->Contains(OnForm));
    EXPECT_FALSE(Panel->Contains(&Form));
    EXPECT_FALSE(OnPanel->Contains(Panel));
    EXPECT_FALSE(Form.Contains(nullptr));
    // The form still owns the block, but Contains follows parents, not owners.
    OnPanel->SetParent(nullptr);
    EXPECT_FALSE(Form.Contains(OnPanel));
}
