/*
 * Checks how a component tree becomes layout text and how single values are spelled. The fixture
 * registers the sample classes and owns a form; tests build a tree under it, write it with
 * WriteLayout and compare the exact text. Table cases call FormatLayoutValue directly for quoting,
 * control characters, sets, lists and binary data. The round-trip tests feed written text back
 * through ReadLayoutInto into a fresh form and write it again, so reader and writer must agree on
 * one notation.
 */
#include "platform/layout/LayoutWriter.h"

#include "platform/core/Exception.h"
#include "platform/layout/LayoutReader.h"
#include "tests/support/CaseName.h"
#include "tests/support/LayoutSampleComponents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace vork;

namespace {

class LayoutWriter : public ::testing::Test {
protected:
    // The writer needs a registered name for each component's class. Running this before every
    // test is fine, as registering the same pair again is accepted.
    void SetUp() override { RegisterSampleLayoutClasses(); }

    // Builds Form1 > (Panel > Inner), Second, as a reader would: owned by the form, parented by tree.
    TSampleWidget& Add(TSampleWidget& parent, std::string const& name)
    {
        // The form is the owner whatever the parent, so the raw pointer needs no delete here; the
        // parent set below decides the nesting in the text.
        auto* widget = new TSampleWidget(&FForm);
        widget->SetName(name);
        widget->SetParentComponent(&parent);
        return *widget;
    }

    std::string RoundTrip(std::string const& text)
    {
        TSampleForm form(nullptr);
        // The form's method table is passed so that a line such as OnPing = FormPing can be bound
        // to a handler by name.
        ReadLayoutInto(text, form, form.Methods());
        return WriteLayout(form);
    }

    TSampleForm FForm { nullptr };
};

TEST_F(LayoutWriter, WritesDeclarationOrderSkipsDefaultsAndNestsChildren)
{
    FForm.SetName("Form1");
    FForm.SetTop(7); // set before Left: the written order is the declaration order all the same
    FForm.SetLeft(213);
    auto& panel = Add(FForm, "Panel");
    panel.SetKind(TSampleKind::skSquare);
    panel.SetCaption("It's");
    // Given as beta, alpha but expected as [soAlpha, soBeta]: a set is written in its own order,
    // not the order of insertion.
    panel.SetOptions({ TSampleOption::soBeta, TSampleOption::soAlpha });
    panel.Lines().Add("first");
    panel.Lines().Add("second");
    panel.Font().SetHeight(-11);
    panel.Font().SetName("Sans");
    // While ParentFont is True the font counts as inherited and is left out, so this is what
    // brings the two Font lines into the text.
    panel.SetParentFont(false);
    auto& inner = Add(panel, "Inner");
    inner.SetFlag(true);
    inner.Bitmap().SetData({ 0x0A, 0xFF });
    // The last argument is the text the writer puts after OnPing; a handler bound without it has
    // nothing to be written as.
    inner.OnPing = TNotifyEvent::Bind(&FForm, &TSampleForm::FormPing, "FormPing");
    Add(FForm, "Second").SetCount(-3);

    // Left and Top appear even at 0, whereas properties such as Count and Flag appear once they
    // differ from their defaults. Inner closes before Second opens, since children are written
    // depth first.
    EXPECT_EQ(WriteLayout(FForm), R"(object Form1: TSampleForm
  Left = 213
  Top = 7
  object Panel: TSampleWidget
    Left = 0
    Top = 0
    Kind = skSquare
    Caption = 'It''s'
    Options = [soAlpha, soBeta]
    Lines.Strings = (
      'first'
      'second')
    ParentFont = False
    Font.Height = -11
    Font.Name = 'Sans'
    object Inner: TSampleWidget
      Left = 0
      Top = 0
      Flag = True
      Bitmap.Data = {
        0AFF}
      OnPing = FormPing
    end
  end
  object Second: TSampleWidget
    Left = 0
    Top = 0
    Count = -3
  end
end
)");
}

TEST_F(LayoutWriter, LeavesOutAnObjectItsStoredRuleRejectsAndAHandlerWithoutAName)
{
    FForm.SetName("Form1");
    FForm.Font().SetHeight(-20); // ParentFont stays True, so the font is not written
    // A bare lambda carries no method name that a reader could look up, so no OnPing line is
    // expected.
    FForm.OnPing = TNotifyEvent([](TObject*) {});
    EXPECT_EQ(WriteLayout(FForm), "object Form1: TSampleForm\n  Left = 0\n  Top = 0\nend\n");
}

TEST_F(LayoutWriter, WritesComponentsWithoutANameByClassOnly)
{
    Add(FForm, "");
    EXPECT_EQ(WriteLayout(FForm),
        "object TSampleForm\n  Left = 0\n  Top = 0\n  object TSampleWidget\n    Left = 0\n    Top = 0\n  end\nend\n");
}

TEST_F(LayoutWriter, RefusesAClassThatIsNotRegistered)
{
    // Derives from a sample class that the other tests write without trouble, so the refusal comes
    // from the exact class lacking a registration.
    struct TUnlisted : TSampleWidget {
        using TSampleWidget::TSampleWidget;
    };
    auto* stranger = new TUnlisted(&FForm);
    stranger->SetParentComponent(&FForm);
    EXPECT_THROW((void)WriteLayout(FForm), Exception);
}

struct TValueCase {
    char const* Name;
    TLayoutValue Value;
    char const* Written;
};

// GoogleTest picks this up to print a parameter, so a failure shows the case name.
void PrintTo(TValueCase const& c, std::ostream* out) { *out << c.Name; }

class LayoutValueFormat : public ::testing::TestWithParam<TValueCase> { };

TEST_P(LayoutValueFormat, WritesTheClassicNotation)
{
    // The 2 is the indent of the property line; list items and binary rows go two deeper, hence
    // the four spaces in the table's expected text. Control characters leave the quotes: a, CR,
    // LF, b becomes 'a'#13#10'b'.
    EXPECT_EQ(FormatLayoutValue(GetParam().Value, 2), GetParam().Written);
}

INSTANTIATE_TEST_SUITE_P(Table, LayoutValueFormat,
    ::testing::Values(TValueCase { "Zero", TLayoutInteger { 0 }, "0" },
        TValueCase { "Negative", TLayoutInteger { -11 }, "-11" },
        TValueCase { "Lowest", TLayoutInteger { INT64_MIN }, "-9223372036854775808" },
        TValueCase { "Identifier", TLayoutIdentifier { "clBtnFace" }, "clBtnFace" },
        TValueCase { "EmptyString", std::string {}, "''" }, TValueCase { "Quote", std::string { "'" }, "''''" },
        TValueCase { "LineBreak", std::string { "a\r\nb" }, "'a'#13#10'b'" },
        TValueCase { "OnlyControl", std::string { "\r" }, "#13" },
        TValueCase { "TrailingTab", std::string { "x\t" }, "'x'#9" },
        TValueCase { "Delete", std::string { "\x7f" }, "#127" },
        TValueCase { "Utf8KeptAsIs", std::string { "caf\xc3\xa9" }, "'caf\xc3\xa9'" },
        TValueCase { "EmptySet", TLayoutSet {}, "[]" },
        TValueCase { "Set", TLayoutSet { { "a", "b", "c" } }, "[a, b, c]" },
        TValueCase { "EmptyList", TLayoutStringList {}, "()" },
        TValueCase { "List", TLayoutStringList { { "a", "" } }, "(\n    'a'\n    '')" },
        TValueCase { "EmptyBinary", TLayoutBinary {}, "{}" },
        TValueCase { "Binary", TLayoutBinary { { 0x00, 0x1f, 0xa0 } }, "{\n    001FA0}" }),
    NameOfCase);

TEST(LayoutBinaryFormat, BreaksLinesEvery32Bytes)
{
    TLayoutBinary binary;
    // One byte more than a row holds: 32 bytes give 64 hex digits, and the 33rd goes on a second
    // row with the closing brace.
    binary.Bytes.assign(33, 0xAB);
    std::string row(64, 'A');
    for (std::size_t i = 1; i < row.size(); i += 2)
        row[i] = 'B';
    EXPECT_EQ(FormatLayoutValue(binary, 0), "{\n  " + row + "\n  AB}");
}

// LayoutWriter is a plain fixture, so the parameter comes in through WithParamInterface and the
// form and helpers are reused.
class LayoutRoundTrip : public LayoutWriter, public ::testing::WithParamInterface<std::string> { };

TEST_P(LayoutRoundTrip, CaptionSurvivesWriteReadWrite)
{
    FForm.SetName("Form1");
    Add(FForm, "W").SetCaption(GetParam());
    std::string written = WriteLayout(FForm);
    TSampleForm again(nullptr);
    ReadLayoutInto(written, again);
    // The caption is compared as well as the text, because text alone would still match if the
    // first write had lost characters.
    EXPECT_EQ(static_cast<TSampleWidget*>(again.FindComponent("W"))->Caption(), GetParam());
    EXPECT_EQ(WriteLayout(again), written);
}

INSTANTIATE_TEST_SUITE_P(Table, LayoutRoundTrip,
    ::testing::Values(std::string("It's"), std::string("''"), std::string("two\r\nlines"), std::string("\r"),
        std::string("\t#13'"), std::string("x\x01\x1f\x7fy"), std::string("caf\xc3\xa9 \xe2\x82\xac"),
        std::string(300, 'l'), std::string("a\0b", 3)),
    [](auto const& info) {
        // The 300-character caption is shortened to lllRepeated before it is turned into a test
        // name.
        return SpelledCaseName(info.param.size() > 40 ? info.param.substr(0, 3) + "Repeated" : info.param);
    });

TEST_F(LayoutWriter, AWholeLayoutWritesBackTheSame)
{
    // Laid out just as the writer does it, with properties in declaration order, sets in order and
    // 32 bytes to a binary row (00 to 1F, then 20), so the result can be compared for equality.
    std::string text = R"(object Form1: TSampleForm
  Left = 213
  Top = -7
  object Panel: TSampleWidget
    Left = 1
    Top = 2
    Count = 9223372036854775807
    Flag = True
    Kind = skRound
    Caption = 'first'#13'second'
    Options = [soAlpha, soBeta, soGamma]
    Lines.Strings = (
      ''
      'It''s')
    Bitmap.Data = {
      000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F
      20}
    ParentFont = False
    Font.Height = -11
    Font.Name = 'Sans'
    Font.Style = [fsBold, fsItalic]
    OnPing = FormPing
    object Inner: TSampleWidget
      Left = 0
      Top = 0
    end
  end
end
)";
    // Count does not fit an int: the reader must refuse it rather than cut it.
    EXPECT_THROW((void)RoundTrip(text), Exception);
    std::string fitting = text;
    // Swaps the 19 digits for the lowest 32-bit int, which tests the edge of the range that Count
    // accepts.
    fitting.replace(fitting.find("9223372036854775807"), 19, "-2147483648");
    EXPECT_EQ(RoundTrip(fitting), fitting);
}

} // namespace
