/*
 * The constructor builds the pop-up, OnInitDialog fills date and time from the public members, and
 * OnOk writes the members back only when the user changed something. Because OnInitDialog resets
 * m_bChanged and reads the members, they must be filled before the dialog is shown.
 */
#include "service/CRTC.h"

#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <cstdio>

#include "service/DialogUnits.h"
#include "service/PictureControl.h"
#include "service/StripArt.h"
#include "service/YearFirstDatePicker.h"

namespace {

// "7:05" or "07:05"; false for anything that is not an hour and a minute.
bool ParseHourMinute(const wxString& text, int& hour, int& minute) {
  // tail catches anything after the minute: "7:05" scans 2 fields and is taken, "7:05x" scans 3
  // and is refused.
  char tail = 0;
  return std::sscanf(text.utf8_string().c_str(), "%d:%d%c", &hour, &minute, &tail) == 2 &&
         hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59;
}

}  // namespace

CRTC::CRTC(wxWindow* parent) {
  // No caption: the dialog sits over the page like a drop-down, a thin border around it.
  Create(parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE);
  SetFont(parent->GetFont());
  SetClientSize(DialogRect(this, 0, 0, 142, 45).GetSize());
  const wxRect icon = DialogRect(this, 6, 6, 20, 20);
  auto* face = new PictureControl(this, wxID_ANY, icon.GetPosition(), icon.GetSize());
  face->SetPicture(DrawClockFace(std::min(icon.width, icon.height)));
  const wxRect date = DialogRect(this, 30, 6, 68, 14);
  m_date = new YearFirstDatePicker(this, kIdDate, date.GetPosition(), date.GetSize());
  // The toolkit's time picker always shows seconds, which the box's clock is never set to
  // from here; an hour-and-minute edit shows exactly what OK takes.
  const wxRect time = DialogRect(this, 102, 6, 34, 14);
  m_time = new wxTextCtrl(this, kIdTime, "", time.GetPosition(), time.GetSize(), wxTE_RIGHT);
  const wxRect ok = DialogRect(this, 30, 25, 50, 14);
  auto* okButton = new wxButton(this, kIdOk, "OK", ok.GetPosition(), ok.GetSize());
  okButton->SetDefault();
  const wxRect cancel = DialogRect(this, 86, 25, 50, 14);
  new wxButton(this, kIdCancel, "Cancel", cancel.GetPosition(), cancel.GetSize());
  SetAffirmativeId(kIdOk);
  SetEscapeId(kIdCancel);
  Bind(wxEVT_INIT_DIALOG, &CRTC::OnInitDialog, this);
  Bind(wxEVT_BUTTON, &CRTC::OnOk, this, kIdOk);
  Bind(wxEVT_BUTTON, &CRTC::OnCancel, this, kIdCancel);
}

void CRTC::OnInitDialog(wxInitDialogEvent&) {
  // The members count months from 1, wxDateTime from 0.
  const wxDateTime shown(m_nDay, static_cast<wxDateTime::Month>(m_nMonth - 1), m_nYear, m_nHour,
                         m_nMinute, m_nSecond);
  m_date->SetDate(shown);
  // Only hour and minute go into the edit; the seconds stay in the members.
  m_time->ChangeValue(shown.Format("%H:%M"));
  // Reset here so a dialog shown again does not report an earlier change.
  m_bChanged = 0;
  m_date->SetFocus();
}

void CRTC::OnOk(wxCommandEvent&) {
  const wxDateTime date = m_date->Date();
  if (!date.IsValid()) {
    wxBell();
    m_date->SetFocus();
    return;
  }
  int hour = 0;
  int minute = 0;
  if (!ParseHourMinute(m_time->GetValue(), hour, minute)) {
    wxBell();
    m_time->SetFocus();
    return;
  }
  const int year = date.GetYear();
  const int month = date.GetMonth() + 1;
  const int day = date.GetDay();
  // Seconds are not compared: with members at 07:30:15 and an unchanged "07:30", nothing is
  // written, m_bChanged stays 0 and the dialog still closes with wxID_OK.
  if (minute != m_nMinute || hour != m_nHour || day != m_nDay || month != m_nMonth ||
      year != m_nYear) {
    m_nYear = static_cast<uint16_t>(year);
    m_nMonth = static_cast<uint8_t>(month);
    m_nDay = static_cast<uint8_t>(day);
    m_nHour = static_cast<uint8_t>(hour);
    m_nMinute = static_cast<uint8_t>(minute);
    m_nSecond = 0;
    m_bChanged = 1;
  }
  EndModal(wxID_OK);
}

void CRTC::OnCancel(wxCommandEvent&) {
  EndModal(wxID_CANCEL);
}
