/*
 * Provides a combo edit whose drop-down is a month calendar, both sides reading and writing dates
 * only in kFormat. The popup takes the edit's text when it opens and hands back the chosen day as
 * text when it closes.
 */
#include "service/YearFirstDatePicker.h"

#include <wx/calctrl.h>

#include <algorithm>

namespace {

wxDateTime ParseDate(const wxString& text) {
  wxDateTime date;
  wxString::const_iterator end;
  // The whole text must be a date: anything left over after the day makes it invalid.
  if (!date.ParseFormat(text, YearFirstDatePicker::kFormat, &end) || end != text.end()) {
    return wxInvalidDateTime;
  }
  return date;
}

// The month calendar under the edit: it opens on the date typed, and a day chosen in it
// becomes the edit's text when it closes.
class CalendarPopup : public wxCalendarCtrl, public wxComboPopup {
 public:
  bool Create(wxWindow* parent) override {
    if (!wxCalendarCtrl::Create(parent, wxID_ANY, wxDateTime::Today(), wxDefaultPosition,
                                wxDefaultSize, wxCAL_MONDAY_FIRST | wxCAL_SHOW_HOLIDAYS)) {
      return false;
    }
    Bind(wxEVT_CALENDAR_DOUBLECLICKED, [this](wxCalendarEvent&) { Dismiss(); });
    Bind(wxEVT_CALENDAR_SEL_CHANGED, [this](wxCalendarEvent& event) {
      m_chosen = event.GetDate();
      // Skip lets the calendar's own handling of the change go on.
      event.Skip();
    });
    return true;
  }
  wxWindow* GetControl() override { return this; }
  void SetStringValue(const wxString& text) override {
    const wxDateTime date = ParseDate(text);
    // A text that is no date opens the calendar on today.
    m_chosen = date.IsValid() ? date : wxDateTime::Today();
    SetDate(m_chosen);
  }
  wxString GetStringValue() const override { return m_chosen.Format(YearFirstDatePicker::kFormat); }
  wxSize GetAdjustedSize(int minWidth, int, int) override {
    const wxSize best = GetBestSize();
    return {std::max(best.x, minWidth), best.y};
  }

 private:
  wxDateTime m_chosen = wxDateTime::Today();
};

}  // namespace

YearFirstDatePicker::YearFirstDatePicker(wxWindow* parent, int id, const wxPoint& position,
                                         const wxSize& size)
    : wxComboCtrl(parent, id, wxDateTime::Today().Format(kFormat), position, size) {
  // The combo control takes ownership of the popup.
  SetPopupControl(new CalendarPopup);
}

wxDateTime YearFirstDatePicker::Date() const {
  // Invalid whenever the typed text is not exactly in kFormat.
  return ParseDate(GetValue());
}

void YearFirstDatePicker::SetDate(const wxDateTime& date) {
  SetValue(date.Format(kFormat));
}
