/*
 * Runs a private application over an in-memory window system, so a test can inject input and move
 * a virtual clock. Input methods find the window through WindowOf, hand their events to the window
 * system, with mouse points shifted by the control's origin, and run the loop until no events are
 * left, so handlers have run on return. The constructor replaces the global Application and the
 * destructor puts the former one back, so nested instances must end in reverse order of creation.
 */
#include "platform/testing/HeadlessApplication.h"

#include "platform/forms/Form.h"

namespace vork {

THeadlessApplication::THeadlessApplication()
    : FSaved(vork::Application)
    , FApplication(std::make_unique<TApplication>())
{
    auto system = std::make_unique<THeadlessWindowSystem>();
    FSystem = system.get();
    FApplication->SetWindowSystem(std::move(system));
    vork::Application = FApplication.get();
}

THeadlessApplication::~THeadlessApplication()
{
    // Cleared first, so that a box opened while the application goes down cannot call into a
    // test's handler.
    FSystem->OnMessageBox = nullptr;
    FApplication.reset();
    vork::Application = FSaved;
}

void THeadlessApplication::Show(TForm& form)
{
    form.Show();
    ProcessMessages();
}

void THeadlessApplication::AdvanceTime(std::uint64_t milliseconds)
{
    // Nested calls (from a message box handler) restore the outer target when they end.
    std::uint64_t const target = FSystem->NowMilliseconds() + milliseconds;
    auto running = FSystem->ScopedRunTarget(target);
    // At least one turn runs, even for 0 ms. From 1000, AdvanceTime(250) loops until the clock
    // reads 1250 and then until nothing is queued or due at that moment.
    do {
        FApplication->HandleMessage();
    } while (FSystem->NowMilliseconds() < target || FSystem->HasEvents()
        || FApplication->Timers().HasDue(FSystem->NowMilliseconds()));
    FApplication->UpdateWindows();
}

void THeadlessApplication::ProcessMessages()
{
    // With no target the clock stands still, even when a handler inside AdvanceTime calls this.
    auto standing = FSystem->ScopedRunTarget(std::nullopt);
    do {
        FApplication->ProcessMessages();
    } while (FSystem->HasEvents());
}

int THeadlessApplication::WindowOf(TControl& control)
{
    TForm* form = GetParentForm(&control);
    if (!form)
        return 0;
    if (!form->WindowShown())
        Show(*form);
    return form->WindowId();
}

void THeadlessApplication::Click(TControl& control, TShiftState shift)
{
    ClickAt(control, { control.ClientWidth() / 2, control.ClientHeight() / 2 }, shift);
}

void THeadlessApplication::ClickAt(TControl& control, TPoint point, TShiftState shift)
{
    // Comes before the origin is read: showing the form runs its handlers, which may still move
    // the control.
    int window = WindowOf(control);
    TPoint origin = control.ClientOrigin();
    FSystem->MouseDown(window, origin.X + point.X, origin.Y + point.Y, shift);
    FSystem->MouseUp(window, origin.X + point.X, origin.Y + point.Y, shift);
    ProcessMessages();
}

void THeadlessApplication::DoubleClick(TControl& control, TShiftState shift, TMouseButton button)
{
    int window = WindowOf(control);
    TPoint origin = control.ClientOrigin();
    int x = origin.X + control.ClientWidth() / 2;
    int y = origin.Y + control.ClientHeight() / 2;
    FSystem->MouseDown(window, x, y, shift, 1, button);
    FSystem->MouseUp(window, x, y, shift, button);
    // The count 2 is what marks the double-click; no time between the presses is measured here.
    FSystem->MouseDown(window, x, y, shift, 2, button);
    FSystem->MouseUp(window, x, y, shift, button);
    ProcessMessages();
}

void THeadlessApplication::MouseDown(TControl& control, TPoint point, TShiftState shift)
{
    int window = WindowOf(control);
    TPoint origin = control.ClientOrigin();
    FSystem->MouseDown(window, origin.X + point.X, origin.Y + point.Y, shift);
    ProcessMessages();
}

void THeadlessApplication::MouseMove(TControl& control, TPoint point, TShiftState shift)
{
    int window = WindowOf(control);
    TPoint origin = control.ClientOrigin();
    FSystem->MouseMove(window, origin.X + point.X, origin.Y + point.Y, shift);
    ProcessMessages();
}

void THeadlessApplication::MouseUp(TControl& control, TPoint point, TShiftState shift)
{
    int window = WindowOf(control);
    TPoint origin = control.ClientOrigin();
    FSystem->MouseUp(window, origin.X + point.X, origin.Y + point.Y, shift);
    ProcessMessages();
}

void THeadlessApplication::PressKey(TForm& form, int key, TShiftState shift)
{
    int window = WindowOf(form);
    FSystem->KeyDown(window, key, shift);
    FSystem->KeyUp(window, key, shift);
    ProcessMessages();
}

void THeadlessApplication::RequestClose(TForm& form)
{
    FSystem->RequestClose(WindowOf(form));
    ProcessMessages();
}

void THeadlessApplication::Resize(TForm& form, int width, int height)
{
    FSystem->Resize(WindowOf(form), width, height);
    ProcessMessages();
}

TSurface THeadlessApplication::Screenshot(TForm& form)
{
    if (!form.WindowShown())
        form.Show();
    ProcessMessages();
    // Looked up after the loop has run, as a handler may have closed the form; with no window the
    // result is an empty surface.
    THeadlessWindow* window = FSystem->FindWindow(form.WindowId());
    return window ? window->Frame() : TSurface {};
}

} // namespace vork
