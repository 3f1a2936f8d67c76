// The whole platform on a real X server: an application with a form, a panel and a bevel, its loop
// running on the SDL window system. The edges must be on the screen where they belong, and the window
// manager's close request must end the loop.

#include "platform/controls/Bevel.h"
#include "platform/controls/Panel.h"
#include "platform/core/TemporaryChange.h"
#include "platform/draw/Color.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/system/sdl/SdlWindowSystem.h"
#include "platform/timers/Timer.h"
#include "tests/support/XServer.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace vork;

using namespace std::chrono_literals;

namespace {

struct TEdgePixel {
    char const* Where;
    int X;
    int Y;
    TColor Color;
};

std::string Hex(TPixel pixel)
{
    std::ostringstream text;
    text << std::hex << pixel;
    return text.str();
}

// Panel1-like panel at 10,10, 60 x 40 (raised, one pixel), and a lowered box bevel at 100,20, 50 x 30:
// each edge, the face just outside it and just inside it.
std::vector<TEdgePixel> const Edges {
    { "panel top-left", 10, 10, clBtnHighlight },
    { "panel top row", 40, 10, clBtnHighlight },
    { "panel left column", 10, 30, clBtnHighlight },
    { "panel bottom row", 40, 49, clBtnShadow },
    { "panel right column", 69, 30, clBtnShadow },
    { "panel bottom-right", 69, 49, clBtnShadow },
    { "above the panel", 40, 9, clBtnFace },
    { "left of the panel", 9, 30, clBtnFace },
    { "below the panel", 40, 50, clBtnFace },
    { "right of the panel", 70, 30, clBtnFace },
    { "inside the panel's top", 40, 11, clBtnFace },
    { "inside the panel's right", 68, 30, clBtnFace },
    { "bevel top-left", 100, 20, clBtnShadow },
    { "bevel top row", 120, 20, clBtnShadow },
    { "bevel left column", 100, 35, clBtnShadow },
    { "bevel bottom row", 120, 49, clBtnHighlight },
    { "bevel right column", 149, 35, clBtnHighlight },
    { "bevel bottom-right", 149, 49, clBtnHighlight },
    { "above the bevel", 120, 19, clBtnFace },
    { "left of the bevel", 99, 35, clBtnFace },
    { "below the bevel", 120, 50, clBtnFace },
    { "right of the bevel", 150, 35, clBtnFace },
    { "inside the bevel's top", 120, 21, clBtnFace },
    { "inside the bevel's left", 101, 35, clBtnFace },
    { "inside the bevel's bottom", 120, 48, clBtnFace },
    { "inside the bevel's right", 148, 35, clBtnFace },
};

// Drives the test from inside the running loop, one step per tick: find the window, wait for its first
// picture, check the edges, ask the window manager to close it. A guard ends the loop if it never closes.
class TProbe {
public:
    TProbe(TXServer& server, TApplication& application)
        : FServer(server)
        , FApplication(application)
    {
    }

    void Tick(TObject*)
    {
        if (++FTicks > 400) {
            FGaveUp = true;
            FApplication.Terminate();
            return;
        }
        if (FCloseRequested)
            return;
        if (!FWindow) {
            FWindow = FServer.FindWindow("^sdl-app-probe$", 0ms);
            return;
        }
        TSurface const client = FServer.Screenshot(*FWindow);
        if (client.Width() < 200 || client.PixelAt(10, 10) != PixelFromColor(clBtnHighlight))
            return; // not painted yet
        FClientWidth = client.Width();
        FClientHeight = client.Height();
        for (TEdgePixel const& edge : Edges)
            EXPECT_EQ(Hex(client.PixelAt(edge.X, edge.Y)), Hex(PixelFromColor(edge.Color))) << edge.Where;
        FServer.RequestClose(*FWindow);
        FCloseRequested = true;
    }

    bool FCloseRequested { false };
    bool FGaveUp { false };
    int FClientWidth { 0 };
    int FClientHeight { 0 };

private:
    TXServer& FServer;
    TApplication& FApplication;
    std::optional<TXWindowId> FWindow;
    int FTicks { 0 };
};

TEST(SdlApplication, PanelAndBevelEdgesOnTheScreenAndTheWindowManagersCloseEndsTheLoop)
{
    SKIP_WITHOUT_XVFB();
    TXServer server({ .WindowManager = true });
    server.ExportDisplay();
    TApplication application;
    TTemporaryChange current(::Application, &application); // the process-wide one, for the test's length
    application.SetWindowSystem(CreateSdlWindowSystem());

    TForm* form = application.CreateForm<TForm>();
    form->SetCaption("sdl-app-probe");
    form->SetLeft(100);
    form->SetTop(80);
    form->SetClientSize(200, 120);
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(10, 10, 60, 40);
    auto* bevel = new TBevel(form);
    bevel->SetParent(form);
    bevel->SetBounds(100, 20, 50, 30);

    TProbe probe(server, application);
    auto* driver = new TTimer(form);
    driver->SetInterval(50);
    driver->OnTimer = TNotifyEvent::Bind(&probe, &TProbe::Tick);

    application.Run();

    EXPECT_FALSE(probe.FGaveUp) << (probe.FCloseRequested ? "the close request did not end the loop"
                                                          : "the window never showed its panel");
    EXPECT_TRUE(probe.FCloseRequested);
    EXPECT_EQ(probe.FClientWidth, 200);
    EXPECT_EQ(probe.FClientHeight, 120);
    EXPECT_TRUE(application.Terminated());
}

} // namespace
