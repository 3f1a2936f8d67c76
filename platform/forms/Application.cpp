#include "platform/forms/Application.h"

#include "platform/controls/Control.h"
#include "platform/controls/MenuItem.h"
#include "platform/controls/PopupMenu.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Exception.h"
#include "platform/core/HotPath.h"
#include "platform/core/TemporaryChange.h"
#include "platform/draw/TextEngine.h"
#include "platform/forms/Form.h"
#include "platform/forms/HintWindow.h"
#include "platform/forms/KeyState.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Screen.h"
#include "platform/forms/internal/HintController.h"
#include "platform/forms/internal/MenuSession.h"
#include "platform/forms/internal/MessageBoxForm.h"
#include "platform/forms/internal/TraceHook.h"
#include "platform/system/WindowSystem.h"
#include "platform/timers/Timer.h"

#include <algorithm>

namespace vork {

namespace {
// Enough events per turn to empty a burst of mouse moves, few enough that timers are never starved.
constexpr int EventsPerTurn = 64;

TTimerQueue* ApplicationTimers() { return Application ? &Application->Timers() : nullptr; }

TApplication& ProcessApplication()
{
    // Timers join the queue of whichever application `Application` points at when they start.
    SetTimerQueueSource(&ApplicationTimers);
    static TApplication application;
    return application;
}
}

TApplication* Application = &ProcessApplication();

TApplication::TApplication(TComponent* owner)
    : TComponent(owner)
{
    TPopupMenu::SetRunner([](TPopupMenu& menu, TPoint screenPoint) {
        if (Application)
            Application->OpenPopupMenu(menu, screenPoint);
    });
    FTimers.SetClock([this] { return ClockIfStarted(); });
}

TApplication::~TApplication()
{
    FMenu.reset(); // its windows are this application's forms, as the hint's is
    FHints.reset();
    DestroyComponents();
    for (TForm* form : FForms)
        form->DetachFromApplication({});
    FForms.clear();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize() { }

// In the quiet turn's pages: each turn returns here from HandleMessage.
VORK_HOT_PATH void TApplication::Run()
{
    if (!FMainForm)
        return;
    // The forms created before the loop have read their layouts and measured their text: finding
    // fonts has done most of its work, and what it keeps for more (fontconfig's configuration) goes
    // before the window system's own memory is taken, so the two never count together.
    TTextEngine::Instance().ReleaseLookups();
    FMainForm->Show();
    while (!FTerminated)
        HandleMessage();
}

VORK_HOT_PATH void TApplication::HandleMessage()
{
    TWindowSystem& system = WindowSystem();
    UpdateWindows();
    FTimers.StartPending(system.NowMilliseconds());
    DeliverEvents(FTimers.NextDue());
    DeliverDueTimers();
}

void TApplication::ProcessMessages()
{
    TWindowSystem& system = WindowSystem();
    FTimers.StartPending(system.NowMilliseconds());
    DeliverEvents(system.NowMilliseconds());
    DeliverDueTimers();
    UpdateWindows();
}

VORK_HOT_PATH void TApplication::DeliverEvents(std::optional<std::uint64_t> deadline)
{
    TWindowSystem& system = WindowSystem();
    auto event = system.WaitEvent(deadline);
    for (int count = 0; event && count < EventsPerTurn; ++count) {
        try {
            DispatchEvent(*event);
        } catch (std::exception const& error) {
            HandleException(error);
        }
        if (count + 1 < EventsPerTurn)
            event = system.WaitEvent(system.NowMilliseconds());
    }
}

VORK_HOT_PATH void TApplication::DeliverDueTimers()
{
    std::uint64_t now = WindowSystem().NowMilliseconds();
    while (TTimer* timer = FTimers.TakeDue(now)) {
        try {
            TraceTimerTick(timer, timer->Interval());
            timer->Tick();
        } catch (std::exception const& error) {
            HandleException(error);
        }
    }
}

VORK_HOT_PATH void TApplication::UpdateWindows()
{
    // By index, not copied (no allocation per turn): a paint that fails opens an error box, which
    // adds a form to the list while it is open and takes it out again.
    for (std::size_t index = 0; index < FForms.size(); ++index) {
        TForm* form = FForms[index];
        try {
            form->UpdateWindow();
        } catch (std::exception const& error) {
            HandleException(error);
        }
    }
}

void TApplication::DispatchEvent(TWindowEvent const& event)
{
    if (event.Kind == TWindowEventKind::Quit) {
        Terminate();
        return;
    }
    bool input = event.Kind == TWindowEventKind::MouseDown || event.Kind == TWindowEventKind::MouseUp
        || event.Kind == TWindowEventKind::MouseMove || event.Kind == TWindowEventKind::KeyDown
        || event.Kind == TWindowEventKind::KeyUp;
    // Each window system stamps its input with the state after it: the one record of the modifiers.
    if (input)
        FShiftState = event.Shift;
    if (event.Kind == TWindowEventKind::MouseDown || event.Kind == TWindowEventKind::KeyDown)
        CancelHint();
    if (input && FMenu) {
        DispatchToMenu(event);
        return;
    }
    TForm* form = FindForm(event.WindowId);
    if (!form)
        return;
    if ((input || event.Kind == TWindowEventKind::CloseRequest) && !AcceptsInput(form))
        return;
    // A modal form that has its answer is closing: a second answer queued behind the first is dropped.
    if (input && form->IsModal() && form->ModalResult() != 0)
        return;
    form->HandleWindowEvent({}, event);
}

void TApplication::DispatchToMenu(TWindowEvent const& event)
{
    TPoint screenPoint { event.X, event.Y };
    if (TForm* form = FindForm(event.WindowId)) {
        TPoint const origin = form->ScreenOrigin();
        screenPoint = { origin.X + event.X, origin.Y + event.Y };
    }
    FMenu->HandleInput(event, screenPoint);
    if (!FMenu->Finished())
        return;
    TMenuItem* chosen = FMenu->Chosen();
    FMenu.reset();
    UpdateCursor();
    if (chosen)
        chosen->Click();
}

void TApplication::OpenPopupMenu(TPopupMenu& menu, TPoint screenPoint)
{
    CancelHint();
    FMenu.reset();
    FMenu = std::make_unique<TMenuSession>(menu, screenPoint, WindowSystem().WorkArea());
}

void TApplication::CloseMenu() { FMenu.reset(); }

TForm* TApplication::FindForm(int windowId) const
{
    if (windowId == 0)
        return nullptr;
    auto found = std::find_if(FForms.begin(), FForms.end(), [&](TForm* form) { return form->WindowId() == windowId; });
    return found == FForms.end() ? nullptr : *found;
}

bool TApplication::AcceptsInput(TForm const* form) const { return FModalForms.empty() || FModalForms.back() == form; }

void TApplication::PointerOver(TBadge<TForm>, TControl* control, TPoint screenPoint)
{
    // The hint window is not a control the pointer rests on for hints.
    if (control && FHints && FHints->ShownWindow() && FHints->ShownWindow()->Contains(control))
        return;
    if (control != FPointerControl)
        SetHint(control ? std::string(GetLongHint(control->Hint())) : std::string());
    FPointerControl = control;
    UpdateCursor();
    if (!FHints)
        FHints = std::make_unique<THintController>(*this);
    FHints->PointerMoved(control, screenPoint);
}

void TApplication::ControlGone(TBadge<TForm>, TControl* control)
{
    if (control && control->Contains(FPointerControl))
        FPointerControl = nullptr;
    if (FHints)
        FHints->ControlGone(control);
}

void TApplication::SetShowHint(bool showHint)
{
    FShowHint = showHint;
    if (!showHint)
        CancelHint();
}

void TApplication::SetHintColor(TColor color)
{
    FHintColor = color;
    if (THintWindow* window = HintWindow())
        window->SetColor(color);
}

void TApplication::SetHint(std::string hint)
{
    if (hint == FHint)
        return;
    FHint = std::move(hint);
    if (OnHint)
        OnHint(this);
}

void TApplication::CancelHint()
{
    if (FHints)
        FHints->Cancel();
}

THintWindow* TApplication::HintWindow() const { return FHints ? FHints->ShownWindow() : nullptr; }

void TApplication::UpdateCursor()
{
    TCursor wanted = crArrow;
    if (Screen && Screen->Cursor() != crDefault)
        wanted = Screen->Cursor();
    else if (FDragCursor)
        wanted = *FDragCursor;
    else if (FPointerControl)
        wanted = FPointerControl->EffectiveCursor();
    // Before the first window the system need not start for a shape no one sees.
    if (FCursorAsked == wanted || !FWindowSystem)
        return;
    FWindowSystem->SetCursor(wanted);
    FCursorAsked = wanted;
}

void TApplication::SetDragCursor(std::optional<TCursor> cursor)
{
    FDragCursor = cursor;
    UpdateCursor();
}

void TApplication::BeginModal(TBadge<TForm>, TForm& form) { FModalForms.push_back(&form); }

void TApplication::EndModal(TBadge<TForm>, TForm& form) { std::erase(FModalForms, &form); }

void TApplication::RunModal(TBadge<TForm>, TForm& form)
{
    while (form.ModalResult() == 0 && !FTerminated)
        HandleMessage();
}

int TApplication::MessageBox(std::string const& text, std::string const& caption, unsigned flags)
{
    TMessageBoxForm box(nullptr, text, caption, flags);
    return box.Execute();
}

void TApplication::HandleException(std::exception const& error)
{
    if (OnException) {
        OnException(this, error);
        return;
    }
    ShowError(error.what());
}

void TApplication::ShowError(std::string const& message)
{
    if (FShowingError) {
        ++FSuppressedErrors;
        return;
    }
    TTemporaryChange showing(FShowingError, true);
    try {
        MessageBox(message, Title(), MB_OK | MB_ICONSTOP);
    } catch (std::exception const&) {
        // No window system to show it on: nothing more can be done from inside the loop.
        ++FSuppressedErrors;
    }
}

std::string TApplication::Title() const
{
    if (!FTitle.empty())
        return FTitle;
    // The classic default: the program's file name without its folder and extension.
    std::string program = ParamStr(0);
    if (auto slash = program.find_last_of('/'); slash != std::string::npos)
        program.erase(0, slash + 1);
    if (auto dot = program.find_last_of('.'); dot != std::string::npos && dot > 0)
        program.erase(dot);
    return program.empty() ? "Application" : program;
}

VORK_HOT_PATH TWindowSystem& TApplication::WindowSystem()
{
    if (!FWindowSystem && FWindowSystemFactory)
        FWindowSystem = FWindowSystemFactory();
    if (!FWindowSystem)
        throw Exception("No window system: the program installs one before its first window");
    return *FWindowSystem;
}

void TApplication::SetWindowSystem(std::unique_ptr<TWindowSystem> system) { FWindowSystem = std::move(system); }

std::optional<std::uint64_t> TApplication::ClockIfStarted() const
{
    if (!FWindowSystem)
        return std::nullopt;
    return FWindowSystem->NowMilliseconds();
}

TForm* TApplication::AdoptForm(std::unique_ptr<TForm> form)
{
    if (form->Owner() != this)
        throw Exception("a form adopted by the application must be owned by it");
    TForm* adopted = form.release();
    if (!FMainForm)
        FMainForm = adopted;
    return adopted;
}

void TApplication::AddForm(TBadge<TForm>, TForm* form) { FForms.push_back(form); }

void TApplication::RemoveForm(TBadge<TForm>, TForm* form)
{
    std::erase(FForms, form);
    std::erase(FModalForms, form);
    if (form->Contains(FPointerControl))
        FPointerControl = nullptr;
    if (FMainForm == form)
        FMainForm = nullptr;
}

} // namespace vork
