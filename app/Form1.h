#pragma once

#include "platform/forms/Form.h"

#include <string_view>

namespace vork {

class TLabel;
class TBevel;
class TPanel;
class TButton;
class TBanner;
class TLightSpeed;

// The intro's only window. Its controls come from the stored layout compiled into the program;
// each published field points at the control of the same name, which the form owns.
class TForm1 : public TForm {
public:
    // The window from its compiled-in layout.
    explicit TForm1(TComponent* owner);
    // The window from another stored text of its layout (a TForm1 with every control named below).
    // Throws Exception "line L, column C: ..." for a text that does not read, or naming the control
    // that is missing.
    TForm1(TComponent* owner, std::string_view layout);

    TLabel* V { nullptr };
    TBevel* Bevel2 { nullptr };
    TLightSpeed* LightSpeed1 { nullptr };
    TBevel* Bevel1 { nullptr };
    TBevel* Bevel3 { nullptr };
    TLabel* Label1 { nullptr };
    TLabel* Label3 { nullptr };
    TLabel* Label4 { nullptr };
    TLabel* Label2 { nullptr };
    TBanner* Banner2 { nullptr };
    TPanel* Panel1 { nullptr };
    TBanner* Banner1 { nullptr };
    TPanel* Panel2 { nullptr };
    TLabel* Label5 { nullptr };
    TLabel* Label6 { nullptr };
    TButton* BtnExit { nullptr };

    // Exit: closes the main window, which ends the program.
    void BtnExitClick(TObject* sender);
};

// The stored layout of TForm1 (app/Form1.layout, compiled in).
extern char const Form1Layout[];

} // namespace vork
