// How the main window fits itself around the settings page and the status strip.
#include "app/CLumoxIfaceDlg.h"

#include "app/WindowTitle.h"
#include "config/CSetting.h"
#include "service/CInfo.h"

void CLumoxIfaceDlg::LayOutPages(CSetting* page) {
  const BoxIdentity* connectedBox = nullptr;
  int y = 0;
  if (page) {
    connectedBox = &m_program.identity;
    const wxSize pageSize = page->GetClientSize();
    // Without either mode the page is cut at its short-layout frame, hiding its lower part.
    const bool wholePage = m_program.startup.ManufacturerMode || m_program.startup.AdvancedMode;
    y = wholePage ? pageSize.y : page->FindWindow(CSetting::kIdShortLayoutFrame)->GetClientSize().y;
    page->SetSize(0, 0, pageSize.x, y);
  } else {
    m_page->Hide();
  }
  const wxSize stripSize = m_strip->GetClientSize();
  m_strip->SetSize(0, y, stripSize.x, stripSize.y);
  m_strip->Show();
  // The desktop adds the frame and caption around the client area itself.
  SetClientSize(GetClientSize().x, y + stripSize.y);
  SetTitle(wxString::FromUTF8(WindowTitle(connectedBox)));
}
