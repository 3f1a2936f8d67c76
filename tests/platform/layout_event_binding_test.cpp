// Handlers of every event type bound from a stored layout by name and type.
#include "platform/controls/Button.h"
#include "platform/controls/Panel.h"
#include "platform/core/Exception.h"
#include "platform/forms/LayoutForm.h"
#include "platform/forms/StandardClasses.h"
#include "platform/layout/LayoutWriter.h"
#include "platform/testing/HeadlessApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vork;

namespace {

constexpr char const* PadLayout = R"(object Pad: TForm
  Left = 0
  Top = 0
  ClientWidth = 200
  ClientHeight = 100
  Caption = ''
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  KeyPreview = True
  PixelsPerInch = 96
  TextHeight = 13
  OnKeyDown = PadKeyDown
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 100
    Height = 100
    DragMode = dmAutomatic
    TabOrder = 0
    OnClick = PanelClick
    OnDragOver = PanelDragOver
    OnDragDrop = PanelDragDrop
    OnEndDrag = PanelEndDrag
    OnMouseDown = PanelMouseDown
    OnMouseMove = PanelMouseMove
    OnMouseUp = PanelMouseUp
    OnStartDrag = PanelStartDrag
  end
  object Button1: TButton
    Left = 110
    Top = 10
    Width = 80
    Height = 30
    Caption = 'Go'
    TabOrder = 1
    OnKeyPress = ButtonKeyPress
    OnKeyUp = ButtonKeyUp
  end
end
)";

class LayoutEventBinding : public ::testing::Test {
protected:
    void SetUp() override { RegisterStandardClasses(); }

    // Every handler the layout names, each writing down its name.
    TLayoutHandlers AllHandlers()
    {
        TLayoutHandlers handlers;
        handlers.Add("PanelClick", [this](TObject*) { Log.emplace_back("PanelClick"); });
        handlers.Add("PadKeyDown", TKeyEvent([this](TObject*, Word& key, TShiftState) {
            Log.push_back("PadKeyDown " + std::to_string(key));
        }));
        handlers.Add("ButtonKeyPress",
            TKeyPressEvent([this](TObject*, char& key) { Log.push_back(std::string("ButtonKeyPress ") + key); }));
        handlers.Add(
            "ButtonKeyUp", TKeyEvent([this](TObject*, Word&, TShiftState) { Log.emplace_back("ButtonKeyUp"); }));
        handlers.Add("PanelDragOver", TDragOverEvent([this](TObject*, TObject*, int, int, TDragState, bool&) {
            Log.emplace_back("PanelDragOver");
        }));
        handlers.Add("PanelDragDrop",
            TDragDropEvent([this](TObject*, TObject*, int, int) { Log.emplace_back("PanelDragDrop"); }));
        handlers.Add(
            "PanelEndDrag", TEndDragEvent([this](TObject*, TObject*, int, int) { Log.emplace_back("PanelEndDrag"); }));
        handlers.Add("PanelMouseDown", TMouseEvent([this](TObject*, TMouseButton, TShiftState, int x, int y) {
            Log.push_back("PanelMouseDown " + std::to_string(x) + "," + std::to_string(y));
        }));
        handlers.Add("PanelMouseMove",
            TMouseMoveEvent([this](TObject*, TShiftState, int, int) { Log.emplace_back("PanelMouseMove"); }));
        handlers.Add("PanelMouseUp",
            TMouseEvent([this](TObject*, TMouseButton, TShiftState, int, int) { Log.emplace_back("PanelMouseUp"); }));
        handlers.Add("PanelStartDrag", TStartDragEvent([this](TObject*) { Log.emplace_back("PanelStartDrag"); }));
        return handlers;
    }

    [[nodiscard]] static std::string ErrorOf(std::string const& layout, TLayoutHandlers const& handlers)
    {
        try {
            (void)LoadFormFromText(layout, "pad", handlers);
        } catch (Exception const& error) {
            return error.Message();
        }
        return "(no error)";
    }

    THeadlessApplication App;
    std::vector<std::string> Log;
};

TEST_F(LayoutEventBinding, HandlersOfEveryTypeAreBoundAndFire)
{
    auto form = LoadFormFromText(PadLayout, "pad", AllHandlers());
    auto& panel = dynamic_cast<TPanel&>(*form->FindComponent("Panel1"));
    auto& button = dynamic_cast<TButton&>(*form->FindComponent("Button1"));
    EXPECT_EQ(panel.DragMode(), dmAutomatic);
    EXPECT_TRUE(form->KeyPreview());

    App.MouseDown(panel, { 7, 9 });
    App.MouseUp(panel, { 7, 9 });
    button.SetFocus();
    App.PressKey(*form, 'Q');
    EXPECT_EQ(Log,
        (std::vector<std::string> {
            "PanelMouseDown 7,9", "PanelClick", "PanelMouseUp", "PadKeyDown 81", "ButtonKeyPress q", "ButtonKeyUp" }));
}

TEST_F(LayoutEventBinding, TheWriterStoresEveryBoundHandlerAgain)
{
    auto form = LoadFormFromText(PadLayout, "pad", AllHandlers());
    EXPECT_EQ(WriteLayout(*form), PadLayout);
}

struct TWrongType {
    char const* Name;
    char const* Line; // replaces the layout's line of that event
    char const* Expected;
};

class LayoutEventBindingRefusal : public LayoutEventBinding, public ::testing::WithParamInterface<TWrongType> { };

TEST_P(LayoutEventBindingRefusal, AHandlerOfAnotherTypeIsRefusedWithItsPlace)
{
    std::string layout = PadLayout;
    std::string const& line = GetParam().Line;
    std::string const event = line.substr(0, line.find(' '));
    std::size_t const at = layout.find("    " + event + " = ");
    ASSERT_NE(at, std::string::npos);
    layout.replace(at + 4, layout.find('\n', at) - at - 4, line);
    EXPECT_EQ(ErrorOf(layout, AllHandlers()), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Binding, LayoutEventBindingRefusal,
    ::testing::Values(
        TWrongType { "NotifyForMouse", "OnMouseDown = PanelClick",
            "pad:27:19: OnMouseDown: 'PanelClick' is a TNotifyEvent handler; OnMouseDown takes a TMouseEvent" },
        TWrongType { "MouseForMouseMove", "OnMouseMove = PanelMouseUp",
            "pad:28:19: OnMouseMove: 'PanelMouseUp' is a TMouseEvent handler; OnMouseMove takes a TMouseMoveEvent" },
        TWrongType { "DropForOver", "OnDragOver = PanelDragDrop",
            "pad:24:18: OnDragOver: 'PanelDragDrop' is a TDragDropEvent handler; OnDragOver takes a TDragOverEvent" },
        TWrongType { "StartDragForClick", "OnClick = PanelStartDrag",
            "pad:23:15: OnClick: 'PanelStartDrag' is a TStartDragEvent handler; OnClick takes a TNotifyEvent" },
        TWrongType { "UnknownName", "OnEndDrag = Nowhere", "pad:26:17: OnEndDrag: unknown method 'Nowhere'" }),
    [](auto const& info) { return std::string(info.param.Name); });

TEST_F(LayoutEventBinding, AFallbackHandlerTakesTheSenderOfEveryEventType)
{
    std::vector<std::string> reported;
    TLayoutHandlers handlers;
    handlers.SetFallback([&](std::string const& name) {
        return [&reported, name](TObject* sender) {
            reported.push_back(name + "(" + dynamic_cast<TComponent*>(sender)->Name() + ")");
        };
    });
    auto form = LoadFormFromText(PadLayout, "pad", handlers);
    // The names stay, so a previewer writes the layout as it read it.
    EXPECT_EQ(WriteLayout(*form), PadLayout);
    auto& panel = dynamic_cast<TPanel&>(*form->FindComponent("Panel1"));
    App.MouseDown(panel, { 5, 5 });
    App.MouseUp(panel, { 5, 5 });
    EXPECT_EQ(reported,
        (std::vector<std::string> { "PanelMouseDown(Panel1)", "PanelClick(Panel1)", "PanelMouseUp(Panel1)" }));
}

} // namespace
