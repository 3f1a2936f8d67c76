#pragma once

// A headless application for tests: an application object of its own, with the in-memory window
// system installed, made the process-wide `Application` for the fixture's lifetime.
//
//     THeadlessApplication app;                    // before creating forms, controls or timers
//     auto* form = new TForm(nullptr);             // or app.Application().CreateForm<TForm1>()
//     app.Show(*form);
//     app.AdvanceTime(250);                        // runs the loop: timers tick on the virtual clock
//     app.Click(*button);                          // injected mouse down + up at the control's centre
//     app.DoubleClick(*banner, { ssShift, ssCtrl });
//     app.PressKey(*form, 'X', { ssAlt });
//     TSurface shot = app.Screenshot(*form);       // the form's frame as presented
//     EXPECT_EQ(ColorAt(shot, 10, 10), clRed);     // platform/testing/PixelGrid.h
//
// Message boxes: each box is recorded (MessageBoxes()); OnMessageBox is called when one opens, inside
// its modal loop, so the handler may AdvanceTime (other windows keep ticking), take a Screenshot of
// the box (ModalForm()) or click its buttons; a box still open when the handler returns is answered
// with Enter (its default button). Without a handler every box is answered OK at once.
//
// Forms and controls the test creates should be destroyed before the fixture (declare the fixture
// first); forms owned by the fixture's application (CreateForm) are destroyed with it.

#include "platform/controls/Control.h"
#include "platform/core/Export.h"
#include "platform/draw/Color.h"
#include "platform/draw/Surface.h"
#include "platform/forms/Application.h"
#include "platform/system/headless/HeadlessWindowSystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace VORK_API vork {

class TForm;

class THeadlessApplication {
public:
    THeadlessApplication();
    ~THeadlessApplication();
    THeadlessApplication(THeadlessApplication const&) = delete;
    THeadlessApplication& operator=(THeadlessApplication const&) = delete;

    [[nodiscard]] TApplication& Application() { return *FApplication; }
    [[nodiscard]] THeadlessWindowSystem& System() { return *FSystem; }
    [[nodiscard]] std::uint64_t Now() const { return FSystem->NowMilliseconds(); }

    // Shows `form` and lets the loop paint and present it.
    void Show(TForm& form);
    // Runs the message loop for `milliseconds` of virtual time: every event queued, every timer due
    // until then (in due order, one tick per turn of the loop), paints and presentations.
    void AdvanceTime(std::uint64_t milliseconds);
    // Delivers what is queued and due now, paints and presents, without moving the clock.
    void ProcessMessages();

    // Input at a control, in its client coordinates (the centre when not given); its form is shown
    // first if it is not. Each call delivers the events before returning.
    void Click(TControl& control, TShiftState shift = {});
    void ClickAt(TControl& control, TPoint point, TShiftState shift = {});
    void DoubleClick(TControl& control, TShiftState shift = {}, TMouseButton button = mbLeft);
    void MouseDown(TControl& control, TPoint point, TShiftState shift = {});
    void MouseMove(TControl& control, TPoint point, TShiftState shift = {});
    void MouseUp(TControl& control, TPoint point, TShiftState shift = {});
    // A key pressed and released in `form`'s window.
    void PressKey(TForm& form, int key, TShiftState shift = {});
    // The window manager's close request (close box, Alt+F4 handled by the manager).
    void RequestClose(TForm& form);
    // The user resizes `form`'s client area.
    void Resize(TForm& form, int width, int height);

    // The frame that `form`'s window presented last, after processing what is pending; a form that is
    // not shown is shown first.
    [[nodiscard]] TSurface Screenshot(TForm& form);

    [[nodiscard]] std::vector<TMessageBoxInfo> const& MessageBoxes() const { return FSystem->MessageBoxes(); }
    void OnMessageBox(std::function<void(TMessageBoxInfo const&)> handler)
    {
        FSystem->OnMessageBox = std::move(handler);
    }
    [[nodiscard]] TForm* ModalForm() const { return FApplication->ModalForm(); }
    [[nodiscard]] std::vector<unsigned> const& Beeps() const { return FSystem->Beeps(); }

private:
    [[nodiscard]] int WindowOf(TControl& control);

    TApplication* FSaved { nullptr };
    std::unique_ptr<TApplication> FApplication;
    THeadlessWindowSystem* FSystem { nullptr };
};

} // namespace vork
