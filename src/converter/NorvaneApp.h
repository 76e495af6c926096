#pragma once

#include <wx/app.h>

// The converter program: one window, run modally; the program ends when it closes.
class CNorvaneApp : public wxApp {
 public:
  int OnRun() override;
};

wxDECLARE_APP(CNorvaneApp);
