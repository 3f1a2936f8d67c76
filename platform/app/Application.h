#pragma once

// Contract (the platform issue fills this in):
//   class TApplication : public TComponent
//     void Initialize();
//     template<class TFormClass> TFormClass* CreateForm();   // the first becomes MainForm
//     TForm* MainForm() const;
//     void Run();                                            // message loop until Terminate()
//     void Terminate();
//     int MessageBox(std::string const& text, std::string const& caption, unsigned flags); // modal, returns IDOK
//     void HandleException(std::exception const&);           // the error box; the loop goes on
//     void ProcessMessages();
//     TWindowSystem& WindowSystem();
//   extern TApplication* Application;                        // process-wide, like the platform's
