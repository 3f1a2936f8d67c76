/*
 * Draws a panel on a small navy form and reads single pixels of the screenshot to check bevels,
 * colours and clipping. The fixture places the panel at a fixed spot, and the pixel coordinates in
 * the tests are those of the form.
 */
#include "platform/controls/Panel.h"
#include "platform/forms/Form.h"
#include "platform/testing/HeadlessApplication.h"
#include "platform/testing/PixelGrid.h"
#include "tests/support/SolidBlock.h"

#include <gtest/gtest.h>

using namespace vork;

namespace {
struct Panels : ::testing::Test {
    THeadlessApplication App;
    // Form must stay declared before Panel, whose initialiser takes its address.
    TForm Form { nullptr };
    TPanel* Panel = new TPanel(&Form);

    Panels()
    {
        Form.SetClientSize(60, 40);
        Form.SetColor(clNavy);
        Panel->SetParent(&Form);
        Panel->SetBounds(10, 5, 30, 20); // x 10..39, y 5..24
    }
};
}

TEST_F(Panels, DefaultsFollowTheClassicPanel)
{
    // A fresh panel without a parent, as the fixture's own has already been resized and takes its
    // colour from the form.
    TPanel panel(nullptr);
    EXPECT_EQ(panel.BevelOuter(), bvRaised);
    EXPECT_EQ(panel.BevelInner(), bvNone);
    EXPECT_EQ(panel.BevelWidth(), 1);
    EXPECT_EQ(panel.BorderStyle(), bsNone);
    EXPECT_EQ(panel.Color(), clBtnFace);
    EXPECT_EQ(panel.Caption(), "");
    EXPECT_EQ(panel.Width(), 185);
    EXPECT_EQ(panel.Height(), 41);
}

TEST_F(Panels, TheRaisedEdgeIsOnePixelWithTheBottomLeftCornerInShadow)
{
    // Without a colour of its own the panel would be navy like the form, and its face could not be
    // told from the surroundings.
    Panel->SetColor(clBtnFace);
    TSurface shot = App.Screenshot(Form);
    TColor light = ColorToRGB(clBtnHighlight);
    TColor shadow = ColorToRGB(clBtnShadow);
    TColor face = ColorToRGB(clBtnFace);
    EXPECT_EQ(ColorAt(shot, 10, 5), light);
    EXPECT_EQ(ColorAt(shot, 38, 5), light);
    EXPECT_EQ(ColorAt(shot, 10, 23), light);
    // The right column and the bottom row belong to the shadow along their whole length, so the
    // light edges stop one pixel short, at x 38 and y 23.
    EXPECT_EQ(ColorAt(shot, 39, 5), shadow);
    EXPECT_EQ(ColorAt(shot, 39, 24), shadow);
    EXPECT_EQ(ColorAt(shot, 10, 24), shadow);
    EXPECT_EQ(ColorAt(shot, 11, 6), face);
    EXPECT_EQ(ColorAt(shot, 38, 23), face);
    // One pixel beyond the panel on each side, where the form must still show.
    for (auto [x, y] : { std::pair { 9, 5 }, { 10, 4 }, { 40, 24 }, { 39, 25 } })
        EXPECT_EQ(ColorAt(shot, x, y), clNavy) << x << "," << y;
}

TEST_F(Panels, FollowsItsParentsColourByDefault)
{
    EXPECT_TRUE(Panel->ParentColor());
    EXPECT_EQ(Panel->Color(), clNavy);
    TSurface shot = App.Screenshot(Form);
    EXPECT_EQ(ColorAt(shot, 20, 15), clNavy);
}

TEST_F(Panels, ALoweredInnerBevelSitsInsideTheOuter)
{
    Panel->SetColor(clBtnFace);
    Panel->SetBevelInner(bvLowered);
    TSurface shot = App.Screenshot(Form);
    // The outer bevel takes the ring at (10, 5), the inner one the ring at (11, 6), so the face
    // starts at (12, 7).
    EXPECT_EQ(ColorAt(shot, 11, 6), ColorToRGB(clBtnShadow));
    EXPECT_EQ(ColorAt(shot, 38, 23), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(ColorAt(shot, 12, 7), ColorToRGB(clBtnFace));
}

TEST_F(Panels, AlignedChildrenStayInsideTheFrame)
{
    auto* child = new TPanel(&Form);
    child->SetParent(Panel);
    child->SetHeight(5);
    child->SetAlign(alTop);
    // The one-pixel bevel leaves x 1 to 29 of the panel's 30; the height of 5 gives y 1 to 6,
    // right and bottom exclusive.
    EXPECT_EQ(child->BoundsRect(), Rect(1, 1, 29, 6));
}

TEST_F(Panels, AWindowlessChildIsCutAtThePanelsEdge)
{
    auto* label = new TSolidBlock(&Form, clRed);
    label->SetParent(Panel);
    label->SetBounds(5, -10, 10, 15); // sticks out above the panel
    TSurface shot = App.Screenshot(Form);
    // In the form the block covers y -5 to 9, of which 5 to 9 remain. It is cut at the panel's
    // outer edge, so it also covers the bevel in row 5.
    EXPECT_EQ(ColorAt(shot, 16, 5), clRed);
    EXPECT_EQ(ColorAt(shot, 16, 4), clNavy);
    EXPECT_EQ(ColorAt(shot, 16, 9), clRed);
    EXPECT_NE(ColorAt(shot, 16, 10), clRed);
}
