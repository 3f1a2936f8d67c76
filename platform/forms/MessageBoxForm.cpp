/*
 * Builds a modal message box from a text, a caption and a flags word whose lowest four bits choose
 * the buttons and the next four the icon. The constructor creates the controls and ends with
 * Arrange, which places them and sizes the window around them. Execute then runs the box, and
 * ModalShown restores the focus and reports the box to the window system.
 */
#include "platform/forms/internal/MessageBoxForm.h"

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/forms/Application.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/internal/MessageBoxIcon.h"
#include "platform/forms/internal/MessageBoxText.h"
#include "platform/system/WindowSystem.h"

#include <algorithm>
#include <utility>

namespace vork {

namespace {
constexpr int Margin = 12;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 23;
constexpr int ButtonGap = 6;
// Long paragraphs wrap, as the classic boxes do, instead of stretching the box across the screen.
constexpr int MaxTextWidth = 420;

struct TButtonKind {
    char const* Caption;
    int Result;
    bool Cancel; // Escape presses it
};

// Escape answers as on the classic desktop: Cancel where there is one, OK when it is alone, and
// nothing in a Yes/No box, which must be answered.
std::vector<TButtonKind> ButtonsFor(unsigned flags)
{
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return { { "OK", IDOK, false }, { "Cancel", IDCANCEL, true } };
    case MB_YESNO:
        return { { "&Yes", IDYES, false }, { "&No", IDNO, false } };
    default:
        return { { "OK", IDOK, true } };
    }
}

// Goes by the same flag bits as ButtonsFor, so a new button set needs a case in both. A Yes/No box
// gets IDNO here although neither of its buttons is marked as Cancel.
int CloseResultFor(unsigned flags)
{
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    default:
        return IDOK;
    }
}
}

TMessageBoxForm::TMessageBoxForm(TComponent* owner, std::string text, std::string caption, unsigned flags)
    : TForm(owner)
    , FText(std::move(text))
    , FFlags(flags)
{
    SetCaption(std::move(caption));
    SetBorderStyle(bsDialog);
    SetBorderIcons({ biSystemMenu });
    SetPosition(poScreenCenter);
    FCloseModalResult = CloseResultFor(flags);

    // Any other value in the icon bits gives a box without an icon.
    unsigned icon = flags & MB_ICONMASK;
    if (icon == MB_ICONINFORMATION || icon == MB_ICONSTOP) {
        FIcon = new TMessageBoxIcon(
            this, icon == MB_ICONSTOP ? TMessageBoxIconKind::Stop : TMessageBoxIconKind::Information);
        FIcon->SetParent(this);
    }
    FLabel = new TLabel(this);
    FLabel->SetParent(this);
    // An ampersand in the message is text to show, not an accelerator mark.
    FLabel->SetShowAccelChar(false);
    // Wrapping is measured in the label's own font, so that the broken lines fit the width they
    // are drawn in.
    TCanvas measure;
    measure.SetFont(FLabel->Font());
    FLabel->SetCaption(WrapMessageText(FText, measure, MaxTextWidth));
    for (TButtonKind const& kind : ButtonsFor(flags)) {
        auto* button = new TButton(this);
        button->SetParent(this);
        button->SetCaption(kind.Caption);
        button->SetModalResult(kind.Result);
        button->SetCancel(kind.Cancel);
        button->SetBounds(0, 0, ButtonWidth, ButtonHeight);
        FButtons.push_back(button);
    }
    // The first button is the default and has the focus: OK, or Yes in a Yes/No box.
    FButtons.front()->SetDefault(true);
    SetActiveControl(FButtons.front());
    // Last, because it reads the label's size and the number of buttons.
    Arrange();
}

void TMessageBoxForm::Arrange()
{
    int textLeft = FIcon ? Margin + FIcon->Width() + Margin : Margin;
    int iconBottom = 0;
    if (FIcon) {
        FIcon->SetBounds(Margin, Margin, FIcon->Width(), FIcon->Height());
        iconBottom = FIcon->Top() + FIcon->Height();
    }
    int textTop = Margin;
    // A text lower than the icon is centred beside it: heights of 13 and 32 put it at 12 + 19 / 2
    // = 21.
    if (FIcon && FLabel->Height() < FIcon->Height())
        textTop = Margin + (FIcon->Height() - FLabel->Height()) / 2;
    FLabel->SetBounds(textLeft, textTop, FLabel->Width(), FLabel->Height());

    // Two buttons take 2 * 75 + 6 = 156 pixels. ButtonsFor returns at least one, so size() - 1
    // cannot wrap.
    int buttonsWidth = static_cast<int>(FButtons.size()) * ButtonWidth
        + static_cast<int>(FButtons.size() - 1) * ButtonGap;
    // The wider of text and button row decides: a label ending at 256 gives 268, and the two
    // buttons start at 56.
    int width = std::max(FLabel->Left() + FLabel->Width() + Margin, buttonsWidth + 2 * Margin);
    int buttonsTop = std::max(FLabel->Top() + FLabel->Height(), iconBottom) + Margin;
    int x = (width - buttonsWidth) / 2;
    for (TButton* button : FButtons) {
        button->SetBounds(x, buttonsTop, ButtonWidth, ButtonHeight);
        x += ButtonWidth + ButtonGap;
    }
    SetClientSize(width, buttonsTop + ButtonHeight + Margin);
}

int TMessageBoxForm::Execute() { return ShowModal(); }

void TMessageBoxForm::ModalShown()
{
    // The active control was chosen before the window existed; showing must not move it.
    SetActiveControl(FButtons.front());
    TApplication* application = Application;
    application->WindowSystem().MessageBoxShown({ FText, Caption(), FFlags, WindowId() });
}

} // namespace vork
