#pragma once

#include "platform/controls/WinControl.h"
#include "platform/core/Export.h"

#include <string>

namespace VORK_API vork {

// A push button. Caption with '&' (Alt+letter, or the letter alone, presses it); it looks pressed
// while the left button is held down on it with the pointer inside; a click (left button released
// inside), Space or Enter while it has the focus, or its accelerator fires OnClick and sets the
// form's ModalResult when ModalResult is not 0. It takes the focus when pressed; a focused button
// shows a dotted focus rectangle; a focused or Default button has an extra black frame. Escape in
// its form presses a visible, enabled Cancel button, whichever control has the focus.
// New buttons are 75 x 25, clBtnFace, a tab stop.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);

    [[nodiscard]] std::string const& Caption() const { return FCaption; }
    void SetCaption(std::string caption);
    [[nodiscard]] bool Cancel() const { return FCancel; }
    void SetCancel(bool isCancel) { FCancel = isCancel; }
    [[nodiscard]] bool Default() const { return FDefault; }
    void SetDefault(bool isDefault);
    [[nodiscard]] int ModalResult() const { return FModalResult; }
    void SetModalResult(int result) { FModalResult = result; }
    // The pressed look (held down with the pointer inside).
    [[nodiscard]] bool Pressed() const { return FPressed; }

    void Click() override;
    [[nodiscard]] bool IsAccelerator(int key) const override;

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void KeyDown(Word& key, TShiftState shift) override;

    // Control properties, then Cancel, Caption, Default, Enabled, Font, ModalResult, ParentFont,
    // ParentShowHint, ShowHint, TabOrder, TabStop, Visible, OnClick.
    void DefineProperties(TPropertyList&) const override;

protected:
    void PaintWindow(TCanvas& canvas) override;

private:
    void SetPressed(bool pressed);

    std::string FCaption;
    bool FCancel { false };
    bool FDefault { false };
    int FModalResult { 0 };
    bool FPressed { false };
    bool FHeld { false };
};

} // namespace vork
