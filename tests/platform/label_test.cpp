/*
 * Checks how a label sizes, places and paints itself. Sizes are compared with text measured on a
 * separate canvas in the label's font, and painting is judged by the colours of pixels in
 * screenshots of the form. The fixture lays a yellow-lettered label over a navy block, so a
 * pixel's colour tells ground, glyph and fill apart. AutoSize is on from the start; tests that
 * need bounds of their own switch it off first, as the label would otherwise fit itself to its
 * caption.
 */
#include "platform/controls/Label.h"
#include "platform/forms/Form.h"
#include "platform/testing/HeadlessApplication.h"
#include "platform/testing/PixelGrid.h"
#include "tests/support/SolidBlock.h"

#include <gtest/gtest.h>

using namespace vork;

namespace {
struct Labels : ::testing::Test {
    THeadlessApplication App;
    TForm Form { nullptr };
    TSolidBlock* Ground = new TSolidBlock(&Form, clNavy);
    TLabel* Label = new TLabel(&Form);

    Labels()
    {
        Form.SetClientSize(200, 100);
        // The block joins the form before the label does, so it lies beneath it.
        Ground->SetParent(&Form);
        Ground->SetBounds(0, 0, 200, 100);
        Label->SetParent(&Form);
        Label->SetLeft(10);
        Label->SetTop(10);
        Label->Font().SetColor(clYellow);
        Label->Font().SetHeight(-20);
    }

    // Reads the label's font on every call, so a measurement taken after a font change already
    // uses the new font.
    [[nodiscard]] TSize Measure(std::string const& text) const
    {
        TCanvas canvas;
        canvas.SetFont(Label->Font());
        return canvas.TextExtent(text);
    }

    // Right and Bottom are exclusive, as in the rectangles of the label, so the count for a whole
    // area can be compared with width times height.
    [[nodiscard]] int Count(TSurface const& shot, TColor color, TRect area) const
    {
        int count = 0;
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x)
                count += ColorAt(shot, x, y) == color;
        return count;
    }
};
}

TEST_F(Labels, AutoSizeTakesTheSizeOfTheCaption)
{
    struct TCase {
        std::string Caption;
        // The text as it appears on the screen: a single ampersand only marks a letter and takes
        // no room, a double one shows as one. An empty caption measures like a space, so the label
        // keeps the height of a line. A carriage return starts a new line, the widest line giving
        // the width.
        std::string Measured;
        int Lines;
    };
    for (TCase const& c : { TCase { "Hello", "Hello", 1 }, TCase { "E&xit", "Exit", 1 }, TCase { "a&&b", "a&b", 1 },
             TCase { "", " ", 1 }, TCase { "wide line\rx", "wide line", 2 } }) {
        Label->SetCaption(c.Caption);
        EXPECT_EQ(Label->Width(), Measure(c.Measured).Width) << c.Caption;
        EXPECT_EQ(Label->Height(), Measure(" ").Height * c.Lines) << c.Caption;
    }
}

TEST_F(Labels, AutoSizeFollowsAFontChange)
{
    Label->SetCaption("Size");
    // The font is changed through the reference and the caption is not set again, so the label has
    // to notice the change by itself.
    Label->Font().SetHeight(-40);
    EXPECT_EQ(Label->Width(), Measure("Size").Width);
    EXPECT_EQ(Label->Height(), Measure("Size").Height);
}

TEST_F(Labels, WhileLoadingTheStoredSizeStaysUntilTheAfterLoadStep)
{
    // The flag is set by hand to put the label in the state it has while a layout is read. The
    // stored 48 x 102 must hold until Loaded, which then fits the size to the "V" and leaves the
    // position (8, 56) alone.
    Label->SetComponentStateFlag(csLoading, true);
    Label->SetBounds(8, 56, 48, 102);
    Label->SetCaption("V");
    EXPECT_EQ(Label->Width(), 48);
    EXPECT_EQ(Label->Height(), 102);
    Label->Loaded();
    EXPECT_EQ(Label->BoundsRect(), Bounds(8, 56, Measure("V").Width, Measure("V").Height));
}

TEST_F(Labels, AutoSizeStopsAtTheLargestSizeALayoutStores)
{
    // A long caption in a huge font measures wider than any layout can store; the label keeps to the
    // largest stored width (and a right-justified one to the leftmost stored position) rather than
    // take bounds its own layout could not give back.
    std::string const caption(200, 'W');
    Label->Font().SetHeight(-400);
    // Makes sure that the text really exceeds the limit; otherwise the checks below would say
    // nothing about it.
    ASSERT_GT(Measure(caption).Width, TControl::SizeRange.Max);
    struct TCase {
        char const* Name;
        TAlignment Alignment;
        int Left;
        int KeptLeft;
    };
    for (TCase const& c : { TCase { "LeftJustified", taLeftJustify, 10, 10 },
             TCase { "RightJustifiedFromTheLeftmost", taRightJustify, -32768, -32768 } }) {
        // Each pass first turns AutoSize off and empties the caption, so that the narrow bounds
        // are kept as given. Turning it on last brings about the one fit being checked. In the
        // right-justified case the right edge is at -32768 + 10 = -32758, and growing leftwards
        // from there would pass the leftmost position, so Left stays and the label extends to the
        // right.
        Label->SetAutoSize(false);
        Label->SetCaption("");
        Label->SetBounds(c.Left, 10, 10, 20);
        Label->SetAlignment(c.Alignment);
        Label->SetCaption(caption);
        Label->SetAutoSize(true);
        EXPECT_EQ(Label->Left(), c.KeptLeft) << c.Name;
        EXPECT_EQ(Label->Width(), TControl::SizeRange.Max) << c.Name;
        EXPECT_EQ(Label->Height(), Measure(caption).Height) << c.Name;
    }
}

TEST_F(Labels, ARightJustifiedLabelKeepsItsRightEdge)
{
    Label->SetAutoSize(false);
    // The right edge is at 10 + 100 = 110. Fitting to the narrow "R" must therefore move Left and
    // not the right edge.
    Label->SetBounds(10, 10, 100, 20);
    Label->SetAlignment(taRightJustify);
    Label->SetCaption("R");
    Label->SetAutoSize(true);
    EXPECT_EQ(Label->Left() + Label->Width(), 110);
}

TEST_F(Labels, TransparentDrawsOnlyTheGlyphs)
{
    Label->SetCaption("HH");
    Label->SetTransparent(true);
    EXPECT_FALSE(Label->ControlStyle().Contains(csOpaque));
    TSurface shot = App.Screenshot(Form);
    TRect area = Label->BoundsRect();
    // The sum below works out only if glyph pixels are pure yellow, with no blended shades at
    // their edges.
    int glyphs = Count(shot, clYellow, area);
    EXPECT_GT(glyphs, 0);
    // Everything else in the rectangle is the block beneath.
    EXPECT_EQ(Count(shot, clNavy, area), area.Width() * area.Height() - glyphs);
}

TEST_F(Labels, OpaqueFillsItsRectangleWithItsColour)
{
    Label->SetCaption("HH");
    Label->SetColor(clWhite);
    EXPECT_TRUE(Label->ControlStyle().Contains(csOpaque));
    TSurface shot = App.Screenshot(Form);
    TRect area = Label->BoundsRect();
    EXPECT_EQ(Count(shot, clNavy, area), 0);
    // Fill and glyphs together must cover the whole rectangle, so no pixel may have a third
    // colour.
    EXPECT_EQ(Count(shot, clWhite, area) + Count(shot, clYellow, area), area.Width() * area.Height());
    // Nothing outside it.
    EXPECT_EQ(ColorAt(shot, area.Left - 1, area.Top), clNavy);
    // Right is the first column outside the label, while Bottom - 1 is still its last row.
    EXPECT_EQ(ColorAt(shot, area.Right, area.Bottom - 1), clNavy);
}

TEST_F(Labels, TheAcceleratorLetterIsUnderlined)
{
    Label->SetTransparent(true);
    // The ampersand takes no room, so both captions give the label the same size and the extra
    // yellow pixels can only come from the line.
    Label->SetCaption("&x");
    TSurface underlined = App.Screenshot(Form);
    int withLine = Count(underlined, clYellow, Label->BoundsRect());
    Label->SetCaption("x");
    TSurface plain = App.Screenshot(Form);
    int withoutLine = Count(plain, clYellow, Label->BoundsRect());
    EXPECT_GT(withLine, withoutLine);
}

TEST_F(Labels, AlignmentPlacesTheTextInAWiderLabel)
{
    Label->SetAutoSize(false);
    Label->SetTransparent(true);
    Label->SetBounds(10, 10, 150, 30);
    Label->SetCaption("I");
    int textWidth = Measure("I").Width;
    // The expected start of the text, counted from the label's left edge: 0, all of the spare
    // width, or half of it.
    for (auto [alignment, left] : { std::pair { taLeftJustify, 0 }, std::pair { taRightJustify, 150 - textWidth },
             std::pair { taCenter, (150 - textWidth) / 2 } }) {
        Label->SetAlignment(alignment);
        TSurface shot = App.Screenshot(Form);
        int first = -1;
        // Goes column by column from the left and stops at the first that holds a yellow pixel.
        // The break leaves only the inner loop; the outer one ends because first is no longer
        // negative.
        for (int x = 10; x < 160 && first < 0; ++x)
            for (int y = 10; y < 40; ++y)
                if (ColorAt(shot, x, y) == clYellow) {
                    first = x - 10;
                    break;
                }
        ASSERT_GE(first, 0);
        // A glyph may begin a little to the right of where its text starts, so the pixel found has
        // to lie within the text's width and not exactly at its left edge.
        EXPECT_GE(first, left) << static_cast<int>(alignment);
        EXPECT_LT(first, left + textWidth) << static_cast<int>(alignment);
    }
}
