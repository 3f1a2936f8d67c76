#include "LivePreview.h"

#include "platform/controls/Panel.h"
#include "platform/forms/Application.h"
#include "platform/forms/LayoutForm.h"

#include <cstdio>
#include <exception>

namespace vork::layoutview {

namespace {

constexpr int FaultBarHeight = 22;
// A pale red that no layout is likely to use for a whole bar, with black text: it reads as an alarm.
constexpr TColor FaultColor = TColor(0x8080FF);

// The window that stands in while the file has never read: as wide as a fault line needs.
std::unique_ptr<TForm> PlaceholderWindow(std::filesystem::path const& file)
{
    auto window = std::make_unique<TForm>(Application);
    window->SetCaption(file.filename().string() + " (does not read yet)");
    window->SetClientSize(560, 120);
    return window;
}

} // namespace

TLivePreview::TLivePreview(std::filesystem::path file, TLayoutHandlers handlers)
    : FFile(std::move(file))
    , FHandlers(std::move(handlers))
    , FWatch({ FFile })
    , FPoll(std::make_unique<TTimer>(nullptr))
{
    FPoll->SetInterval(PollMs);
    FPoll->OnTimer = TNotifyEvent([this](TObject*) {
        if (FWatch.Changed())
            Reload();
    });
}

TLivePreview::~TLivePreview() = default;

void TLivePreview::Reload()
{
    std::unique_ptr<TForm> form;
    try {
        form = LoadFormFromFile(FFile, FHandlers, Application);
    } catch (std::exception const& error) {
        ShowFault(error.what());
        return;
    }
    FFault.clear();
    Replace(std::move(form));
}

void TLivePreview::Replace(std::unique_ptr<TForm> form)
{
    // The old window goes first, so that the new one becomes the application's main form (closing
    // it ends the program, as closing any previewed window does).
    delete FWindow;
    FWindow = Application->AdoptForm(std::move(form));
    FWindow->Show();
}

void TLivePreview::ShowFault(std::string fault)
{
    std::fprintf(stderr, "%s\n", fault.c_str());
    std::fflush(stderr);
    FFault = std::move(fault);
    if (!FWindow)
        Replace(PlaceholderWindow(FFile));
    // A bar of the window's own, on top of what the layout placed: it goes with the window.
    auto* bar = new TPanel(FWindow);
    bar->SetParent(FWindow);
    bar->SetBounds(0, 0, FWindow->ClientWidth(), FaultBarHeight);
    bar->SetColor(FaultColor);
    bar->SetBevelOuter(bvNone);
    bar->SetAlignment(taLeftJustify);
    bar->SetCaption(" " + FFault);
    bar->Font().SetColor(clBlack);
    bar->Font().SetName("MS Sans Serif");
    bar->Font().SetSize(8);
}

} // namespace vork::layoutview
