#pragma once

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Control ids of the converter window. Tests address the controls by them.
enum NorvaneControlId : int {
  kIdConvert = 1,
  kIdQuit = 2,
  kIdSource = 1000,
  kIdDestination = 1001,
  kIdBrowseSource = 1002,
  kIdBrowseDestination = 1003,
  kIdSourceLabel = 1005,
  kIdDestinationLabel = 1006,
  kIdLogView = 1010,
  kIdProgress = 1011,
  kIdStatusLine = 1012,
  kIdBitRate = 1013,
  kIdStop = 1014,
};

struct NorvaneControls {
  wxButton* convert;
  wxButton* quit;
  wxButton* stop;
  wxTextCtrl* source;
  wxTextCtrl* destination;
  wxTextCtrl* logView;
  wxGauge* progress;
  wxStaticText* statusLine;
  wxComboBox* bitRate;
};

// The window's size and its controls at their places in dialog units, in tab order row by row,
// left to right: CONVERT and STOP disabled, QUIT the default button, "2500 Kb/s" selected, the
// log view white on black, wrapping lines too long for it.
NorvaneControls CreateNorvaneControls(wxDialog& dialog);
