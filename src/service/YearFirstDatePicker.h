#pragma once

#include <wx/combo.h>

#include <wx/datetime.h>

// The date picker of the schedule and of the clock dialog: an edit that shows and takes the
// date as yyyy/MM/dd, the form of the schedule list and of the strip's clock texts, whatever
// date form the desktop's locale prefers, with a month calendar that drops down from its
// button. A text that is no date is left for its user's own check to refuse.
class YearFirstDatePicker : public wxComboCtrl {
 public:
  static constexpr const char* kFormat = "%Y/%m/%d";

  // Starts on today's date.
  YearFirstDatePicker(wxWindow* parent, int id, const wxPoint& position, const wxSize& size);

  // The date the edit holds; invalid when its text is no date.
  wxDateTime Date() const;
  void SetDate(const wxDateTime& date);
};
