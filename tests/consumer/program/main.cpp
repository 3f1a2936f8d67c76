// A program from outside the tree: a window with one banner, on the in-memory window system, run
// for a second of its clock. Exits 0 when the banner scrolled and its text shows in the window.

#include "banner/Banner.h"
#include "platform/draw/Color.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/system/headless/HeadlessWindowSystem.h"

#include <cstdio>
#include <memory>

using namespace vork;

int main()
{
    auto system = std::make_unique<THeadlessWindowSystem>();
    THeadlessWindowSystem& headless = *system;
    Application->SetWindowSystem(std::move(system));
    Application->Initialize();

    TForm* form = Application->CreateForm<TForm>();
    form->SetCaption("One banner");
    form->SetClientSize(240, 40);
    auto* banner = new TBanner(form);
    banner->SetParent(form);
    banner->SetBounds(0, 0, 240, 40);
    banner->SetColor(clNavy);
    banner->Font().SetColor(clYellow);
    banner->Font().SetHeight(-20);
    banner->SetScrollInterval(50);
    banner->SetScrollPixels(4);
    int ticks = 0;
    banner->OnScroll = TNotifyEvent([&ticks](TObject*) { ++ticks; });
    banner->SetScrollText("Hello from outside the tree");
    form->Show();

    headless.SetRunTarget(headless.NowMilliseconds() + 1000);
    while (headless.NowMilliseconds() < 1000)
        Application->HandleMessage();
    Application->UpdateWindows();

    int textPixels = 0;
    TSurface const& frame = form->Frame();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 240; ++x)
            textPixels += RGBFromPixel(frame.PixelAt(x, y)) != clNavy;
    std::printf("one banner: %d ticks, %d text pixels, offset %d\n", ticks, textPixels, banner->Position());
    return ticks >= 15 && textPixels > 30 ? 0 : 1;
}
