#include "service/WxNotices.h"

#include <wx/msgdlg.h>
#include <wx/utils.h>

void WxNotices::MessageBox(const std::string& text, const std::string& caption) {
  Box(text, caption, wxOK);
}

void WxNotices::WarningBox(const std::string& text, const std::string& caption) {
  Box(text, caption, wxOK | wxICON_WARNING);
}

void WxNotices::Beep(int, int) {
  wxBell();
}

void WxNotices::ShowBox(wxMessageDialog& box) {
  box.ShowModal();
}

void WxNotices::Box(const std::string& text, const std::string& caption, long style) {
  wxMessageDialog box(nullptr, wxString::FromUTF8(text), wxString::FromUTF8(caption), style);
  ShowBox(box);
}
