#pragma once

#include "platform/core/Badge.h"
#include "platform/core/Component.h"
#include "platform/core/Cursor.h"
#include "platform/core/Export.h"
#include "platform/core/Input.h"
#include "platform/core/NotifyEvent.h"
#include "platform/draw/Color.h"
#include "platform/draw/Rect.h"
#include "platform/timers/TimerQueue.h"

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VORK_API vork {

class TControl;
class TForm;
class THintController;
class TMenuSession;
class TPopupMenu;
class THintWindow;
class TWindowSystem;
struct TWindowEvent;

// The application: its forms, the window system, the timers and the message loop.
//
// The loop (Run, HandleMessage) paints what is invalid and presents what changed, waits for the next
// event or the earliest timer due, delivers the events that are waiting (one batch), then the timers
// that are due, one tick each. An exception that escapes a handler (a tick, a click, a paint) is
// shown in an error box (HandleException) and the loop goes on.
//
// There is one per process by nature (`Application`); tests may point `Application` at one of their own.
// The application's timer queue is the one new timers join (it installs CurrentTimerQueue()'s source).
//
// The window system: this floor links no backend. A program supplies its own before the first window
// or message box, either the system itself (SetWindowSystem) or a factory that starts it on first use
// (SetWindowSystemFactory, as the intro does with CreateSdlWindowSystem from platform_system_sdl), and
// links the backend library it names. Asking for the window system with neither raises Exception.
class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* owner = nullptr);
    ~TApplication() override; // destroys its forms, then the window system

    // Prepares the application for creating forms (nothing needs preparing; kept for the classic start-up).
    void Initialize();

    // Creates a form owned by the application; the first one created becomes MainForm.
    template<std::derived_from<TForm> TFormClass>
    TFormClass* CreateForm()
    {
        auto* form = new TFormClass(this);
        if (!FMainForm)
            FMainForm = form;
        return form;
    }
    // Takes a form made elsewhere with this application as its owner (one read from a stored layout at
    // run time) as CreateForm takes the forms it creates: the first becomes MainForm. Throws Exception
    // when the form's owner is another component, and then destroys it.
    TForm* AdoptForm(std::unique_ptr<TForm> form);
    [[nodiscard]] TForm* MainForm() const { return FMainForm; }

    // Shows the main form and runs the message loop until Terminate (closing the main form terminates).
    // Returns at once when there is no main form.
    void Run();
    void Terminate() { FTerminated = true; }
    [[nodiscard]] bool Terminated() const { return FTerminated; }
    // One turn of the loop, waiting for an event or the next timer if nothing is waiting.
    void HandleMessage();
    // Delivers what is waiting (events, due timers), paints and presents; never waits.
    void ProcessMessages();
    // Paints what is invalid in every shown form and presents what changed.
    void UpdateWindows();

    // A modal message box drawn with the platform's own controls: `text` (a carriage return or a line
    // feed breaks the line), `caption` as the window title, the buttons and icon that `flags` name
    // (platform/forms/MessageBox.h: MB_OK, MB_OKCANCEL, MB_YESNO; MB_ICONINFORMATION, MB_ICONSTOP).
    // Other windows keep painting and their timers keep ticking while it is open; their input is
    // blocked. Returns the button's id (IDOK...); closing the box returns IDCANCEL, or IDOK for a box
    // with only OK.
    // Works before any form exists (a factory's window system starts on first use).
    // Named as TextOut is in Canvas.h: the same whether <windows.h>, whose macro renames it, came first.
#pragma push_macro("MessageBox")
#undef MessageBox
    int MessageBox(std::string const& text, std::string const& caption, unsigned flags);
#pragma pop_macro("MessageBox")
#ifdef MessageBox
    int MessageBox(std::string const& text, std::string const& caption, unsigned flags)
    {
#pragma push_macro("MessageBox")
#undef MessageBox
        return MessageBox(text, caption, flags);
#pragma pop_macro("MessageBox")
    }
#endif

    // Shows `error` in an error box (its message, the application's title as caption, MB_ICONSTOP),
    // or passes it to OnException when assigned. An error that arrives while an error box is already
    // open is not stacked on top of it (a failing timer would otherwise open box after box).
    void HandleException(std::exception const& error);
    std::function<void(TObject* sender, std::exception const& error)> OnException;
    // The number of errors not shown because an error box was already open.
    [[nodiscard]] int SuppressedErrors() const { return FSuppressedErrors; }

    [[nodiscard]] std::string Title() const;
    void SetTitle(std::string title) { FTitle = std::move(title); }

    // The window system: the one installed, else the one the factory starts now (first use); raises
    // Exception when there is neither.
    [[nodiscard]] TWindowSystem& WindowSystem();
    // Installs the window system (before any window is created).
    void SetWindowSystem(std::unique_ptr<TWindowSystem> system);
    // Names the window system to start on first use, when none has been installed.
    using TWindowSystemFactory = std::unique_ptr<TWindowSystem> (*)();
    void SetWindowSystemFactory(TWindowSystemFactory factory) { FWindowSystemFactory = factory; }
    [[nodiscard]] bool HasWindowSystem() const { return FWindowSystem != nullptr; }
    // The window system's clock, or nothing while no window system has started.
    [[nodiscard]] std::optional<std::uint64_t> ClockIfStarted() const;

    [[nodiscard]] TTimerQueue& Timers() { return FTimers; }

    // The modifier and button state of the latest input event.
    [[nodiscard]] TShiftState ShiftState() const { return FShiftState; }

    // The pointer. A form says which of its controls the pointer is on (the one holding the mouse
    // capture while a button is held) and where it is on the screen, at every mouse event; nullptr:
    // on none of the program's (it left the window).
    void PointerOver(TBadge<TForm>, TControl* control, TPoint screenPoint);
    [[nodiscard]] TControl* ControlUnderPointer() const { return FPointerControl; }
    // A control leaving its form, or a form going: the pointer is on it no longer.
    void ControlGone(TBadge<TForm>, TControl* control);
    // Asks the window system for the shape that belongs where the pointer is (when it differs from
    // the one shown): Screen.Cursor unless crDefault, else the drag's cursor while one is set, else
    // the control's EffectiveCursor, and crArrow on no control.
    void UpdateCursor();
    // The shape a drag in progress shows over every control; nothing ends it.
    void SetDragCursor(std::optional<TCursor> cursor);
    // The shape last asked of the window system.
    [[nodiscard]] TCursor CursorShown() const { return FCursorAsked.value_or(crArrow); }

    // Hints. Resting the pointer on a control whose hint shows (ShowHint here and on the control,
    // its Hint's first part not empty) opens the hint window after HintPause milliseconds, below the
    // pointer's tip and kept on the work area; it closes after HintHidePause, on a press or a key,
    // or when the pointer leaves the control; moving straight to another control with a hint
    // shows that one at once. After a press, a key or the hide pause the control shows no hint until
    // the pointer has been on another one. The times run on the window system's clock.
    [[nodiscard]] bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool showHint); // False also closes a hint that is open
    [[nodiscard]] unsigned HintPause() const { return FHintPause; }
    void SetHintPause(unsigned milliseconds) { FHintPause = milliseconds; }
    [[nodiscard]] unsigned HintHidePause() const { return FHintHidePause; }
    void SetHintHidePause(unsigned milliseconds) { FHintHidePause = milliseconds; }
    [[nodiscard]] TColor HintColor() const { return FHintColor; }
    void SetHintColor(TColor color);
    // The long hint (after the "|") of the control under the pointer, whether its hint shows or
    // not (a status line's text); OnHint fires whenever it changes.
    [[nodiscard]] std::string const& Hint() const { return FHint; }
    void SetHint(std::string hint);
    TNotifyEvent OnHint;
    // Closes the hint window; the control under the pointer shows none until the pointer moves on.
    void CancelHint();
    // The hint window while it is shown, else nullptr.
    [[nodiscard]] THintWindow* HintWindow() const;

    // Popup menus. Opens `menu` at `screenPoint` (TPopupMenu::Popup comes here), closing one that is
    // open; while it is open every press, release, move and key of the program goes to it (see
    // TMenuSession), and timers and painting go on. Choosing an item closes every level, then
    // fires the item's OnClick.
    void OpenPopupMenu(TPopupMenu& menu, TPoint screenPoint);
    // Closes the open menu without a command.
    void CloseMenu();
    // The open menu's levels, for tests; nullptr when none is open.
    [[nodiscard]] TMenuSession const* OpenMenu() const { return FMenu.get(); }

    // The forms that exist, in creation order (kept by TForm itself).
    [[nodiscard]] std::vector<TForm*> const& Forms() const { return FForms; }
    void AddForm(TBadge<TForm>, TForm* form);
    void RemoveForm(TBadge<TForm>, TForm* form);
    // The innermost modal form, or nullptr.
    [[nodiscard]] TForm* ModalForm() const { return FModalForms.empty() ? nullptr : FModalForms.back(); }
    // From BeginModal to EndModal only `form` gets input; RunModal runs the loop until its modal
    // result is set (or the application terminates). Used by TForm::ShowModal.
    void BeginModal(TBadge<TForm>, TForm& form);
    void EndModal(TBadge<TForm>, TForm& form);
    void RunModal(TBadge<TForm>, TForm& form);

private:
    // Sends one window-system event to its form (the loop's; tests go through the window system).
    void DispatchEvent(TWindowEvent const& event);
    // Gives an input event to the open menu; fires the chosen item's OnClick once it has closed.
    void DispatchToMenu(TWindowEvent const& event);
    void DeliverEvents(std::optional<std::uint64_t> deadline);
    void DeliverDueTimers();
    [[nodiscard]] TForm* FindForm(int windowId) const;
    [[nodiscard]] bool AcceptsInput(TForm const* form) const;
    void ShowError(std::string const& message);

    // Declared first so it is destroyed last: forms and timers let go of it before.
    std::unique_ptr<TWindowSystem> FWindowSystem;
    TWindowSystemFactory FWindowSystemFactory { nullptr };
    TTimerQueue FTimers;
    std::vector<TForm*> FForms;
    std::vector<TForm*> FModalForms;
    TForm* FMainForm { nullptr };
    bool FTerminated { false };
    std::string FTitle;
    TShiftState FShiftState;
    TControl* FPointerControl { nullptr };
    std::unique_ptr<THintController> FHints; // made with the first pointer event
    std::unique_ptr<TMenuSession> FMenu;
    bool FShowHint { true };
    unsigned FHintPause { 500 };
    unsigned FHintHidePause { 2500 };
    TColor FHintColor { 0x80FFFF }; // pale yellow
    std::string FHint;
    std::optional<TCursor> FDragCursor;
    std::optional<TCursor> FCursorAsked; // nothing until the window system was first asked
    bool FShowingError { false };
    int FSuppressedErrors { 0 };
};

// The process-wide application.
extern TApplication* Application;

} // namespace vork
