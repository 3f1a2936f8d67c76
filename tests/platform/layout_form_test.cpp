#include "platform/forms/LayoutForm.h"

#include "platform/controls/Button.h"
#include "platform/controls/Panel.h"
#include "platform/core/Exception.h"
#include "platform/forms/StandardClasses.h"
#include "platform/layout/ClassRegistry.h"
#include "platform/testing/HeadlessApplication.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace vork;

namespace {

// A form class of the program's own, registered under its stored name.
class TOrderForm : public TForm {
public:
    using TForm::TForm;
};

// A panel whose after-load step fails, to see what a failure after the whole text was read leaves.
class TFailingPanel : public TPanel {
public:
    using TPanel::TPanel;
    void Loaded() override
    {
        TPanel::Loaded();
        throw Exception("the panel refused to load");
    }
};

constexpr char const* OrderLayout = R"(object Order: TOrderWindow
  Caption = 'Order'
  ClientWidth = 200
  ClientHeight = 80
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 200
    Height = 80
    object BtnGo: TButton
      Left = 10
      Top = 10
      Width = 80
      Height = 30
      Caption = 'Go'
      OnClick = BtnGoClick
    end
  end
end
)";

class LayoutForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterStandardClasses();
        RegisterClass<TOrderForm>("TOrderForm");
        RegisterClass<TFailingPanel>("TFailingPanel");
    }

    std::filesystem::path WriteFile(std::string const& name, std::string const& text)
    {
        // Named after the test too: ctest runs the cases of a table side by side.
        std::string unique = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : unique)
            if (c == '/')
                c = '-';
        std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / (unique + "-" + name);
        std::ofstream(path, std::ios::binary) << text;
        FFiles.push_back(path);
        return path;
    }
    void TearDown() override
    {
        for (auto const& path : FFiles)
            std::filesystem::remove(path);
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

    THeadlessApplication App;
    std::vector<std::filesystem::path> FFiles;
};

TEST_F(LayoutForms, AFileBecomesAFormWithItsControlsAndHandlersBoundByName)
{
    std::vector<TObject*> senders;
    TLayoutHandlers handlers { { "BtnGoClick", [&](TObject* sender) { senders.push_back(sender); } } };
    auto form = LoadFormFromFile(WriteFile("order.layout", OrderLayout), handlers);

    EXPECT_EQ(form->Name(), "Order");
    EXPECT_EQ(form->Caption(), "Order");
    EXPECT_EQ(form->ClientWidth(), 200);
    EXPECT_FALSE(form->IsLoading());
    auto* button = dynamic_cast<TButton*>(form->FindComponent("BtnGo"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Parent(), form->FindComponent("Panel1"));
    EXPECT_EQ(button->OnClick.MethodName(), "BtnGoClick");

    App.Click(*button);
    EXPECT_EQ(senders, std::vector<TObject*> { button });
}

TEST_F(LayoutForms, TheRootIsTheRegisteredFormClassOfThatNameOrElseAPlainForm)
{
    TLayoutHandlers handlers { { "BtnGoClick", [](TObject*) {} } };
    auto unknown = LoadFormFromText(OrderLayout, "order", handlers);
    EXPECT_EQ(typeid(*unknown), typeid(TForm));

    std::string registered = OrderLayout;
    registered.replace(registered.find("TOrderWindow"), 12, "TOrderForm");
    auto own = LoadFormFromText(registered, "order", handlers);
    EXPECT_EQ(typeid(*own), typeid(TOrderForm));
}

TEST_F(LayoutForms, AFallbackBindsTheMethodsTheTableLacks)
{
    std::vector<std::string> reported;
    TLayoutHandlers handlers;
    handlers.SetFallback(
        [&](std::string const& name) { return [&reported, name](TObject*) { reported.push_back(name); }; });
    auto form = LoadFormFromText(OrderLayout, "order", handlers);
    auto* button = dynamic_cast<TButton*>(form->FindComponent("BtnGo"));
    ASSERT_NE(button, nullptr);
    App.Click(*button);
    EXPECT_EQ(reported, std::vector<std::string> { "BtnGoClick" });
}

TEST_F(LayoutForms, CreateFormFromFileGivesTheApplicationItsMainForm)
{
    TLayoutHandlers handlers { { "BtnGoClick", [](TObject*) {} } };
    TForm* form = CreateFormFromFile(App.Application(), WriteFile("main.layout", OrderLayout), handlers);
    EXPECT_EQ(App.Application().MainForm(), form);
    EXPECT_EQ(form->Owner(), &App.Application());
    TForm* second = CreateFormFromFile(App.Application(), WriteFile("second.layout", OrderLayout), handlers);
    EXPECT_EQ(App.Application().MainForm(), form);
    EXPECT_NE(second, form);
}

TEST_F(LayoutForms, TheApplicationAdoptsOnlyFormsItOwns)
{
    TLayoutHandlers handlers { { "BtnGoClick", [](TObject*) {} } };
    TComponent stranger(nullptr);
    auto form = LoadFormFromText(OrderLayout, "order", handlers, &stranger);
    EXPECT_EQ(MessageOf([&] { App.Application().AdoptForm(std::move(form)); }),
        "a form adopted by the application must be owned by it");
    EXPECT_EQ(App.Application().MainForm(), nullptr);
    EXPECT_TRUE(App.Application().Forms().empty()) << "the refused form is destroyed";
}

struct TBadLayout {
    char const* Fault;
    std::string Text;
    char const* Message; // after "bad.layout:"
};
void PrintTo(TBadLayout const& layout, std::ostream* out) { *out << layout.Fault; }

class LayoutFormErrors : public LayoutForms, public ::testing::WithParamInterface<TBadLayout> { };

// Each text has built a panel (or more) before it fails, so a form or control left behind shows.
TEST_P(LayoutFormErrors, NameFileLineAndColumnAndLeaveNoFormBehind)
{
    TLayoutHandlers handlers { { "BtnGoClick", [](TObject*) {} } };
    auto path = WriteFile("bad.layout", GetParam().Text);
    TComponent owner(nullptr);

    EXPECT_EQ(
        MessageOf([&] { (void)LoadFormFromFile(path, handlers, &owner); }), path.string() + ":" + GetParam().Message);
    EXPECT_TRUE(App.Application().Forms().empty());
    EXPECT_EQ(owner.ComponentCount(), 0);
    EXPECT_EQ(MessageOf([&] { (void)CreateFormFromFile(App.Application(), path, handlers); }),
        path.string() + ":" + GetParam().Message);
    EXPECT_TRUE(App.Application().Forms().empty());
    EXPECT_EQ(App.Application().MainForm(), nullptr);
}

std::string Replaced(std::string text, std::string const& what, std::string const& with)
{
    text.replace(text.find(what), what.size(), with);
    return text;
}

INSTANTIATE_TEST_SUITE_P(Table, LayoutFormErrors,
    ::testing::Values(TBadLayout { "UnknownMethod", Replaced(OrderLayout, "BtnGoClick", "BtnStopClick"),
                          "16:17: OnClick: unknown method 'BtnStopClick'" },
        TBadLayout { "UnknownClass", Replaced(OrderLayout, "TButton", "TSlider"), "10:19: unknown class 'TSlider'" },
        TBadLayout { "UnknownProperty", Replaced(OrderLayout, "Caption = 'Go'", "Text = 'Go'"),
            "15:7: unknown property 'Text'" },
        TBadLayout { "BadSyntax", Replaced(OrderLayout, "Width = 80", "Width 80"), "13:13: '=' expected" },
        TBadLayout { "Truncated", std::string(OrderLayout).substr(0, std::string(OrderLayout).find("    end")),
            "17:1: 'end' expected" },
        TBadLayout { "RootNotAForm", Replaced(OrderLayout, "TOrderWindow", "TPanel"),
            "1:15: the root class 'TPanel' is not a form" },
        TBadLayout { "Empty", "", "1:1: 'object' expected" },
        TBadLayout { "AfterLoadStepFails", Replaced(OrderLayout, "Panel1: TPanel", "Panel1: TFailingPanel"),
            " the panel refused to load" }),
    [](auto const& info) { return std::string(info.param.Fault); });

TEST_F(LayoutForms, AFileThatCannotBeReadIsNamed)
{
    EXPECT_EQ(MessageOf([&] { (void)LoadFormFromFile("/nonexistent/form.layout", {}); }),
        "/nonexistent/form.layout: cannot be read: No such file or directory");
}

// What is not a layout file is refused before a byte of it is read: a device that never ends, a
// pipe that nobody writes to (reading it would wait for ever), a folder, a file larger than any
// layout (sparse: it costs no disk).
struct TNotALayoutFile {
    char const* Name;
    std::function<std::filesystem::path(std::filesystem::path const& folder)> Make;
    char const* Says;
};
void PrintTo(TNotALayoutFile const& file, std::ostream* out) { *out << file.Name; }

class NotLayoutFiles : public LayoutForms, public ::testing::WithParamInterface<TNotALayoutFile> { };

TEST_P(NotLayoutFiles, AreRefusedAtOnceWithOneLineNamingThem)
{
    auto const folder = WriteFile("folder", "");
    std::filesystem::remove(folder);
    std::filesystem::create_directory(folder);
    auto const path = GetParam().Make(folder);
    std::string const message = MessageOf([&] { (void)LoadFormFromFile(path, {}); });
    std::filesystem::remove_all(folder);
    EXPECT_EQ(message, path.string() + ": " + GetParam().Says);
    EXPECT_TRUE(App.Application().Forms().empty());
}

// The files that are not layouts on every system, and the devices and pipes of a POSIX desktop (not
// the web build's file system in memory).
std::vector<TNotALayoutFile> NotALayoutFileCases()
{
    std::vector<TNotALayoutFile> cases {
        TNotALayoutFile { "Folder", [](auto const& folder) { return folder; }, "is a directory, not a layout file" },
        TNotALayoutFile { "LargerThanAnyLayout",
            [](auto const& folder) {
                auto huge = folder / "huge.layout";
                std::ofstream(huge) << "object Form1: TForm\n";
                std::filesystem::resize_file(huge, MaxLayoutFileBytes + 1);
                return huge;
            },
            "is too large for a layout file (more than 67108864 bytes)" },
    };
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
    cases.push_back(
        { "EndlessDevice", [](auto const&) { return std::filesystem::path("/dev/zero"); }, "is not a regular file" });
    cases.push_back({ "Pipe",
        [](auto const& folder) {
            auto fifo = folder / "pipe.layout";
            EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
            return fifo;
        },
        "is not a regular file" });
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, NotLayoutFiles, ::testing::ValuesIn(NotALayoutFileCases()),
    [](auto const& info) { return std::string(info.param.Name); });

TEST_F(LayoutForms, ALayoutOfExactlyTheLargestSizeIsRead)
{
    std::string text = "object Form1: TForm\n  Caption = 'big'\nend\n";
    text.resize(MaxLayoutFileBytes, ' ');
    auto const form = LoadFormFromFile(WriteFile("largest.layout", text), {});
    EXPECT_EQ(form->Caption(), "big");
}

// A form far larger than memory allows reads, lives and dies as long as nothing paints it: its
// pixels are made only when it is painted, and its destructor makes none.
TEST_F(LayoutForms, AFormTooLargeToPaintIsReadAndDestroyedWithoutItsPixels)
{
    auto form = LoadFormFromText("object F: TForm\n  ClientWidth = 32767\n  ClientHeight = 32767\nend\n", "huge", {});
    EXPECT_EQ(form->ClientWidth(), 32767);
    EXPECT_NO_THROW(form.reset());
}

} // namespace
