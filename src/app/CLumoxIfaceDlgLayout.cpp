// How the main window fits itself around the settings page and the status strip.
#include <wx/display.h>
#include <wx/settings.h>

#include <algorithm>

#include "app/CLumoxIfaceDlg.h"
#include "app/WindowTitle.h"
#include "config/CSetting.h"
#include "service/CInfo.h"

namespace {

// Room kept for the window's frame and caption before the window has been shown once.
constexpr int kAssumedFrameHeight = 40;

}  // namespace

int CLumoxIfaceDlg::ScreenRoomForPage(int stripHeight) const {
  const int display = wxDisplay::GetFromWindow(this);
  const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
  const int frame = IsShown() ? GetSize().y - GetClientSize().y : kAssumedFrameHeight;
  return screen.height - frame - stripHeight;
}

void CLumoxIfaceDlg::LayOutPages(CSetting* page) {
  const BoxIdentity* connectedBox = nullptr;
  const wxSize stripSize = m_strip->GetClientSize();
  int y = 0;
  int width = GetClientSize().x;
  if (page) {
    connectedBox = &m_program.identity;
    // Without either mode the page is cut at its short-layout frame, hiding its lower part;
    // a page taller than the screen leaves scrolls inside the window, so the strip stays
    // in view.
    const int shown = page->ShownHeight();
    y = std::min(shown, ScreenRoomForPage(stripSize.y));
    const int pageWidth = page->GetClientSize().x;
    const int scrollBar = y < shown ? wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) : 0;
    page->SetSize(0, 0, pageWidth + std::max(scrollBar, 0), y);
    page->Scroll(0, 0);
    width = std::max(width, pageWidth + std::max(scrollBar, 0));
  } else {
    m_page->Hide();
  }
  m_strip->SetSize(0, y, stripSize.x, stripSize.y);
  m_strip->Show();
  // The desktop adds the frame and caption around the client area itself.
  SetClientSize(width, y + stripSize.y);
  SetTitle(wxString::FromUTF8(WindowTitle(connectedBox)));
}
