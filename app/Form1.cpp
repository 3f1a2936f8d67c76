/*
 * Builds the main window out of its stored layout text. ReadLayoutInto puts the controls into the
 * form, then the constructor looks each one up by name and class and keeps a pointer to it. The
 * one-argument constructor hands the compiled-in text to the other, so both windows are made the
 * same way.
 */
#include "app/Form1.h"

#include "banner/Banner.h"
#include "platform/controls/Bevel.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/core/Exception.h"
#include "platform/layout/LayoutReader.h"
#include "starfield/LightSpeed.h"

#include <string>

namespace vork {

namespace {

// The control of the layout named `name`, of class T; a layout without it is a build fault.
template<typename T>
T* Field(TComponent const& form, std::string const& name)
{
    // A null from FindComponent stays null through dynamic_cast, so the one test below catches a
    // missing name as well as a wrong class.
    auto* control = dynamic_cast<T*>(form.FindComponent(name));
    if (!control)
        throw Exception("the main window's layout has no control '" + name + "' of the expected class");
    return control;
}

} // namespace

TForm1::TForm1(TComponent* owner)
    : TForm1(owner, Form1Layout)
{
}

TForm1::TForm1(TComponent* owner, std::string_view layout)
    : TForm(owner)
{
    TLayoutContext context;
    // Turns a handler name found in the layout into a method of this window; BtnExitClick is the
    // one name it knows.
    context.FindMethod = [this](std::string const& name) -> std::optional<TLayoutMethod> {
        if (name == "BtnExitClick")
            return TLayoutMethod::Of(TNotifyEvent::Bind(this, &TForm1::BtnExitClick, name));
        return std::nullopt;
    };
    ReadLayoutInto(layout, *this, "TForm1", context);

    // These lookups have to follow ReadLayoutInto, which creates the controls they search for.
    V = Field<TLabel>(*this, "V");
    Bevel2 = Field<TBevel>(*this, "Bevel2");
    LightSpeed1 = Field<TLightSpeed>(*this, "LightSpeed1");
    Bevel1 = Field<TBevel>(*this, "Bevel1");
    Bevel3 = Field<TBevel>(*this, "Bevel3");
    Label1 = Field<TLabel>(*this, "Label1");
    Label3 = Field<TLabel>(*this, "Label3");
    Label4 = Field<TLabel>(*this, "Label4");
    Label2 = Field<TLabel>(*this, "Label2");
    Banner2 = Field<TBanner>(*this, "Banner2");
    Panel1 = Field<TPanel>(*this, "Panel1");
    Banner1 = Field<TBanner>(*this, "Banner1");
    Panel2 = Field<TPanel>(*this, "Panel2");
    Label5 = Field<TLabel>(*this, "Label5");
    Label6 = Field<TLabel>(*this, "Label6");
    BtnExit = Field<TButton>(*this, "BtnExit");
}

void TForm1::BtnExitClick(TObject*) { Close(); }

} // namespace vork
