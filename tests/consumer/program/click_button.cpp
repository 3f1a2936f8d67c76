// A test of someone else's window, written with the testing kit (Vork::testing): a form with a button
// whose click turns the form red, clicked through the headless application's injected pointer.
// Exits 0 when the click arrived and the screenshot shows it.

#include "platform/controls/Button.h"
#include "platform/draw/Color.h"
#include "platform/forms/Form.h"
#include "platform/testing/HeadlessApplication.h"
#include "platform/testing/PixelGrid.h"

#include <cstdio>

using namespace vork;

int main()
{
    THeadlessApplication app;
    TForm form(nullptr);
    form.SetClientSize(160, 80);
    form.SetColor(clBtnFace);
    TButton button(&form);
    button.SetParent(&form);
    button.SetBounds(40, 40, 75, 25);
    button.SetCaption("Press");
    int clicks = 0;
    button.OnClick = TNotifyEvent([&](TObject*) {
        ++clicks;
        form.SetColor(clRed);
    });
    app.Show(form);
    bool const greyBefore = ColorAt(app.Screenshot(form), 5, 5) != clRed;

    app.Click(button);
    app.AdvanceTime(50);
    bool const redAfter = ColorAt(app.Screenshot(form), 5, 5) == clRed;
    std::printf("click-button: %d click(s), grey before %d, red after %d\n", clicks, greyBefore, redAfter);
    return clicks == 1 && greyBefore && redAfter ? 0 : 1;
}
