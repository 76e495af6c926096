#include "service/WxNotices.h"

#include <wx/msgdlg.h>
#include <wx/utils.h>

void WxNotices::MessageBox(const std::string& text, const std::string& caption) {
  wxMessageBox(wxString::FromUTF8(text), wxString::FromUTF8(caption), wxOK);
}

bool WxNotices::AskWarningQuestion(const std::string& text, const std::string& caption) {
  return wxMessageBox(wxString::FromUTF8(text), wxString::FromUTF8(caption),
                      wxYES_NO | wxNO_DEFAULT | wxICON_WARNING) == wxYES;
}

void WxNotices::Beep(int, int) {
  wxBell();
}
