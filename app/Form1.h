#pragma once

#include "platform/forms/Form.h"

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
    explicit TForm1(TComponent* owner);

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
