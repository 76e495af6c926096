#pragma once

#include <wx/combo.h>

// The schedule's date picker: an edit that shows and takes the date as yyyy/MM/dd, the form of
// the schedule list, whatever date form the desktop's locale prefers, with a month calendar
// that drops down from its button. A text that is no date is left for the schedule's own
// check to refuse.
class CDatePicker : public wxComboCtrl {
 public:
  static constexpr const char* kFormat = "%Y/%m/%d";

  // Starts on today's date.
  CDatePicker(wxWindow* parent, int id, const wxPoint& position, const wxSize& size);
};
