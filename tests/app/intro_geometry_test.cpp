// The main window's designed geometry with the substitute faces, measured on the real form in the
// headless window system: the big letters size themselves to about their stored widths, "V" and "9"
// reach under the title panel, "H" under the sentence's banner and never over Bevel1's ring; the
// title fits its banner; the credit keeps its size and loses no ink to the bottom panel's edge.

#include "app/Form1.h"
#include "app/IntroClasses.h"
#include "banner/Banner.h"
#include "platform/testing/HeadlessApplication.h"
#include "platform/testing/PixelGrid.h"

#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/draw/Bitmap.h"
#include "platform/draw/Color.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace vork;

namespace {

class IntroGeometry : public testing::Test {
protected:
    IntroGeometry()
    {
        RegisterIntroClasses();
        Form = App.Application().CreateForm<TForm1>();
        App.Show(*Form);
    }

    int CountColorIn(TRect const& rect, TColor color) { return CountColor(App.Screenshot(*Form), rect, color); }

    THeadlessApplication App;
    TForm1* Form { nullptr };
};

struct TBigLetter {
    char const* Name;
    TLabel* TForm1::*Label;
    int StoredWidth;
};

void PrintTo(TBigLetter const& letter, std::ostream* out) { *out << letter.Name; }

class IntroBigLetter : public IntroGeometry, public testing::WithParamInterface<TBigLetter> { };

TEST_P(IntroBigLetter, SizesItselfToWithinATenthOfItsStoredWidth)
{
    TLabel const& label = *(Form->*GetParam().Label);
    int const stored = GetParam().StoredWidth;
    EXPECT_GE(label.Width() * 10, stored * 9) << label.Width();
    EXPECT_LE(label.Width() * 10, stored * 11) << label.Width();
}

INSTANTIATE_TEST_SUITE_P(Labels, IntroBigLetter,
    testing::Values(TBigLetter { "V", &TForm1::V, 48 }, TBigLetter { "T", &TForm1::Label1, 72 },
        TBigLetter { "H", &TForm1::Label2, 48 }, TBigLetter { "Nine", &TForm1::Label3, 64 },
        TBigLetter { "Seven", &TForm1::Label4, 65 }),
    [](auto const& info) { return std::string(info.param.Name); });

TEST_F(IntroGeometry, VAndNineReachUnderTheTitlePanel)
{
    Form->Panel1->SetVisible(false);
    EXPECT_GT(CountColorIn({ 8, 56, 56, 64 }, clBlack), 0) << "V";
    EXPECT_GT(CountColorIn({ 336, 56, 400, 64 }, clBlack), 0) << "9";
}

TEST_F(IntroGeometry, HReachesUnderTheSentenceAndStaysOffBevelOnesRing)
{
    // Bevel1's ring (and everything right of it) holds no pixel of "H".
    EXPECT_EQ(CountColorIn({ 104, 72, 432, 287 }, clTeal), 0);
    Form->Banner2->SetVisible(false);
    EXPECT_GT(CountColorIn({ 48, 256, 96, 281 }, clTeal), 0);
}

TEST_F(IntroGeometry, TheTitleFitsItsBanner)
{
    TBitmap const* strip = Form->Banner1->Bitmap();
    ASSERT_NE(strip, nullptr);
    EXPECT_LE(strip->Width(), Form->Banner1->Width());
    EXPECT_GE(strip->Width() * 10, Form->Banner1->Width() * 9);
    EXPECT_LE(strip->Height(), Form->Banner1->Height());
}

TEST_F(IntroGeometry, TheCreditKeepsItsSizeAndAllItsInk)
{
    TLabel const& credit = *Form->Label5;
    EXPECT_NEAR(credit.Width(), 175, 17);
    EXPECT_NEAR(credit.Height(), 54, 5);
    // The label stands 16 rows above the bottom panel, which cuts those rows off: its ink starts
    // below them, and none of it is lost.
    TBitmap alone;
    alone.SetWidth(credit.Width());
    alone.SetHeight(credit.Height());
    alone.Canvas().Brush().SetColor(clWhite);
    alone.Canvas().FillRect({ 0, 0, credit.Width(), credit.Height() });
    alone.Canvas().SetFont(credit.Font());
    alone.Canvas().TextOut(0, 0, credit.Caption());
    int firstInkRow = -1;
    for (int y = 0; y < alone.Height() && firstInkRow < 0; ++y)
        for (int x = 0; x < alone.Width(); ++x)
            if (alone.PixelColor(x, y) == clMaroon) {
                firstInkRow = y;
                break;
            }
    EXPECT_GE(firstInkRow, -credit.Top());
    EXPECT_EQ(credit.Top(), -16);
}

} // namespace
