#include "platform/layout/LayoutReader.h"

#include "platform/core/Exception.h"
#include "tests/support/LayoutSampleComponents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vork;

namespace {

using Entries = std::vector<std::string>;

class LayoutReader : public ::testing::Test {
protected:
    void SetUp() override { RegisterSampleLayoutClasses(); }

    // Reads `text` into a fresh form, with FormPing available to event properties.
    std::unique_ptr<TSampleForm> ReadForm(std::string const& text)
    {
        auto form = std::make_unique<TSampleForm>(nullptr);
        ReadLayoutInto(text, *form, form->Methods());
        return form;
    }

    static std::string MessageOf(std::function<void()> const& action)
    {
        try {
            action();
        } catch (Exception const& error) {
            return error.Message();
        }
        return "(no exception)";
    }
};

TSampleWidget& WidgetNamed(TComponent const& root, std::string const& name)
{
    auto* widget = dynamic_cast<TSampleWidget*>(root.FindComponent(name));
    if (!widget)
        throw Exception("no widget " + name);
    return *widget;
}

TEST_F(LayoutReader, BuildsTheTreeWithTheRootOwningEveryComponent)
{
    auto form = ReadForm(R"(object Form1: TSampleForm
  object Panel: TSampleWidget
    object Inner: TSampleWidget
    end
  end
  object Second: TSampleWidget
  end
end
)");
    EXPECT_EQ(form->Name(), "Form1");
    ASSERT_EQ(form->ComponentCount(), 3);
    auto& panel = WidgetNamed(*form, "Panel");
    auto& inner = WidgetNamed(*form, "Inner");
    auto& second = WidgetNamed(*form, "Second");
    EXPECT_EQ(panel.Owner(), form.get());
    EXPECT_EQ(inner.Owner(), form.get());
    EXPECT_EQ(panel.ParentWidget(), form.get());
    EXPECT_EQ(inner.ParentWidget(), &panel);
    EXPECT_EQ(second.ParentWidget(), form.get());
    EXPECT_EQ(form->ChildWidgets(), (std::vector<TSampleWidget*> { &panel, &second }));
}

TEST_F(LayoutReader, AppliesValuesInStoredOrderWhileReadingThenRunsAfterLoadStepsRootFirst)
{
    // Stored order differs from declaration order on purpose: the text's order wins.
    auto form = ReadForm(R"(object Form1: TSampleForm
  Top = 2
  Left = 1
  object A: TSampleWidget
    Caption = 'a'
    Count = 3
    object C: TSampleWidget
      Flag = True
    end
  end
  object B: TSampleWidget
    Kind = skSquare
  end
end
)");
    EXPECT_EQ(form->Entries(),
        (Entries { "Form1.Top", "Form1.Left", "A.Caption", "A.Count", "C.Flag", "B.Kind", "Form1.Loaded", "A.Loaded",
            "C.Loaded", "B.Loaded" }));
    for (auto* component : form->Components())
        EXPECT_FALSE(component->IsLoading()) << component->Name();
    EXPECT_FALSE(form->IsLoading());
}

TEST_F(LayoutReader, RestoresEveryKindOfValue)
{
    auto form = ReadForm(R"(object Form1: TSampleForm
  object W: TSampleWidget
    Left = -16
    Top = $7F
    Count = -$10
    Flag = True
    Kind = skRound
    Caption = 'It''s'#13#10'two' +
      ' lines'
    Options = [soAlpha, soGamma]
    OnPing = FormPing
  end
end
)");
    auto& w = WidgetNamed(*form, "W");
    EXPECT_EQ(w.Left(), -16);
    EXPECT_EQ(w.Top(), 127);
    EXPECT_EQ(w.Count(), -16);
    EXPECT_TRUE(w.Flag());
    EXPECT_EQ(w.Kind(), TSampleKind::skRound);
    EXPECT_EQ(w.Caption(), "It's\r\ntwo lines");
    EXPECT_EQ(w.Options(), (TSampleOptions { TSampleOption::soAlpha, TSampleOption::soGamma }));
    ASSERT_TRUE(w.OnPing.Assigned());
    EXPECT_EQ(w.OnPing.MethodName(), "FormPing");
    form->ClearEntries();
    w.OnPing(&w);
    EXPECT_EQ(form->Entries(), (Entries { "FormPing(W)" }));
}

TEST_F(LayoutReader, FillsObjectValuedPropertiesInPlaceWithoutTheirSetters)
{
    auto form = ReadForm(R"(object Form1: TSampleForm
  object W: TSampleWidget
    Lines.Strings = (
      'first'
      'sec' + 'ond'
      '')
    Bitmap.Data = {
      0A0B
      0c0D}
    Font.Height = -11
    Font.Name = 'Sans'
    Font.Style = [fsBold]
    ParentFont = False
  end
end
)");
    auto& w = WidgetNamed(*form, "W");
    EXPECT_EQ(w.Lines().Lines(), (std::vector<std::string> { "first", "second", "" }));
    EXPECT_EQ(w.Bitmap().Data(), (std::vector<std::uint8_t> { 0x0A, 0x0B, 0x0C, 0x0D }));
    EXPECT_EQ(w.Font().Height(), -11);
    EXPECT_EQ(w.Font().Name(), "Sans");
    // No "W.Lines", "W.Bitmap" or "W.Font": the owning properties' setters never ran.
    EXPECT_EQ(form->Entries(),
        (Entries { "W.Font.Height", "W.Font.Name", "W.Font.Style", "W.ParentFont", "Form1.Loaded", "W.Loaded" }));
}

TEST_F(LayoutReader, ReadLayoutCreatesTheRootFromTheRegistryUnderTheGivenOwner)
{
    TSampleForm owner(nullptr);
    auto root = ReadLayout("object Form2: TSampleForm\n  Left = 5\n  object W: TSampleWidget\n  end\nend\n", &owner);
    ASSERT_NE(dynamic_cast<TSampleForm*>(root.get()), nullptr);
    EXPECT_EQ(root->Owner(), &owner);
    EXPECT_EQ(owner.FindComponent("Form2"), root.get());
    EXPECT_EQ(static_cast<TSampleForm&>(*root).Left(), 5);
    EXPECT_EQ(WidgetNamed(*root, "W").Owner(), root.get());
    root.reset();
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST_F(LayoutReader, AcceptsComponentsWithoutNamesAndAnyLineBreaks)
{
    auto form = ReadForm("object Form1: TSampleForm\r\n  object TSampleWidget\r  Left = 4 end\nend");
    ASSERT_EQ(form->ComponentCount(), 1);
    auto* w = dynamic_cast<TSampleWidget*>(form->Components()[0]);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Name(), "");
    EXPECT_EQ(w->Left(), 4);
}

TEST_F(LayoutReader, ChecksTheRootClassAgainstTheExpectedOne)
{
    TSampleForm form(nullptr);
    EXPECT_EQ(MessageOf([&] { ReadLayoutInto("object Form1: TSampleWidget\nend", form); }),
        "line 1, column 15: class 'TSampleWidget' found where 'TSampleForm' expected");
    EXPECT_EQ(MessageOf([&] { ReadLayoutInto("object Form1: TSampleForm\nend", form, "TForm1"); }),
        "line 1, column 15: class 'TSampleForm' found where 'TForm1' expected");
    ReadLayoutInto("object Form1: TForm1\nend", form, "TForm1");
    EXPECT_EQ(form.Name(), "Form1");
}

struct TBrokenLayout {
    char const* Fault;
    char const* Text;
    char const* Message;
};

void PrintTo(TBrokenLayout const& c, std::ostream* out) { *out << c.Fault; }

class LayoutReaderErrors : public LayoutReader, public ::testing::WithParamInterface<TBrokenLayout> { };

// Each text creates at least one widget before it fails, so a clean-up that forgets one shows.
constexpr char const* Head = "object Form1: TSampleForm\n  object A: TSampleWidget\n    object B: TSampleWidget\n";

std::string WithHead(std::string const& rest) { return Head + rest; }

TEST_P(LayoutReaderErrors, NameTheLineAndColumnAndLeaveNoComponentBehind)
{
    auto const& broken = GetParam();
    int liveBefore = TSampleWidget::LiveCount();
    TSampleForm form(nullptr);
    EXPECT_EQ(MessageOf([&] { ReadLayoutInto(WithHead(broken.Text), form, form.Methods()); }), broken.Message);
    EXPECT_EQ(form.ComponentCount(), 0);
    EXPECT_TRUE(form.ChildWidgets().empty());
    EXPECT_FALSE(form.IsLoading());
    EXPECT_EQ(TSampleWidget::LiveCount(), liveBefore + 1);

    EXPECT_EQ(MessageOf([&] { (void)ReadLayout(WithHead(broken.Text), nullptr, form.Methods()); }), broken.Message);
    EXPECT_EQ(TSampleWidget::LiveCount(), liveBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(Table, LayoutReaderErrors,
    ::testing::Values(TBrokenLayout { "MissingEnd", "    end\n  end\n", "line 6, column 1: 'end' expected" },
        TBrokenLayout { "MissingEquals", "      Left 5\n", "line 4, column 12: '=' expected" },
        TBrokenLayout { "MissingValue", "      Left =\n    end\n", "line 5, column 5: value expected" },
        TBrokenLayout { "WrongKindInteger", "      Left = 'x'\n", "line 4, column 14: Left: integer expected" },
        TBrokenLayout { "WrongKindBoolean", "      Flag = 1\n", "line 4, column 14: Flag: True or False expected" },
        TBrokenLayout {
            "UnknownEnumValue", "      Kind = skOval\n", "line 4, column 14: Kind: unknown value 'skOval'" },
        TBrokenLayout { "UnknownSetElement", "      Options = [soAlpha, soDelta]\n",
            "line 4, column 17: Options: unknown value 'soDelta'" },
        TBrokenLayout {
            "IntegerOutOfRange", "      Left = 2147483648\n", "line 4, column 14: Left: integer out of range" },
        TBrokenLayout {
            "AboveTheDeclaredRange", "      Fail = 10\n", "line 4, column 14: Fail: 10 is out of range (0 to 9)" },
        TBrokenLayout {
            "BelowTheDeclaredRange", "      Fail = -1\n", "line 4, column 14: Fail: -1 is out of range (0 to 9)" },
        TBrokenLayout {
            "HugeInteger", "      Left = 99999999999999999999\n", "line 4, column 14: integer out of range" },
        TBrokenLayout { "UnknownProperty", "      Colour = 5\n", "line 4, column 7: unknown property 'Colour'" },
        TBrokenLayout {
            "UnknownSubProperty", "      Font.Size = 5\n", "line 4, column 12: unknown property 'Font.Size'" },
        TBrokenLayout {
            "ValueWithSubProperty", "      Left.X = 5\n", "line 4, column 7: 'Left' has no properties of its own" },
        TBrokenLayout { "ObjectAsValue", "      Font = 5\n",
            "line 4, column 7: 'Font' is an object: only its properties are stored" },
        TBrokenLayout { "UnknownClass", "      object C: TMissing\n", "line 4, column 17: unknown class 'TMissing'" },
        TBrokenLayout { "DuplicateName", "      object A: TSampleWidget\n", "line 4, column 14: duplicate name 'A'" },
        TBrokenLayout {
            "UnterminatedString", "      Caption = 'abc\n    end\n", "line 4, column 17: unterminated string" },
        TBrokenLayout { "BadHex", "      Bitmap.Data = {0A0G}\n", "line 4, column 25: hex digit expected, found 'G'" },
        TBrokenLayout { "OddHex", "      Bitmap.Data = {0A0}\n", "line 4, column 25: odd number of hex digits" },
        TBrokenLayout {
            "UnterminatedBinary", "      Bitmap.Data = {0A0B\n", "line 4, column 21: unterminated binary data" },
        TBrokenLayout {
            "UnterminatedSet", "      Options = [soAlpha\n    end\n", "line 5, column 5: ',' or ']' expected" },
        TBrokenLayout {
            "UnterminatedList", "      Lines.Strings = ('a' 5)\n", "line 4, column 28: string or ')' expected" },
        TBrokenLayout {
            "DanglingPlus", "      Caption = 'a' +\n    end\n", "line 5, column 5: string expected after '+'" },
        TBrokenLayout {
            "UnknownMethod", "      OnPing = Nowhere\n", "line 4, column 16: OnPing: unknown method 'Nowhere'" },
        TBrokenLayout { "RefusedWrite", "      Fail = 1\n", "line 4, column 14: Fail: refused" },
        TBrokenLayout { "OutOfResourcesPassesAsItIs", "      Fail = 2\n", "the machine is out of widgets" },
        TBrokenLayout { "PropertyAfterChild", "      object C: TSampleWidget\n      end\n      Left = 1\n",
            "line 6, column 7: 'end' expected" },
        TBrokenLayout { "TextAfterRoot", "    end\n  end\nend\nobject",
            "line 7, column 1: end of text expected after the root's 'end'" },
        TBrokenLayout { "StrayCharacter", "      Left = 1;\n", "line 4, column 15: unexpected character ';'" },
        TBrokenLayout { "Comment", "      // note\n", "line 4, column 7: unexpected character '/'" }),
    [](auto const& info) { return std::string(info.param.Fault); });

TEST_F(LayoutReader, AFailedReadKeepsWhatTheRootOwnedBefore)
{
    TSampleForm form(nullptr);
    auto* kept = new TSampleWidget(&form);
    kept->SetName("Kept");
    auto text
        = "object Form1: TSampleForm\n  object A: TSampleWidget\n  end\n  object Kept: TSampleWidget\n  end\nend\n";
    EXPECT_EQ(MessageOf([&] { ReadLayoutInto(text, form); }), "line 4, column 10: duplicate name 'Kept'");
    EXPECT_EQ(form.Components(), (std::vector<TComponent*> { kept }));
}

TEST_F(LayoutReader, LimitsTheNestingDepth)
{
    auto nested = [](int depth) {
        std::string text;
        for (int level = 1; level <= depth; ++level)
            text += level == 1 ? "object Form1: TSampleForm\n"
                               : "object W" + std::to_string(level) + ": TSampleWidget\n";
        for (int level = 1; level <= depth; ++level)
            text += "end\n";
        return text;
    };
    EXPECT_EQ(ReadForm(nested(MaxLayoutDepth))->ComponentCount(), MaxLayoutDepth - 1);

    int liveBefore = TSampleWidget::LiveCount();
    EXPECT_EQ(MessageOf([&] { (void)ReadForm(nested(MaxLayoutDepth + 1)); }),
        "line " + std::to_string(MaxLayoutDepth + 1) + ", column 1: objects nested too deeply (more than 64 levels)");
    // Far deeper than any stack would take if the reader simply recursed.
    std::string deep;
    for (int level = 0; level < 200000; ++level)
        deep += "object TSampleWidget ";
    EXPECT_NE(MessageOf([&] { (void)ReadLayout(deep, nullptr); }).find("nested too deeply"), std::string::npos);
    EXPECT_EQ(TSampleWidget::LiveCount(), liveBefore);
}

TEST_F(LayoutReader, AnAfterLoadFailurePassesOnUnchangedAndCleansUp)
{
    int liveBefore = TSampleWidget::LiveCount();
    TSampleForm form(nullptr);
    auto text = "object Form1: TSampleForm\n  object A: TSampleWidget\n    FailOnLoad = True\n  end\n  object B: "
                "TSampleWidget\n  end\nend\n";
    EXPECT_EQ(MessageOf([&] { ReadLayoutInto(text, form); }), "load refused");
    EXPECT_EQ(form.ComponentCount(), 0);
    EXPECT_EQ(TSampleWidget::LiveCount(), liveBefore + 1);
    EXPECT_EQ(form.Entries(), (Entries { "A.FailOnLoad", "Form1.Loaded", "A.Loaded" }));
}

TEST_F(LayoutReader, AnEventNeedsAMethodResolver)
{
    TSampleForm form(nullptr);
    EXPECT_EQ(MessageOf([&] { ReadLayoutInto("object Form1: TSampleForm\n  OnPing = FormPing\nend", form); }),
        "line 2, column 12: OnPing: unknown method 'FormPing'");
}

TEST_F(LayoutReader, AnUnregisteredRootClassCannotBeChecked)
{
    TComponent plain(nullptr);
    EXPECT_THROW(ReadLayoutInto("object X: TComponent\nend", plain), Exception);
}

} // namespace
