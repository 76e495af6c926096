/*
 * Builds the converter window's controls at fixed places in dialog units, which the dialog
 * converts to pixels so the layout follows its font. Each control is a child of the dialog; the
 * ones the window works with are returned as pointers in NorvaneControls, while labels and browse
 * buttons are reached by id only.
 */
#include "converter/NorvaneControls.h"

#include "converter/BitRate.h"
#include "converter/NorvaneTexts.h"

namespace {

// The progress bar's range before the first job reports a duration.
constexpr int kInitialProgressRange = 100;

// A control's rectangle in dialog units, before conversion to pixels.
struct Place {
  int x, y, width, height;
};

wxPoint PositionOf(wxDialog& dialog, const Place& place) {
  return dialog.ConvertDialogToPixels(wxPoint(place.x, place.y));
}

wxSize SizeOf(wxDialog& dialog, const Place& place) {
  return dialog.ConvertDialogToPixels(wxSize(place.width, place.height));
}

// Buttons, edit boxes and static texts share one constructor shape.
template <typename Control>
Control* Make(wxDialog& dialog, int id, const wxString& text, const Place& place, long style) {
  return new Control(&dialog, id, text, PositionOf(dialog, place), SizeOf(dialog, place), style);
}

wxGauge* MakeProgressBar(wxDialog& dialog) {
  const Place place{6, 175, 306, 11};
  // The gauge starts at range 100 until a job's duration sets its range.
  return new wxGauge(&dialog, kIdProgress, kInitialProgressRange, PositionOf(dialog, place),
                     SizeOf(dialog, place), wxGA_HORIZONTAL | wxGA_SMOOTH);
}

wxTextCtrl* MakeLogView(wxDialog& dialog) {
  const Place place{5, 66, 308, 107};
  auto* view = new wxTextCtrl(&dialog, kIdLogView, wxEmptyString, PositionOf(dialog, place),
                              SizeOf(dialog, place), wxTE_MULTILINE | wxTE_RICH2 | wxBORDER_SUNKEN);
  view->SetBackgroundColour(*wxBLACK);
  view->SetForegroundColour(*wxWHITE);
  // The default style gives text appended later the same white on black as the control itself.
  view->SetDefaultStyle(wxTextAttr(*wxWHITE, *wxBLACK));
  return view;
}

wxComboBox* MakeBitRateBox(wxDialog& dialog) {
  wxArrayString items;
  for (const char* item : kBitRateItems) {
    items.Add(item);
  }
  // The list is sorted, so item i stays BitRateTable[i].
  const Place place{218, 44, 93, 14};
  auto* box = new wxComboBox(&dialog, kIdBitRate, wxEmptyString, PositionOf(dialog, place),
                             SizeOf(dialog, place), items, wxCB_DROPDOWN | wxCB_SORT);
  // Index 0 of the sorted list, the item the comment above ties to BitRateTable[0].
  box->SetSelection(0);
  return box;
}

}  // namespace

NorvaneControls CreateNorvaneControls(wxDialog& dialog) {
  // The client area is 320 by 222 dialog units, the same units as every Place below.
  dialog.SetClientSize(dialog.ConvertDialogToPixels(wxSize(320, 222)));
  // Created in the order the Tab key visits them.
  NorvaneControls controls{};
  Make<wxStaticText>(dialog, kIdSourceLabel, kSourceLabel, {7, 4, 84, 8}, 0);
  controls.source =
      Make<wxTextCtrl>(dialog, kIdSource, wxEmptyString, {6, 15, 182, 14}, wxBORDER_SUNKEN);
  // wxBU_EXACTFIT lets the "..." button be narrower than the standard button size.
  Make<wxButton>(dialog, kIdBrowseSource, kBrowseLabel, {191, 14, 18, 15}, wxBU_EXACTFIT);
  Make<wxStaticText>(dialog, kIdDestinationLabel, kDestinationLabel, {7, 33, 122, 8}, 0);
  controls.destination =
      Make<wxTextCtrl>(dialog, kIdDestination, wxEmptyString, {5, 44, 183, 14}, wxBORDER_SUNKEN);
  Make<wxButton>(dialog, kIdBrowseDestination, kBrowseLabel, {191, 43, 18, 15}, wxBU_EXACTFIT);
  Make<wxStaticText>(dialog, wxID_STATIC, kBitRateLabel, {219, 33, 29, 8}, 0);
  controls.bitRate = MakeBitRateBox(dialog);
  controls.logView = MakeLogView(dialog);
  controls.progress = MakeProgressBar(dialog);
  controls.statusLine = Make<wxStaticText>(dialog, kIdStatusLine, wxEmptyString, {7, 186, 305, 8},
                                           wxST_NO_AUTORESIZE);
  controls.stop = Make<wxButton>(dialog, kIdStop, kStopLabel, {155, 202, 50, 14}, 0);
  controls.convert = Make<wxButton>(dialog, kIdConvert, kConvertLabel, {209, 202, 50, 14}, 0);
  controls.quit = Make<wxButton>(dialog, kIdQuit, kQuitLabel, {263, 202, 50, 14}, 0);

  // Both start disabled; QUIT, as the default button, answers the Enter key.
  controls.stop->Disable();
  controls.convert->Disable();
  controls.quit->SetDefault();
  return controls;
}
