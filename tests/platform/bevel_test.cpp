#include "platform/controls/Bevel.h"
#include "platform/forms/Form.h"
#include "platform/testing/HeadlessApplication.h"
#include "platform/testing/PixelGrid.h"
#include "tests/support/SolidBlock.h"

#include <gtest/gtest.h>

using namespace vork;

namespace {
// A bevel over a block of a colour of its own, so the interior and the ring around it show what the
// bevel leaves alone.
struct Bevels : ::testing::Test {
    THeadlessApplication App;
    TForm Form { nullptr };
    TBevel* Bevel = nullptr;

    Bevels()
    {
        Form.SetClientSize(40, 30);
        auto* ground = new TSolidBlock(&Form, clNavy);
        ground->SetParent(&Form);
        ground->SetBounds(0, 0, 40, 30);
        Bevel = new TBevel(&Form);
        Bevel->SetParent(&Form);
        Bevel->SetBounds(5, 5, 20, 10); // covers x 5..24, y 5..14
    }
};

struct TEdgeCase {
    TBevelStyle Style;
    TColor TopLeft;
    TColor BottomRight;
};
}

TEST_F(Bevels, BoxEdgesAreOnePixelInTheClassicCorners)
{
    for (TEdgeCase c :
        { TEdgeCase { bsLowered, clBtnShadow, clBtnHighlight }, TEdgeCase { bsRaised, clBtnHighlight, clBtnShadow } }) {
        Bevel->SetStyle(c.Style);
        TSurface shot = App.Screenshot(Form);
        TColor topLeft = ColorToRGB(c.TopLeft);
        TColor bottomRight = ColorToRGB(c.BottomRight);
        SCOPED_TRACE(static_cast<int>(c.Style));
        // Left column, all of it, and the top row but its last pixel.
        EXPECT_EQ(ColorAt(shot, 5, 5), topLeft);
        EXPECT_EQ(ColorAt(shot, 5, 14), topLeft);
        EXPECT_EQ(ColorAt(shot, 23, 5), topLeft);
        // Right column, all of it, and the bottom row but its first pixel.
        EXPECT_EQ(ColorAt(shot, 24, 5), bottomRight);
        EXPECT_EQ(ColorAt(shot, 24, 14), bottomRight);
        EXPECT_EQ(ColorAt(shot, 6, 14), bottomRight);
        // One pixel wide: the interior and the ring outside keep what lies beneath.
        for (auto [x, y] : { std::pair { 6, 6 }, { 23, 13 }, { 15, 10 }, { 4, 5 }, { 5, 4 }, { 25, 14 }, { 24, 15 } })
            EXPECT_EQ(ColorAt(shot, x, y), clNavy) << x << "," << y;
    }
}

TEST_F(Bevels, DefaultsToALoweredBox)
{
    TBevel bevel(nullptr);
    EXPECT_EQ(bevel.Shape(), bsBox);
    EXPECT_EQ(bevel.Style(), bsLowered);
    EXPECT_FALSE(bevel.ControlStyle().Contains(csOpaque));
}

TEST_F(Bevels, TheSpacerDrawsNothing)
{
    Bevel->SetShape(bsSpacer);
    TSurface shot = App.Screenshot(Form);
    EXPECT_EQ(ColorAt(shot, 5, 5), clNavy);
    EXPECT_EQ(ColorAt(shot, 24, 14), clNavy);
}
