#pragma once

#include <wx/dialog.h>

#include <cstdint>

class YearFirstDatePicker;
class wxTextCtrl;

// The clock dialog: a small captionless pop-up with a yyyy/MM/dd date picker and an "HH:MM"
// time edit. The caller fills the date and time members (a moment that exists in local time),
// shows it modally and afterwards reads m_bChanged and the members. OK takes the pickers'
// date, hour and minute only when one of them differs, with second 0; a text that is no date
// or no time keeps the dialog open with a beep. Cancel leaves m_bChanged 0.
class CRTC : public wxDialog {
 public:
  enum ControlId { kIdOk = 1, kIdCancel = 2, kIdDate = 1138, kIdTime = 1139 };

  explicit CRTC(wxWindow* parent);

  uint16_t m_nYear = 0;
  uint8_t m_nMonth = 0;
  uint8_t m_nDay = 0;
  uint8_t m_nHour = 0;
  uint8_t m_nMinute = 0;
  uint8_t m_nSecond = 0;
  uint8_t m_bChanged = 0;

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  void OnOk(wxCommandEvent& event);
  void OnCancel(wxCommandEvent& event);

  YearFirstDatePicker* m_date;
  wxTextCtrl* m_time;
};
