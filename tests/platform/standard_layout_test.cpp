/*
 * Reads a window's stored layout text into live controls, checks what became of them, and writes
 * them back as text. The fixture registers the classes, reads the text and keeps the root for the
 * test; the tests then look controls up by name through the form. Sizes need care: labels take
 * theirs from the fonts at hand once loaded, and aligned panels take theirs from the form, so
 * these can differ from the stored numbers. The last test does the round trip with a label too
 * wide to store as it measures.
 */
#include "platform/controls/Bevel.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/forms/Form.h"
#include "platform/forms/StandardClasses.h"
#include "platform/layout/LayoutReader.h"
#include "platform/layout/LayoutWriter.h"
#include "platform/testing/HeadlessApplication.h"
#include "platform/testing/PixelGrid.h"

#include <gtest/gtest.h>

using namespace vork;

namespace {
// The standard controls as a main window stores them: every property written in declaration order,
// only where its stored rule keeps it.
constexpr char StoredWindow[] = R"(object Main: TForm
  Left = 213
  Top = 130
  ClientWidth = 432
  ClientHeight = 345
  HorzScrollBar.Visible = False
  VertScrollBar.Visible = False
  Caption = 'VoRk Tide Haulers'
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 13
  object Letter: TLabel
    Left = 8
    Top = 56
    Width = 48
    Height = 102
    Caption = 'V'
    Font.Color = clBlack
    Font.Height = -96
    Font.Name = 'KlingonBlade'
    Font.Style = [fsBold]
    ParentFont = False
    Transparent = True
  end
  object Frame: TBevel
    Left = 0
    Top = 72
    Width = 97
    Height = 177
    Style = bsRaised
  end
  object Top: TPanel
    Left = 0
    Top = 0
    Width = 432
    Height = 65
    Align = alTop
    TabOrder = 0
  end
  object Bottom: TPanel
    Left = 0
    Top = 287
    Width = 432
    Height = 58
    Align = alBottom
    TabOrder = 1
    object Tags: TLabel
      Left = 16
      Top = 32
      Width = 139
      Height = 13
      Caption = 'ZQK/RWV/yOLK/HBX/VTH'
    end
    object Exit: TButton
      Left = 344
      Top = 8
      Width = 75
      Height = 41
      Caption = 'E&xit'
      TabOrder = 0
    end
  end
end
)";

// Members are destroyed in reverse order, so the controls in Root go while the headless
// application is still there.
struct StandardLayout : ::testing::Test {
    THeadlessApplication App;
    std::unique_ptr<TComponent> Root;
    // Points into Root, which owns the form. It is null when the root is no TForm, which the first
    // test checks.
    TForm* Form = nullptr;

    StandardLayout()
    {
        // The text names its classes, so they are registered before it is read. This runs for each
        // test, so registering again in one process must do no harm.
        RegisterStandardClasses();
        Root = ReadLayout(StoredWindow, nullptr);
        Form = dynamic_cast<TForm*>(Root.get());
    }

    // Null both for a name that is not there and for a control of another class. Nested controls
    // are found from the form too, such as Exit inside Bottom.
    template<typename T>
    T* Find(char const* name) const
    {
        return dynamic_cast<T*>(Form->FindComponent(name));
    }
};
}

TEST_F(StandardLayout, RestoresTheWindowAndItsControls)
{
    ASSERT_NE(Form, nullptr);
    // The text stores the client area, 432 by 345; the window's frame and caption add 8 across and
    // 27 down.
    EXPECT_EQ(Form->BoundsRect(), Bounds(213, 130, 440, 372));
    EXPECT_FALSE(Form->HorzScrollBar().Visible());
    EXPECT_EQ(Form->Caption(), "VoRk Tide Haulers");
    auto* frame = Find<TBevel>("Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Style(), bsRaised);
    auto* exit = Find<TButton>("Exit");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->Parent(), Find<TPanel>("Bottom"));
    EXPECT_EQ(exit->Caption(), "E&xit");
    EXPECT_EQ(Find<TPanel>("Bottom")->TabOrder(), 1);
    // The loading state has to be over by the time ReadLayout returns.
    EXPECT_FALSE(Form->IsLoading());
}

TEST_F(StandardLayout, LabelsFollowTheirFontsAndSizeThemselvesAfterLoading)
{
    auto* letter = Find<TLabel>("Letter");
    auto* tags = Find<TLabel>("Tags");
    ASSERT_TRUE(letter && tags);
    EXPECT_FALSE(letter->ParentFont());
    EXPECT_EQ(letter->Font().Height(), -96);
    EXPECT_TRUE(letter->Transparent());
    EXPECT_TRUE(tags->ParentFont());
    // Neither Tags nor its panel stores a font, so the name comes down from the form.
    EXPECT_EQ(tags->Font().Name(), "MS Sans Serif");
    EXPECT_EQ(letter->Left(), 8);
    EXPECT_EQ(letter->Top(), 56);
    // The stored 48 by 102 gives way to the size of the text in the font in use, while the
    // position stays as stored.
    EXPECT_EQ(letter->Width(), letter->TextSize().Width);
    EXPECT_EQ(letter->Height(), letter->TextSize().Height);
}

TEST_F(StandardLayout, AlignedPanelsFollowAResize)
{
    auto* bottom = Find<TPanel>("Bottom");
    Form->SetClientSize(500, 400);
    EXPECT_EQ(Find<TPanel>("Top")->BoundsRect(), Rect(0, 0, 500, 65));
    // Rect takes edges, not sizes: the bottom panel keeps its height of 58, so its top is 400 - 58
    // = 342.
    EXPECT_EQ(bottom->BoundsRect(), Rect(0, 342, 500, 400));
}

TEST_F(StandardLayout, WritingGivesTheStoredTextBack)
{
    // The labels' sizes are those of the substitute fonts now; put the stored ones back to compare.
    Find<TLabel>("Letter")->SetAutoSize(false);
    // AutoSize is off by now, so the label keeps the size given here instead of its text's.
    Find<TLabel>("Letter")->SetBounds(8, 56, 48, 102);
    Find<TLabel>("Tags")->SetAutoSize(false);
    Find<TLabel>("Tags")->SetBounds(16, 32, 139, 13);
    std::string written = WriteLayout(*Form);
    // AutoSize False is stored now; take it out again.
    std::string expected = StoredWindow;
    std::string withoutAutoSize;
    for (std::size_t start = 0; start < written.size();) {
        std::size_t end = written.find('\n', start);
        // The length takes in the line break: for "end" and its break at 0 to 3 that is 4
        // characters. Lines that stay are thus joined unchanged.
        std::string line = written.substr(start, end - start + 1);
        if (line.find("AutoSize = False") == std::string::npos)
            withoutAutoSize += line;
        start = end + 1;
    }
    // Compares the whole text, so the order of properties, the indentation and the defaults left
    // out all count.
    EXPECT_EQ(withoutAutoSize, expected);
}

TEST_F(StandardLayout, TheAcceleratorOfARestoredButtonWorks)
{
    int clicks = 0;
    Find<TButton>("Exit")->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
    App.Show(*Form);
    // The caption "E&xit" marks the x, and Alt with the capital letter reaches it. Exactly one
    // click is expected, as a key handled twice would count two.
    App.PressKey(*Form, 'X', { ssAlt });
    EXPECT_EQ(clicks, 1);
    // The panel covers the form's window-less controls: the bottom panel's top edge is its highlight.
    TSurface shot = App.Screenshot(*Form);
    // Row 287 is the first of the bottom panel, 345 - 58.
    EXPECT_EQ(ColorAt(shot, 200, 287), ColorToRGB(clBtnHighlight));
}

TEST(StandardLayoutSizes, ALabelSizedAfterItsReadWritesALayoutThatReadsBack)
{
    // The label's after-load step sizes it to its caption: here wider than a layout can store.
    THeadlessApplication app;
    RegisterStandardClasses();
    // Two hundred wide letters at character height 400, to push the label past the largest size a
    // control may have.
    std::string const stored = "object Main: TForm\n"
                               "  object Wide: TLabel\n"
                               "    Caption = '"
        + std::string(200, 'W')
        + "'\n"
          "    Font.Height = -400\n"
          "    ParentFont = False\n"
          "  end\n"
          "end\n";
    auto root = ReadLayout(stored, nullptr);
    auto* wide = dynamic_cast<TLabel*>(root->FindComponent("Wide"));
    ASSERT_NE(wide, nullptr);
    // The width is held at the end of the range and not left at the text's own.
    EXPECT_EQ(wide->Width(), TControl::SizeRange.Max);
    std::string const written = WriteLayout(*root);
    // The first tree is gone before the second is read, so the second rests on the text alone.
    root.reset();
    std::unique_ptr<TComponent> again;
    // If the read throws, `again` stays null and the ASSERT below ends the test before it is used.
    EXPECT_NO_THROW(again = ReadLayout(written, nullptr)) << written;
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(WriteLayout(*again), written);
}
