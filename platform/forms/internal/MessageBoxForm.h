#pragma once

#include "platform/forms/Form.h"

#include <string>
#include <vector>

namespace vork {

class TLabel;
class TButton;
class TMessageBoxIcon;

// The window of a modal message box: the icon that the flags name (MB_ICONINFORMATION,
// MB_ICONSTOP), the text (line breaks at carriage returns and line feeds, '&' shown as it is) and
// the buttons (MB_OK, MB_OKCANCEL, MB_YESNO) centred below, the first one focused and default.
// Escape presses Cancel, or OK when it is the only button; a Yes/No box ignores it.
// Centred on the screen, with a fixed dialog frame.
class TMessageBoxForm : public TForm {
public:
    TMessageBoxForm(TComponent* owner, std::string text, std::string caption, unsigned flags);

    // Shows the box modally and returns the id of the button that closed it (IDOK, IDCANCEL, IDYES,
    // IDNO); closing it without a button gives IDOK for an OK-only box, IDCANCEL or IDNO otherwise.
    int Execute();

    [[nodiscard]] std::string const& Text() const { return FText; }
    [[nodiscard]] unsigned Flags() const { return FFlags; }
    [[nodiscard]] TLabel* TextLabel() const { return FLabel; }
    [[nodiscard]] std::vector<TButton*> const& Buttons() const { return FButtons; }
    [[nodiscard]] TMessageBoxIcon* Icon() const { return FIcon; }

protected:
    void ModalShown() override;

private:
    void Arrange();

    std::string FText;
    unsigned FFlags;
    TLabel* FLabel { nullptr };
    TMessageBoxIcon* FIcon { nullptr };
    std::vector<TButton*> FButtons;
};

} // namespace vork
