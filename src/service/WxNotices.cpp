/*
 * Shows notices as wx message dialogs titled with the program's name, and beeps with the system
 * bell.
 */
#include "service/WxNotices.h"

#include <wx/msgdlg.h>
#include <wx/utils.h>

namespace {

wxString Title(const std::string& caption) {
  // An empty caption, or one equal to the name, gives the name alone, so the name never appears
  // twice.
  if (caption.empty() || caption == kMessageBoxTitle) {
    return kMessageBoxTitle;
  }
  return wxString(kMessageBoxTitle) + " - " + wxString::FromUTF8(caption);
}

}  // namespace

void WxNotices::MessageBox(const std::string& text, const std::string& caption) {
  Box(text, caption, wxOK);
}

void WxNotices::WarningBox(const std::string& text, const std::string& caption) {
  Box(text, caption, wxOK | wxICON_WARNING);
}

bool WxNotices::AskWarningQuestion(const std::string& text, const std::string& caption) {
  wxMessageDialog box(nullptr, wxString::FromUTF8(text), Title(caption),
                      wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
  return ShowBox(box) == wxID_YES;
}

// The frequency and duration are ignored.
void WxNotices::Beep(int, int) {
  wxBell();
}

// Every dialog is shown through this virtual call, so a subclass can answer without showing one.
int WxNotices::ShowBox(wxMessageDialog& box) {
  return box.ShowModal();
}

void WxNotices::Box(const std::string& text, const std::string& caption, long style) {
  wxMessageDialog box(nullptr, wxString::FromUTF8(text), Title(caption), style);
  ShowBox(box);
}
